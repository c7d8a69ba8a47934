/*
 * Checks the measuring tool and the click collector that carries one inside it, without a real
 * window. A first point starts the measure, each later move reshapes a triangle with three length
 * labels and writes the status line, and a further point starts the measure over. The collector
 * gathers clicks until it has the number it was built for, then hands them to the document's
 * window in one call. A recording window stands in there, so the tests can compare the exact code,
 * points and view.
 */
#include "SettingsGuard.h"
#include "core/View.h"

#include "CoreTestState.h"
#include "GlobalsGuard.h"

#include "board/ZeRoutageNewTexte.h"
#include "document/Class_Document.h"
#include "objects/ZeObjt_MultiPts.h"
#include "ports/DocumentWindow.h"
#include "schematic/ZeLogiqueTexte.h"
#include "window/tools/ZeActionObjet.h"
#include "window/tools/ZeMesureObj.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Members are destroyed in reverse order, so the document goes while the guards and recorders
// declared above it still exist. Keep it last.
class MesureTest : public ::testing::Test {
protected:
    MesureTest()
    {
        globals.set(Variables::AfficherDistancePoint, true);
        globals.set(Variables::Texte_Hauteur, 2000);
        globals.set(Variables::Texte_Largeur, 1500);
        globals.set(Variables::Texte_EpaisseurT, 200);
    }

    CoreTestState state;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    SettingsGuard settings;
    GlobalsGuard globals;
    Class_Document doc;
};

// The reference cast throws std::bad_cast when the object is of another type, so a wrong class
// fails the test instead of giving false points.
std::vector<std::pair<int32_t, int32_t>> vertices(const ZeSuperObjet& triangle)
{
    const auto& polygon = dynamic_cast<const ZeObjt_MultiPts&>(triangle);
    std::vector<std::pair<int32_t, int32_t>> points;
    for (size_t i = 0; i < polygon.X.size(); ++i)
        points.emplace_back(polygon.X[i], polygon.Y[i]);
    return points;
}

struct Texte {
    int32_t x;
    int32_t y;
    QString shown;
    bool operator==(const Texte&) const = default;
};

