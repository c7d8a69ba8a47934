#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/View.h"

#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "ports/PropertiesDialog.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class RecordingPropertiesDialog : public PropertiesDialog {
public:
    RecordingPropertiesDialog() { PropertiesDialog::install(this); }
    ~RecordingPropertiesDialog() override { PropertiesDialog::install(nullptr); }
    void setChecked(const QString&, bool) override { }
    void setFieldText(const QString&, const QString&) override { }
    void Groupes_Enable(int32_t, bool, bool, bool, bool, bool, bool) override { }
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects) override { shown.push_back(objects); }

    std::vector<std::vector<ZeSuperObjet*>> shown;
};

// A document window on screen with the board view alone at zoom 100, its
// top left corner at document (25400, 25400), so that a pixel is 127 µm and
// the 2540 µm grid is 20 pixels. One circle spans pixels 200 to 400.
class CanvasMouse : public ::testing::Test {
protected:
    CanvasMouse()
    {
        globals.set(Variables::Temp_DoubleClique, int64_t { 30 });
        globals.set(Variables::AttiranceObj, false);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Schematic);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Board);
        circle = static_cast<ZeRoutageRond*>(
            document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(50800, 50800, 76200, 76200, &document), false));
        window = new DocumentMainWindow(document);
        document.MyWindow = &model();
        window->show();
        model().Set_Proportion(0);
        model().Set_Zoom(100, View::Board, false);
        model().canvas(View::Board).setEdges(25400, 25400);
    }
    ~CanvasMouse() override { delete window.data(); }

    Window_Document& model() { return window->model(); }
    CanvasWidget* board() { return window->canvasWidget(View::Board); }
    QPoint corner() const { return QPoint(circle->X, circle->Y); }

    CoreTestState core;
    GlobalsGuard globals;
    Class_Document document;
    ZeRoutageRond* circle = nullptr;
    QPointer<DocumentMainWindow> window;
};

TEST_F(CanvasMouse, AClickOnAnObjectSelectsItWithoutStartingADrag)
{
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(document.NmbOBJSel(), 1);
    EXPECT_TRUE(circle->IsSelected);
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
    EXPECT_EQ(model().pointer().SourisDwnX, 25400 + 300 * 127);
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(550, 300));
    EXPECT_EQ(document.NmbOBJSel(), 0);
}

TEST_F(CanvasMouse, AZoneDragSelectsWhatLiesInsideAndEndsOnRelease)
{
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::ButtonDown);
    QTest::mouseMove(board(), QPoint(300, 300));
    EXPECT_EQ(document.NmbOBJSel(), 0);
    QTest::mouseMove(board(), QPoint(450, 450));
    EXPECT_EQ(document.NmbOBJSel(), 1);
    EXPECT_GT(model().canvas(View::Board).Layers.Graph_Temp.width(), 1);
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(450, 450));
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
    EXPECT_EQ(model().pointer().SourisDwnX, 0);
    EXPECT_TRUE(circle->IsSelected);
}

TEST_F(CanvasMouse, DraggingTheSelectionMovesItByWholeGridSteps)
{
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(300, 300), 1000);
    EXPECT_TRUE(model().pointer().Drag_EnCours);
    QTest::mouseMove(board(), QPoint(305, 300));
    EXPECT_EQ(corner().x(), 50800);
    QTest::mouseMove(board(), QPoint(340, 320));
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Dragging);
    EXPECT_EQ(corner(), QPoint(50800 + 2 * 2540, 50800 + 2540));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(340, 320));
    EXPECT_FALSE(model().pointer().Drag_EnCours);
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
}

TEST_F(CanvasMouse, APressOnAHandleGrabsItInsteadOfTheSelection)
{
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(200, 200), 1000);
    EXPECT_TRUE(model().pointer().Deform_EnCours);
    EXPECT_FALSE(model().pointer().Drag_EnCours);
    ASSERT_NE(model().handleGrabbed(), nullptr);
    EXPECT_EQ(model().handleGrabbed()->Type, ZeSuperPoignee::TypePoint);
    QTest::mouseMove(board(), QPoint(180, 200));
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Dragging);
    EXPECT_EQ(corner(), QPoint(50800 - 2540, 50800));
    // The reshaped circle made its handles anew; the grab holds.
    QTest::mouseMove(board(), QPoint(180, 180));
    EXPECT_EQ(corner(), QPoint(50800 - 2540, 50800 - 2540));
    EXPECT_EQ(circle->Largeur, 25400 + 2540);
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(180, 180));
    EXPECT_FALSE(model().pointer().Deform_EnCours);
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
}

