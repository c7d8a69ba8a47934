#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/Keyboard.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A document window on screen, keys typed into its board view, which holds
// a selected ellipse; the key state comes from the application's tracker,
// as in the program.
class Keys : public ::testing::Test {
protected:
    Keys()
    {
        Keyboard::reset();
        qApp->installEventFilter(&tracker);
        globals.set(Variables::AfficherCommentaires, true);
        globals.set(Variables::NmbPasTranslation, 4);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Schematic);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Board);
        ellipse = static_cast<ZeRoutageRond*>(
            document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(50800, 50800, 127000, 76200, &document), false));
        document.Selectionner_InvEtat(ellipse);
        window = new DocumentMainWindow(document);
        document.MyWindow = &model();
        window->show();
        model().Swap(View::Board);
        model().Set_Proportion(0);
        model().Set_Zoom(100, View::Board, false);
        model().canvas(View::Board).setUnite_Pas(2000);
        board()->setFocus();
        DocumentTestAccess::setModified(document, false);
        status.current.clear();
    }
    ~Keys() override
    {
        delete window.data();
        qApp->removeEventFilter(&tracker);
        Keyboard::reset();
    }

    Window_Document& model() { return window->model(); }
    CanvasWidget* board() { return window->canvasWidget(View::Board); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(board(), k, modifiers); }
    // A key goes down in the window and its release goes elsewhere.
    void pressOnly(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyPress(board(), k, modifiers); }
    // A modal dialog takes the keyboard and gives it back.
    void modalComesAndGoes()
    {
        QDialog dialog(window);
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        dialog.exec();
    }
    // Another window takes the keyboard, then the document window again.
    void otherWindowComesAndGoes()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    int32_t zoom() { return model().canvas(View::Board).Zoom(); }

    CoreTestState core;
    RecordingStatusLine status;
    GlobalsGuard globals;
    Keyboard::Tracker tracker;
    Class_Document document;
    ZeRoutageRond* ellipse = nullptr;
    QPointer<DocumentMainWindow> window;
};

TEST_F(Keys, HomeFitsThePageAndEndShowsOneHundredPercent)
{
    model().Set_Zoom(37, View::Board, false);
    key(Qt::Key_Home);
    const int32_t fitted = zoom();
    model().Set_Zoom(37, View::Board, false);
    model().Zoom_Total(View::Board);
    EXPECT_EQ(fitted, zoom());
    EXPECT_NE(fitted, 37);
    key(Qt::Key_End);
    EXPECT_EQ(zoom(), 100);
}

// One grid step, or the step divided by NmbPasTranslation with Shift; each
// move can be undone and marks the document.
TEST_F(Keys, ArrowsMoveTheSelectionByTheGridStep)
{
    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t dx, dy;
    };
    const Move moves[] { { Qt::Key_Right, {}, 2000, 0 }, { Qt::Key_Left, {}, -2000, 0 }, { Qt::Key_Up, {}, 0, -2000 },
        { Qt::Key_Down, {}, 0, 2000 }, { Qt::Key_Right, Qt::ShiftModifier, 500, 0 },
        { Qt::Key_Down, Qt::ShiftModifier, 0, 500 } };
    for (const Move& m : moves) {
        const int32_t x = ellipse->X;
        const int32_t y = ellipse->Y;
        document.DocSauve.reset();
        DocumentTestAccess::setModified(document, false);
        key(m.key, m.modifiers);
        EXPECT_EQ(ellipse->X - x, m.dx) << m.key;
        EXPECT_EQ(ellipse->Y - y, m.dy) << m.key;
        EXPECT_NE(document.DocSauve, nullptr);
        EXPECT_TRUE(document.Modifie());
    }
    document.Selection_Desselectionner();
    document.DocSauve.reset();
    key(Qt::Key_Right);
    EXPECT_EQ(document.DocSauve, nullptr) << "nothing selected: no snapshot";
}

TEST_F(Keys, DeleteAndBackspaceDeleteTheSelection)
{
    key(Qt::Key_Delete);
    EXPECT_TRUE(document.Objets.empty());
    EXPECT_TRUE(document.Modifie());
    document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(0, 0, 10, 10, &document), false);
    document.Selectionner_Tout(false, true);
    key(Qt::Key_Backspace);
    EXPECT_TRUE(document.Objets.empty());
}

TEST_F(Keys, EscapeCancelsTheToolTheTextAndHandScrolling)
{
    model().ActionRetardee_Preparer(DelayedAction::Move, 2, QStringLiteral("Click"), View::Board);
    model().tools().NextText = QStringLiteral("R#++");
    model().pointer().Scroll_Main = true;
    key(Qt::Key_Escape);
    EXPECT_FALSE(model().tools().CurrentAction);
    EXPECT_TRUE(model().tools().NextText.isEmpty());
    EXPECT_FALSE(model().pointer().Scroll_Main);
}

