/*
 * Draws a right triangle between a first point and the mouse, with a text on each side giving its
 * length, and writes the distances to the status line. A new point creates the triangle and texts,
 * all collapsed onto that point; Construire then stretches them by the movement since its previous
 * call, so X2 and Y2 must hold the last position handled.
 */
#include "window/tools/ZeMesureObj.h"

#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePolygone.h"
#include "core/LANGAGE.h"
#include "core/StatusLine.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "platform/SafeMath.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueTexte.h"

#include <cstdlib>

namespace {

constexpr int32_t CorpsTexteSchema = 12;
const QString TexteMesure = QStringLiteral("val");

// The difference is taken in 64 bits, so that coordinates far apart cannot overflow before the
// result is brought back to 32 bits.
int32_t gap(int32_t a, int32_t b)
{
    return SafeMath::saturate(std::llabs(int64_t { a } - b));
}

} // namespace

ZeMesureObj::ZeMesureObj(ObjectDocument* document, View side)
    : ZeSuperObjet(document)
{
    Schema = side == View::Schematic;
    Routage = side == View::Board;
}

ZeMesureObj::~ZeMesureObj() = default;

std::unique_ptr<ZeSuperObjet> ZeMesureObj::newText(int32_t x, int32_t y) const
{
    std::unique_ptr<ZeSuperObjet> text;
    if (Schema)
        text = std::make_unique<ZeLogiqueTexte>(TexteMesure, CorpsTexteSchema, x, y, MonDoc);
    else
        text = std::make_unique<ZeRoutageNewTexte>(TexteMesure, x, y, MonDoc);
    text->Couleur = Variables::Color_RectSelect;
    text->SetGoodColor();
    return text;
}

// Another point starts the measure afresh: the assignments below replace the earlier triangle and
// texts.
void ZeMesureObj::Event_NouveauPoint(int32_t x, int32_t y, int32_t)
{
    X1 = X2 = x;
    Y1 = Y2 = y;
    Etape1 = true;
    if (Schema)
        Triangle = std::make_unique<ZeLogiquePolygone>(true, MonDoc);
    else
        Triangle = std::make_unique<ZeRoutagePolygone>(true, MonDoc);
    // A rectangle takes its first corner, then the other three, then closes:
    // five vertices, all at the first point for now.
    for (int i = 0; i < 3; ++i)
        Triangle->AjouterPoint(x, y, -1);
    Triangle->Couleur = Variables::Color_RectSelect;
    Triangle->SetGoodColor();
    TxtH = newText(x, y);
    TxtV = newText(x, y);
    TxtDiag = newText(x, y);
}

void ZeMesureObj::Construire(int32_t x, int32_t y, View)
{
    // Until the first point is given, the triangle and the texts do not exist and must not be
    // touched.
    if (!Etape1)
        return;
    // Vertices and texts are moved by offsets, so the step from the last position is taken before
    // X2 and Y2 are overwritten. From a first point at 0, 0, a mouse at 30, 40 puts vertex 1 at
    // 30, 0 and vertex 2 at 30, 40, and the diagonal measures 50.
    const int32_t dx = SafeMath::saturate(int64_t { x } - X2);
    const int32_t dy = SafeMath::saturate(int64_t { y } - Y2);
    X2 = x;
    Y2 = y;
    // Vertex 1 stays at (X2, Y1) and vertex 2 at (X2, Y2): the right triangle.
    Triangle->Translater_Point(1, dx, 0, false, Schema ? View::Schematic : View::Board);
    Triangle->Translater_Point(2, dx, dy, false, Schema ? View::Schematic : View::Board);
    // The texts follow the middles of the sides by halves of each movement.
    const int32_t hx = SafeMath::truncateToInt32(dx / 2.0);
    const int32_t hy = SafeMath::truncateToInt32(dy / 2.0);
    TxtH->Translater(hx, 0, Schema ? View::Schematic : View::Board);
    TxtH->Set_Info(TexteMesure, QString::number(gap(X1, X2)));
    // The vertical side follows the mouse's x, so its text takes the whole dx but half of dy: 30
    // and 20 in the example above.
    TxtV->Translater(dx, hy, Schema ? View::Schematic : View::Board);
    TxtV->Set_Info(TexteMesure, QString::number(gap(Y1, Y2)));
    TxtDiag->Translater(hx, hy, Schema ? View::Schematic : View::Board);
    TxtDiag->Set_Info(QStringLiteral("Val"), QString::number(MethodesGlobales::LongueurSegment(X1, Y1, X2, Y2)));
    MessageDistance(X1, X2, Y1, Y2);
}

void ZeMesureObj::MessageDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    if (!Variables::AfficherDistancePoint)
        return;
    StatusLine* line = StatusLine::current();
    if (line == nullptr)
        return;
    const int32_t diagonal = SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(x1, y1, x2, y2));
    const QVariantList values { MethodesGlobales::Afficher_Mesure(gap(x1, x2), true, false),
        MethodesGlobales::Afficher_Mesure(gap(y1, y2), true, false),
        MethodesGlobales::Afficher_Mesure(diagonal, true, false) };
    // Written directly: the distances show whatever AfficherCommentaires says.
    line->setText(LANGAGE::Langue(
        QStringLiteral("Distance between points : /nhorizontal : /val ; vertical : /val ; digonal : /val."),
        QStringLiteral("App"), values));
}

void ZeMesureObj::Event_Trace(const ViewState& canvas, View side)
{
    // The triangle and texts are null before the first point, so a measure not yet started draws
    // nothing.
    if (Triangle)
        Triangle->Tracer(canvas, side);
    for (const auto* text : { &TxtH, &TxtV, &TxtDiag }) {
        if (*text)
            (*text)->Tracer(canvas, Schema ? View::Schematic : View::Board);
    }
}