TEST_F(CanvasMouse, ADoubleClickIsAPressThatStartsNoDrag)
{
    // The test driver puts half a second between a click and a double click.
    globals.set(Variables::Temp_DoubleClique, int64_t { 60 });
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    model().pointer().Scroll_Main = true;
    RecordingPropertiesDialog properties;
    QTest::mouseDClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(properties.shown.size(), 1U);
    EXPECT_EQ(properties.shown[0], std::vector<ZeSuperObjet*> { circle });
    EXPECT_FALSE(model().pointer().Scroll_Main);
    EXPECT_FALSE(model().pointer().Drag_EnCours);
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
    EXPECT_TRUE(circle->IsSelected);
}

// A track ended by a double click on the selected circle: the double click
// is the tool's, and the circle's properties do not show; nor does the
// tool's prompt stay once the arrow is back in hand.
TEST_F(CanvasMouse, ADoubleClickThatEndsAToolOpensNoDialog)
{
    // The test driver puts half a second between a click and a double click.
    globals.set(Variables::Temp_DoubleClique, int64_t { 60 });
    const auto doubleClick = [this](QPoint at) {
        QTest::mouseClick(board(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(board(), Qt::LeftButton, {}, at);
    };
    RecordingStatusLine status;
    RecordingPropertiesDialog properties;
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_TRUE(circle->IsSelected);
    model().Action_Preparer(ToolCode::Track);
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(500, 300));
    doubleClick(QPoint(300, 300));
    EXPECT_FALSE(model().tools().CurrentAction);
    EXPECT_EQ(document.NmbOBJTot(), 2) << "the track was not handed over";
    EXPECT_TRUE(properties.shown.empty()) << "the double click that ended the track showed properties";
    EXPECT_EQ(status.current, "");

    // A double click whose first press ends a tool is the tool's too.
    model().Action_Preparer(ToolCode::BoardRectangle);
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(500, 500));
    doubleClick(QPoint(300, 300));
    EXPECT_FALSE(model().tools().CurrentAction);
    EXPECT_EQ(document.NmbOBJTot(), 3) << "the rectangle was not handed over";
    ASSERT_TRUE(circle->IsSelected);
    EXPECT_TRUE(properties.shown.empty()) << "the double click that ended the rectangle showed properties";

    // Without a tool, a double click on the selection shows its properties.
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(550, 550));
    doubleClick(QPoint(300, 300));
    EXPECT_EQ(properties.shown.size(), 1U);
}

struct DoubleClickCase {
    double after; // ticks after the last click
    int32_t pixel; // where the second press lands
    bool doubleClick;
};

class DoubleClickTiming : public CanvasMouse, public ::testing::WithParamInterface<DoubleClickCase> { };

// The second press of a double click hits the selected circle again without
// starting a drag; a single press there grabs the selection.
TEST_P(DoubleClickTiming, CountsFromTheLastClickAtTheSameSnappedPoint)
{
    const DoubleClickCase& c = GetParam();
    Canvas_Etendu& view = model().canvas(View::Board);
    CanvasPointer first;
    first.x = 300;
    first.y = 300;
    first.ticks = 1000;
    EXPECT_FALSE(view.Event_MouseDown(first));
    CanvasPointer second = first;
    second.x = c.pixel;
    second.ticks = 1000 + c.after;
    EXPECT_EQ(view.Event_MouseDown(second), !c.doubleClick);
    EXPECT_EQ(model().pointer().Drag_EnCours, !c.doubleClick);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleClickTiming,
    ::testing::Values(DoubleClickCase { 30, 300, true }, DoubleClickCase { 31, 300, false },
        DoubleClickCase { 5, 305, true }, DoubleClickCase { 5, 320, false }));

// The pop-up takes the release of the press that opened it: the view never
// sees it, and the button must be up for the view all the same.
TEST_F(CanvasMouse, AfterTheContextMenuTheButtonIsUpAgain)
{
    Window_Document::ChoisirMenuCxtHook = [](const QStringList&, const QStringList&) { return QString(); };
    QTest::mousePress(board(), Qt::RightButton, {}, QPoint(550, 300));
    QTest::mouseRelease(window.data(), Qt::RightButton, {}, QPoint(5, 5));
    Window_Document::ChoisirMenuCxtHook = {};
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up) << "snapping to objects works with the button up only";

    // A click on the circle, then the pointer goes away with the button up:
    // the overlay shows no selection rectangle from the click to the pointer.
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(circle->IsSelected);
    QTest::mouseMove(board(), QPoint(500, 450));
    model().Dessiner(Redraw::Temporary, View::Board);
    const QImage& overlay = model().canvas(View::Board).Layers.Graph_Temp;
    EXPECT_EQ(qAlpha(overlay.pixel(400, 450)), 0);
    EXPECT_EQ(qAlpha(overlay.pixel(500, 400)), 0);
    EXPECT_EQ(model().pointer().EtatSouris, MouseState::Up);
}