// The prompt of the tool goes with it; with no tool, what the status line
// shows stays.
TEST_F(Keys, EscapeClearsThePromptOfTheToolItEnds)
{
    model().Action_Preparer(ToolCode::BoardRectangle);
    model().Action_suivante(2000, 2000);
    ASSERT_FALSE(status.current.isEmpty()) << "the rectangle asks for its second corner";
    key(Qt::Key_Escape);
    EXPECT_FALSE(model().tools().CurrentAction);
    EXPECT_EQ(status.current, "");
    status.current = QStringLiteral("Note");
    key(Qt::Key_Escape);
    EXPECT_EQ(status.current, "Note");
}

// Return and Space during a delayed action cancel it.
TEST_F(Keys, ReturnAndSpaceEndTheToolInProgress)
{
    for (const Qt::Key k : { Qt::Key_Return, Qt::Key_Space }) {
        model().ActionRetardee_Preparer(DelayedAction::Rotate90, 1, QStringLiteral("Click"), View::Board);
        key(k);
        EXPECT_FALSE(model().tools().CurrentAction) << k;
    }
    const int32_t x = ellipse->X;
    key(Qt::Key_Return);
    EXPECT_EQ(ellipse->X, x) << "no tool: nothing";
}

TEST_F(Keys, ZoomKeysActWithCtrlOnly)
{
    key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(zoom(), 200);
    key(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 400);
    key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(zoom(), 200);
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 100);
    model().Set_Zoom(25, View::Board, false);
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 12) << "the half is dropped";
    key(Qt::Key_Plus, Qt::KeypadModifier);
    key(Qt::Key_Slash);
    EXPECT_EQ(zoom(), 12);
    EXPECT_TRUE(status.current.isEmpty());
}

