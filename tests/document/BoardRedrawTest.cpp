// The board view's redraw visits only the objects its drawing index puts in
// view; the picture must be the one every object of the list, drawn in
// order, gives.

#include "board_generator/BoardGenerator.h"
#include "document/CanvasLayers.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"

#include "DocumentDoubles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

constexpr int32_t Largeur = 320;
constexpr int32_t Hauteur = 200;

// A view of the board: its top-left corner, as a share of the board's box
// from that box's corner, and the share of the board's width or height it
// spans (1: the whole board just fits).
struct Vue {
    const char* nom;
    double gauche;
    double haut;
    double part;
};

void PrintTo(const Vue& vue, std::ostream* out)
{
    *out << vue.nom;
}

class BoardRedraw : public ::testing::TestWithParam<Vue> {
protected:
    BoardRedraw()
    {
        board = BoardGenerator({ 1, 6, 1 }).build();
        // Two selected objects: the redraw leaves them out.
        Class_Document& doc = *board.document;
        doc.Objets[1]->Selectionner();
        doc.Objets.back()->Selectionner();
        for (const auto& object : doc.Objets) {
            if (!object->Routage)
                continue;
            xMin = std::min(xMin, object->XRMin);
            yMin = std::min(yMin, object->YRMin);
            xMax = std::max(xMax, object->XRMax);
            yMax = std::max(yMax, object->YRMax);
        }
    }

    ViewState vue(const Vue& v) const
    {
        const int64_t large = int64_t { xMax } - xMin;
        const int64_t haut = int64_t { yMax } - yMin;
        const double entier = std::max(double(large) / Largeur, double(haut) / Hauteur);
        const auto parPixel = static_cast<int64_t>(std::ceil(entier * v.part));
        ViewState view;
        view.Schema_Routage = false;
        view.Zoom = static_cast<int32_t>(std::max<int64_t>(1, 127 * 100 / parPixel));
        const int64_t pixel = 127 * 100 / view.Zoom;
        view.ScrollX = view.WinXMin = static_cast<int32_t>(xMin + static_cast<int64_t>(v.gauche * double(large)));
        view.ScrollY = view.WinYMin = static_cast<int32_t>(yMin + static_cast<int64_t>(v.haut * double(haut)));
        view.WinXMax = static_cast<int32_t>(view.WinXMin + Largeur * pixel);
        view.WinYMax = static_cast<int32_t>(view.WinYMin + Hauteur * pixel);
        return view;
    }

    // Every unselected object of the list, then the ratsnest, in order.
    QImage chaqueObjet(const ViewState& view)
    {
        CanvasLayers canvas(false, Largeur, Hauteur);
        canvas.View = view;
        Graphics& port = canvas.newDocLayer();
        for (const auto& object : board.document->Objets)
            if (!object->IsSelected)
                object->Tracer(canvas.View, false);
        for (const auto& line : board.document->Objets_Cheveux)
            line->Tracer(canvas.View, false);
        port.end();
        return canvas.Graph_Doc;
    }

    DocumentGlobalsGuard globals;
    BoardGenerator::Board board;
    int32_t xMin = INT32_MAX, yMin = INT32_MAX, xMax = INT32_MIN, yMax = INT32_MIN;
};

TEST_P(BoardRedraw, TheIndexedRedrawDrawsWhatEveryObjectDraws)
{
    const ViewState view = vue(GetParam());
    const QImage attendue = chaqueObjet(view);
    CanvasLayers canvas(false, Largeur, Hauteur);
    canvas.View = view;
    // The second redraw reads the index the first one built.
    for (int fois = 0; fois < 2; ++fois) {
        board.document->Dessiner_Objets(canvas);
        EXPECT_EQ(canvas.Graph_Doc, attendue) << fois;
    }
    EXPECT_NE(attendue, QImage(attendue.size(), attendue.format())) << "the view shows something";
}

INSTANTIATE_TEST_SUITE_P(Vues, BoardRedraw,
    ::testing::Values(Vue { "corner", 0.0, 0.0, 0.3 }, Vue { "middle", 0.4, 0.3, 0.3 },
        Vue { "partly_off_the_board", -0.1, -0.2, 0.6 }, Vue { "a_quarter", 0.5, 0.0, 0.5 },
        Vue { "whole_board", 0.0, 0.0, 1.0 }, Vue { "whole_board_far_away", -0.5, -0.5, 3.0 }),
    [](const ::testing::TestParamInfo<Vue>& info) { return std::string(info.param.nom); });

} // namespace