// What the view shows of its overlay is what a redraw of it gives now.
void expectOverlayUpToDate(Window_Document& model)
{
    const QImage shown = model.canvas(View::Board).Layers.Graph_Temp;
    model.Dessiner(Redraw::Temporary, View::Board);
    EXPECT_TRUE(shown == model.canvas(View::Board).Layers.Graph_Temp) << "the overlay shows what is no longer there";
}

// A move by two clicks and a rotation by one: the measure and its "val"
// labels go with the action.
TEST_F(CanvasMouse, ADelayedActionLeavesNothingOfItsMeasureDrawn)
{
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(250, 250));
    model()._ObjetDeplacer_Action();
    QTest::mouseMove(board(), QPoint(300, 300));
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(board(), QPoint(400, 380));
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(400, 380));
    EXPECT_FALSE(model().tools().CurrentAction);
    EXPECT_EQ(corner(), QPoint(50800 + 5 * 2540, 50800 + 4 * 2540));
    expectOverlayUpToDate(model());

    model()._ObjetRotation90_Action();
    QTest::mouseMove(board(), QPoint(500, 300));
    QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(500, 300));
    EXPECT_FALSE(model().tools().CurrentAction);
    expectOverlayUpToDate(model());
}

// The green point marks the last point in the document: a zoom moves it with
// the view.
TEST_F(CanvasMouse, TheGreenPointFollowsAZoom)
{
    globals.set(Variables::VoirRondVert, true);
    QTest::mouseMove(board(), QPoint(300, 200));
    auto* point = window->findChild<QFrame*>(QStringLiteral("RondVert"));
    ASSERT_NE(point, nullptr);
    const QPoint before = point->pos();
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("BouttonZoomPlus_R")), Qt::LeftButton);
    ASSERT_EQ(model().canvas(View::Board).Zoom(), 200);
    const Canvas_Etendu& view = model().canvas(View::Board);
    const QPoint expected = model().canvasRect(View::Board).topLeft() - QPoint(2, 2)
        + QPoint(MethodesGlobales::ConvertUnitToPix(model().pointer().SourisX2, 200, view.ScrollX()),
            MethodesGlobales::ConvertUnitToPix(model().pointer().SourisY2, 200, view.ScrollY()));
    EXPECT_NE(expected, before);
    EXPECT_EQ(point->pos(), expected);
}

TEST_F(CanvasMouse, APressInTheInactiveViewActsAtItsOwnPoint)
{
    model().Set_Proportion(500);
    model().Swap(View::Board);
    model().Set_Zoom(100, View::Schematic, false);
    model().canvas(View::Schematic).setEdges(0, 0);
    CanvasWidget* schematic = window->canvasWidget(View::Schematic);
    QTest::mousePress(schematic, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(model().CoteActif(), View::Schematic);
    EXPECT_EQ(model().pointer().SourisDwnX, 100 * 127);
    EXPECT_EQ(model().pointer().SourisDwnY, 40 * 127);
    EXPECT_EQ(model().pointer().SourisX2, 12000);
    QTest::mouseRelease(schematic, Qt::LeftButton, {}, QPoint(100, 40));
}

// The read-out of the view under the pointer follows it, and its buttons
// stay where they are; the active view's point, where the tool works, stays.
TEST_F(CanvasMouse, MovesOverTheInactiveViewShowThePointerThereOnly)
{
    globals.set(Variables::AfficherCoordonneeXY, true);
    model().Set_Proportion(500);
    model().Swap(View::Schematic);
    model().pointer().SourisX2 = 7;
    auto* readOut = window->findChild<QToolButton*>(QStringLiteral("BoutonXY_R"));
    auto* step = window->findChild<QToolButton*>(QStringLiteral("MenuPas_R"));
    ASSERT_NE(readOut, nullptr);
    ASSERT_NE(step, nullptr);
    const QRect stepPlace = step->geometry();
    for (const QPoint& at : { QPoint(60, 40), QPoint(2, 3), QPoint(133, 77) }) {
        QTest::mouseMove(board(), at);
        const int32_t x = 25400 + (at.x() * 127 + 1270) / 2540 * 2540;
        const int32_t y = 25400 + (at.y() * 127 + 1270) / 2540 * 2540;
        EXPECT_EQ(readOut->text(), Window_Document::DisplayCoordonnee(x, y)) << at.x() << ", " << at.y();
        EXPECT_EQ(step->geometry(), stepPlace) << "the grid button moved";
    }
    EXPECT_EQ(model().pointer().SourisX2, 7);
    EXPECT_EQ(model().CoteActif(), View::Schematic);
}

TEST_F(CanvasMouse, TheHandToolScrollsTheViewUnderThePointer)
{
    model().pointer().Scroll_Main = true;
    const int32_t left = model().canvas(View::Board).ScrollX();
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(board(), QPoint(340, 300));
    EXPECT_EQ(model().canvas(View::Board).ScrollX(), left - 2 * 2540);
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(340, 300));
    EXPECT_TRUE(model().pointer().Scroll_Main);
}

} // namespace