TEST_F(Keys, RTurnsAndSemicolonMirrorsTheSelection)
{
    key(Qt::Key_R);
    EXPECT_EQ(ellipse->Largeur, 25400);
    EXPECT_EQ(ellipse->Hauteur, 76200);
    key(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(ellipse->Largeur, 76200);
    EXPECT_TRUE(document.Modifie());
    for (const Qt::KeyboardModifiers modifiers :
        { Qt::KeyboardModifiers {}, Qt::KeyboardModifiers { Qt::ShiftModifier } }) {
        DocumentTestAccess::setModified(document, false);
        key(Qt::Key_Semicolon, modifiers);
        EXPECT_TRUE(document.Modifie()) << "mirrored";
    }
}

// The corner first drawn of an L-shaped outline, (0, 0) in a box of 8 by 4
// mm, after each key: R turns a quarter turn anticlockwise on the screen,
// Shift+R clockwise, ";" flips top to bottom and Shift+";" (":" on the
// keyboard) left to right, each about the middle of the box on the grid.
TEST_F(Keys, TurnsAndMirrorsGoTheWayOfTheirKey)
{
    struct Turn {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint corner;
    };
    const Turn turns[] { { Qt::Key_R, {}, { 2000, 6000 } }, { Qt::Key_R, Qt::ShiftModifier, { 6000, -2000 } },
        { Qt::Key_Semicolon, {}, { 0, 4000 } }, { Qt::Key_Colon, Qt::ShiftModifier, { 8000, 0 } } };
    for (const Turn& turn : turns) {
        document.Selection_Desselectionner();
        auto outline = std::make_unique<ZeRoutagePolygone>(false, &document);
        outline->X = { 0, 8000, 8000 };
        outline->Y = { 0, 0, 4000 };
        outline->CalcMinMax();
        auto* shape = static_cast<ZeRoutagePolygone*>(document.Objet_Ajouter(std::move(outline), false));
        document.Selectionner_InvEtat(shape);
        key(turn.key, turn.modifiers);
        EXPECT_EQ(QPoint(shape->X[0], shape->Y[0]), turn.corner) << turn.key << " " << turn.modifiers;
    }
}

// A Delete that finds nothing to delete keeps the last edit's snapshot and
// the document unmodified.
TEST_F(Keys, DeleteWithNothingSelectedLeavesTheDocumentAndItsUndo)
{
    const int32_t x = ellipse->X;
    key(Qt::Key_Right);
    document.Selection_Desselectionner();
    DocumentTestAccess::setModified(document, false);
    key(Qt::Key_Delete);
    EXPECT_EQ(document.Objets.size(), 1u);
    EXPECT_FALSE(document.Modifie());
    model()._EditUndo_Action();
    ASSERT_EQ(document.Objets.size(), 1u);
    const auto* restored = dynamic_cast<const ZeRoutageRond*>(document.Objets.front().get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->X, x) << "Undo takes the move back";
}

TEST_F(Keys, EscapeTurnsHighlightingOff)
{
    ellipse->Hightlight(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(ellipse->HightLighted);
}

// Option changes none of the keys.
TEST_F(Keys, KeysActWithOptionHeld)
{
    const int32_t x = ellipse->X;
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(ellipse->X - x, 2000);
    key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ellipse->Largeur, 25400);
    model().Set_Zoom(37, View::Board, false);
    key(Qt::Key_Home, Qt::AltModifier);
    EXPECT_NE(zoom(), 37);
    key(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_TRUE(document.Objets.empty());
}

TEST_F(Keys, OSetsTheOriginAtThePointerOnTheGrid)
{
    model().pointer().CoteSurvole = View::Board;
    model().pointer().SourisX = 10999;
    model().pointer().SourisY = 3001;
    key(Qt::Key_O);
    EXPECT_EQ(document.PageR->OrigineX, 10000);
    EXPECT_EQ(document.PageR->OrigineY, 4000);
}

TEST_F(Keys, SSwapsTheSplit)
{
    key(Qt::Key_S);
    EXPECT_EQ(model().proportion(), 1000);
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(model().proportion(), 0) << "Option does not matter";
}

TEST_F(Keys, VWithoutTheTrackToolDoesNothing)
{
    key(Qt::Key_V);
    EXPECT_TRUE(status.current.isEmpty());
    EXPECT_FALSE(document.Modifie());
}

TEST_F(Keys, AnUnknownKeyShowsItsCode)
{
    const std::pair<Qt::Key, const char*> unknown[] { { Qt::Key_Tab, "48" }, { Qt::Key_A, "0" },
        { Qt::Key_PageUp, "116" }, { Qt::Key_Q, "12" } };
    for (const auto& [k, code] : unknown) {
        key(k);
        EXPECT_EQ(status.current, QString::fromLatin1(code));
    }
    QTest::keyClick(board(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(status.current, QStringLiteral("76")) << "keypad Enter is not Return";
}

// Ctrl leaves the keys to the menu shortcuts. Control (Meta) is a key of its
// own, shown as 59 when typed alone; the key typed with it is the one acted on.
TEST_F(Keys, CtrlChordsDoNotReachTheKeyTable)
{
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_Delete, Qt::ControlModifier);
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(model().proportion(), 0);
    EXPECT_EQ(document.Objets.size(), 1u);
    EXPECT_TRUE(status.current.isEmpty());
    key(Qt::Key_Meta, Qt::MetaModifier);
    EXPECT_EQ(status.current, QStringLiteral("59"));
    model().Set_Zoom(37, View::Board, false);
    key(Qt::Key_Home, Qt::MetaModifier);
    EXPECT_NE(zoom(), 37);
}

// Keys whose release the window never saw (a dialog or another window had
// the keyboard by then) do not stick: the next key does its own command.
TEST_F(Keys, ACtrlReleasedInADialogLeavesTheKeysToTheWindow)
{
    pressOnly(Qt::Key_Control, Qt::ControlModifier);
    modalComesAndGoes();
    model().Set_Zoom(37, View::Board, false);
    key(Qt::Key_Home);
    EXPECT_NE(zoom(), 37) << "Home fits the page";
    key(Qt::Key_Delete);
    EXPECT_TRUE(document.Objets.empty()) << "Delete deletes the selection";
}

TEST_F(Keys, AReturnThatClosedADialogDoesNotHideDelete)
{
    pressOnly(Qt::Key_Return);
    modalComesAndGoes();
    key(Qt::Key_Delete);
    EXPECT_TRUE(document.Objets.empty());
}

TEST_F(Keys, AnOReleasedInAnotherWindowDoesNotTakeTheArrows)
{
    model().pointer().CoteSurvole = View::Board;
    model().pointer().SourisX = 10000;
    pressOnly(Qt::Key_O);
    ASSERT_NO_FATAL_FAILURE(otherWindowComesAndGoes());
    const int32_t originX = document.PageR->OrigineX;
    const int32_t x = ellipse->X;
    model().pointer().SourisX = 20000;
    key(Qt::Key_Right);
    EXPECT_EQ(ellipse->X - x, 2000) << "the selection moves";
    EXPECT_EQ(document.PageR->OrigineX, originX) << "the origin stays";
}

} // namespace