// The text to write wins when there is one; otherwise the raw text is returned, so both kinds of
// label compare through one field.
Texte schematicText(const ZeSuperObjet& object)
{
    const auto& text = dynamic_cast<const ZeLogiqueTexte&>(object);
    return { text.X, text.Y, text.TexteAEcrire.isEmpty() ? text.Texte : text.TexteAEcrire };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Texte;
// failures then print the position and text instead of raw bytes.
void PrintTo(const Texte& text, std::ostream* out)
{
    *out << "(" << text.x << ", " << text.y << ") " << text.shown.toStdString();
}

TEST_F(MesureTest, MeasuresTheRightTriangleFromTheFirstPointToTheMouse)
{
    ZeMesureObj measure(&doc, View::Schematic);
    measure.AjouterPoint(0, 0, -1);
    ASSERT_TRUE(measure.Etape1);
    // All five vertices start on the first point. Later moves change only the second and third,
    // and the last two stay there to close the outline.
    EXPECT_EQ(vertices(*measure.Triangle), (std::vector<std::pair<int32_t, int32_t>>(5, { 0, 0 })));
    EXPECT_EQ(schematicText(*measure.TxtDiag).shown, "val");
    EXPECT_EQ(status.current, "");

    measure.Construire(3000, -4000, View::Board); // the view argument is ignored
    EXPECT_EQ(vertices(*measure.Triangle),
        (std::vector<std::pair<int32_t, int32_t>> { { 0, 0 }, { 3000, 0 }, { 3000, -4000 }, { 0, 0 }, { 0, 0 } }));
    // Each label sits at the middle of its side, and lengths carry no sign: the vertical side from
    // 0 to -4000 reads 4000 at y = -2000.
    EXPECT_EQ(schematicText(*measure.TxtH), (Texte { 1500, 0, "3000" }));
    EXPECT_EQ(schematicText(*measure.TxtV), (Texte { 3000, -2000, "4000" }));
    EXPECT_EQ(schematicText(*measure.TxtDiag), (Texte { 1500, -2000, "5000" }));
    EXPECT_EQ(status.current, "Distance between points : \nhorizontal : 3 mm ; vertical : 4 mm ; digonal : 5 mm.");
    EXPECT_EQ(measure.Triangle->Couleur, Variables::Color_RectSelect);
}

TEST_F(MesureTest, StatusLineFollowsTheUnit)
{
    struct Case {
        bool inches;
        int32_t x2, y2;
        const char* line;
    };
    // In the second case the diagonal is the root of 2000² + 3000², about 3605.55, and the line
    // cuts it to 3605 rather than rounding up. In the last, 25400 units make an inch, so 76200 and
    // 101600 give 3 and 4, and the diagonal 127000 gives 5.
    const Case cases[] = {
        { false, 0, 0, "Distance between points : \nhorizontal : 0 mm ; vertical : 0 mm ; digonal : 0 mm." },
        { false, 2000, 3000, "Distance between points : \nhorizontal : 2 mm ; vertical : 3 mm ; digonal : 3605 µm." },
        { true, 76200, -101600, "Distance between points : \nhorizontal : 3\" ; vertical : 4\" ; digonal : 5\"." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        globals.set(Variables::MesuresEnPouces, c.inches);
        ZeMesureObj measure(&doc, View::Schematic);
        measure.AjouterPoint(0, 0, -1);
        // Moving away first makes the next call a real change of position, even in the case that
        // ends back on the starting point.
        measure.Construire(1, 1, View::Schematic);
        measure.Construire(c.x2, c.y2, View::Schematic);
        EXPECT_EQ(status.current.toStdString(), c.line);
    }
}

TEST_F(MesureTest, DiagonalTextKeepsItsFraction)
{
    ZeMesureObj measure(&doc, View::Schematic);
    measure.AjouterPoint(0, 0, -1);
    measure.Construire(2000, 3000, View::Schematic);
    // The label keeps two decimals of the same diagonal that the status line shows as 3605.
    EXPECT_EQ(schematicText(*measure.TxtDiag).shown, "3605.55");
}

TEST_F(MesureTest, WithoutTheDistanceSettingTheTriangleFollowsAndTheStatusLineStays)
{
    globals.set(Variables::AfficherDistancePoint, false);
    status.current = "kept";
    ZeMesureObj measure(&doc, View::Schematic);
    measure.AjouterPoint(100, 100, -1);
    measure.Construire(600, 100, View::Schematic);
    EXPECT_EQ(vertices(*measure.Triangle)[1], std::make_pair(600, 100));
    EXPECT_EQ(status.current, "kept");
}

// The triangle is null until a first point is given, so it may be dereferenced only after that.
TEST_F(MesureTest, NothingHappensBeforeTheFirstPointAndANewPointStartsOver)
{
    ZeMesureObj measure(&doc, View::Schematic);
    measure.Construire(500, 500, View::Schematic);
    EXPECT_FALSE(measure.Etape1);
    EXPECT_EQ(measure.Triangle, nullptr);

    measure.AjouterPoint(0, 0, -1);
    measure.Construire(1000, 0, View::Schematic);
    // A second point drops the measure under way: the triangle collapses onto it and the labels
    // return to their placeholder.
    measure.AjouterPoint(7000, 8000, -1);
    EXPECT_EQ(vertices(*measure.Triangle), (std::vector<std::pair<int32_t, int32_t>>(5, { 7000, 8000 })));
    EXPECT_EQ(schematicText(*measure.TxtH), (Texte { 7000, 8000, "val" }));
}

TEST_F(MesureTest, OnTheBoardItMeasuresWithBoardTextsOnTheWorkingLayer)
{
    // Set before the tool is built and before its first point, so that both the triangle and the
    // texts can take this layer.
    doc.RoutageCoucheDeTravail = 3;
    ZeMesureObj measure(&doc, View::Board);
    EXPECT_TRUE(measure.Routage);
    EXPECT_FALSE(measure.Schema);
    measure.AjouterPoint(0, 0, -1);
    measure.Construire(3000, -4000, View::Schematic);
    const auto& diagonal = dynamic_cast<const ZeRoutageNewTexte&>(*measure.TxtDiag);
    EXPECT_EQ(diagonal.TexteAEcrire, "5000");
    EXPECT_EQ(std::make_pair(diagonal.X, diagonal.Y), std::make_pair(1500, -2000));
    EXPECT_EQ(diagonal.Couche_R, 3);
    EXPECT_EQ(measure.Triangle->Couche_R, 3);
}

TEST_F(MesureTest, ToolObjectsNeverEnterTheDocument)
{
    // Both values of the second argument are tried, one per tool class; a refused object gives
    // back null and leaves the count at zero.
    EXPECT_EQ(doc.Objet_Ajouter(std::make_unique<ZeMesureObj>(&doc, View::Schematic), false), nullptr);
    EXPECT_EQ(doc.Objet_Ajouter(std::make_unique<ZeActionObjet>(DelayedAction::Move, 2, &doc, View::Schematic), true),
        nullptr);
    EXPECT_EQ(doc.NmbOBJTot(), 0);
}

// --- The click collector ---

class RecordingWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 1000; }
    void activer_Document() override { }
    void ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side) override
    {
        calls.push_back({ code, points, side });
    }

    // The points are a flat list, x then y for each click, in click order.
    struct Call {
        DelayedAction code;
        std::vector<int32_t> points;
        View side;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

class ActionObjetTest : public MesureTest {
protected:
    ActionObjetTest() { doc.MyWindow = &window; }
    // The window is destroyed before the inherited document, so the pointer is cleared first;
    // otherwise the document would be torn down while pointing at a dead window.
    ~ActionObjetTest() override { doc.MyWindow = nullptr; }

    RecordingWindow window;
};

TEST_F(ActionObjetTest, OneClickActionRunsAtTheClick)
{
    ZeActionObjet action(DelayedAction::Rotate90, 1, &doc, View::Board);
    action.AjouterPoint(4000, 5000, -1);
    EXPECT_EQ(window.calls,
        (std::vector<RecordingWindow::Call> { { DelayedAction::Rotate90, { 4000, 5000 }, View::Board } }));
    // Even when a single click completes the action, the inner measure is started at that click.
    EXPECT_TRUE(action.SousObj->Etape1);
    EXPECT_EQ(action.SousObj->X1, 4000);
}

TEST_F(ActionObjetTest, TwoClickActionPassesBothPointsAtTheSecondClick)
{
    ZeActionObjet action(DelayedAction::Move, 2, &doc, View::Schematic);
    action.AjouterPoint(100, 200, -1);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(action.Point1);
    EXPECT_EQ(action.SousObj->X1, 100); // the measure got the first click too

    // The move updates only the inner measure and runs nothing. Its view differs from the
    // constructor's on purpose: the recorded call must still name the schematic.
    action.Construire(900, 200, View::Board);
    EXPECT_EQ(action.SousObj->X2, 900);
    EXPECT_TRUE(window.calls.empty());

    action.AjouterPoint(900, 700, -1);
    EXPECT_EQ(window.calls,
        (std::vector<RecordingWindow::Call> { { DelayedAction::Move, { 100, 200, 900, 700 }, View::Schematic } }));
    EXPECT_EQ(action.SousObj->X1, 900); // and then the second, after the action
}

} // namespace
