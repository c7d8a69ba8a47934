/*
 * Builds a straight line between two board points, with its net, box and colour set at
 * construction, and draws it when its box reaches into the window.
 */
#include "objects/ZeSuperCheveu.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"

#include <algorithm>

ZeSuperCheveu::ZeSuperCheveu(int32_t pcbPot1, int32_t pcbPot2, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
    int32_t net, ObjectDocument* document)
    : ZeSuperObjet(document)
    , X1(x1)
    , X2(x2)
    , Y1(y1)
    , Y2(y2)
    , PCB_Pot1(pcbPot1)
    , PCB_Pot2(pcbPot2)
{
    // SetGoodColor comes last because it reads Routage, Plein, Couleur and the net set here.
    Routage = true;
    Potentiel_L = net;
    Couleur = Variables::Color_Cheveu;
    Plein = true;
    CalcMinMax();
    SetGoodColor();
}

void ZeSuperCheveu::CalcMinMax()
{
    XRMax = std::max(X1, X2);
    XRMin = std::min(X1, X2);
    YRMax = std::max(Y1, Y2);
    YRMin = std::min(Y1, Y2);
}

void ZeSuperCheveu::Event_Trace(const ViewState& canvas, View)
{
    if (canvas.ActualPicture == nullptr)
        return;
    // The strict comparisons still draw a flat line: with YRMin = YRMax = 50 and a window from 0
    // to 100, 50 < 100 and 50 > 0 both hold.
    if (!(YRMin < canvas.WinYMax && YRMax > canvas.WinYMin && XRMin < canvas.WinXMax && XRMax > canvas.WinXMin))
        return;
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Couleur_actual;
    g.PenWidth = 2;
    g.PenHeight = 2;
    g.DrawLine(MethodesGlobales::ConvertUnitToPix(X1, canvas.Zoom, canvas.ScrollX),
        MethodesGlobales::ConvertUnitToPix(Y1, canvas.Zoom, canvas.ScrollY),
        MethodesGlobales::ConvertUnitToPix(X2, canvas.Zoom, canvas.ScrollX),
        MethodesGlobales::ConvertUnitToPix(Y2, canvas.Zoom, canvas.ScrollY));
}
