/*
 * Checks how document windows come and go, where they open, when they close, what their buttons
 * and cursors show, and what a toolbar click does to the document. Some tests build the window by
 * hand, others let the installed factory make it with the document. The factory, the hooks and the
 * remembered window place are static, so the tests that set them clear them again before the next
 * test runs. One fixture owns documents and looks up their windows; another owns one document with
 * one window, and its parameterized child adds three objects, so that a click can be followed into
 * the file bytes and back through Undo.
 */
#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageRond.h"
#include "core/Classe_Preference.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "objects/ZeEnsemble.h"
#include "platform/EventLoop.h"
#include "ports/DocumentWindowFactory.h"
#include "widgets/Pictures.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Builds one window without the hook and one with it. The hook has to run inside the constructor:
// the count is already 1 on the line after the window is made.
TEST(DocumentMainWindow, HasTheApplicationsMenuBarOnlyOnceTheHookIsSet)
{
    CoreTestState core;
    Class_Document document;
    QPointer<DocumentMainWindow> bare = new DocumentMainWindow(document);
    EXPECT_EQ(bare->menuWidget(), nullptr);
    delete bare.data();
    int calls = 0;
    DocumentMainWindow::installMenuBarHook = [&calls](QMainWindow& window) {
        ++calls;
        window.setMenuBar(new QMenuBar(&window));
    };
    QPointer<DocumentMainWindow> window = new DocumentMainWindow(document);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(window->menuWidget(), nullptr);
    // The hook holds a reference to the local count, so it must not outlive this test.
    DocumentMainWindow::installMenuBarHook = nullptr;
    delete window.data();
    // The document outlives both windows here, so it must not be left pointing at a deleted one.
    EXPECT_EQ(document.MyWindow, nullptr);
}

// Follows a window from the document's constructor to the deletion that the document's end sets
// off.
TEST(DocumentMainWindow, TheInstalledMakerGivesEachNewDocumentAWindowThatGoesWithIt)
{
    CoreTestState core;
    // The factory has to be in place before the document is built, as MyWindow is expected to be
    // set when the constructor returns.
    installDocumentWindowFactory();
    auto document = std::make_unique<Class_Document>(true);
    ASSERT_NE(document->MyWindow, nullptr);
    auto* model = static_cast<Window_Document*>(document->MyWindow);
    EXPECT_EQ(document->FileTags, model);
    document->SetName(QStringLiteral("Board"));
    QPointer<DocumentMainWindow> window;
    // The document knows only the model, so the widget is found by comparing the address of each
    // top level window's model with it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<DocumentMainWindow*>(widget); candidate && &candidate->model() == model)
            window = candidate;
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Board"));
    document.reset();
    EXPECT_FALSE(window->isVisible());
    // The window is hidden at once but deleted later, through a posted event. No event loop runs
    // in this test, so that event is delivered by hand; the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    DocumentWindowFactory::install(nullptr);
}

// The window manager's close button pressed while a drawing or a file loop
// yields: the document it would close is still in that loop's hands, so the
// question to close it comes once the loop has ended.
TEST(DocumentMainWindow, ACloseAskedWhileALoopYieldsWaitsForTheLoopToEnd)
{
    CoreTestState core;
    Class_Document document;
    QPointer<DocumentMainWindow> window = new DocumentMainWindow(document);
    int asked = 0;
    // The user answers Cancel: the window stays.
    Window_Document::closeDocumentHook = [&asked](Class_Document&) {
        ++asked;
        return true;
    };
    // Starts at -1 so that the 0 expected below also proves that the queued call ran inside the
    // yield.
    int askedInsideTheLoop = -1;
    // A queued call runs only when events are processed, so the close arrives in the middle of the
    // yield below and not here.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            window->close();
            askedInsideTheLoop = asked;
        },
        Qt::QueuedConnection);
    QThread::msleep(60);
    EventLoop::yield();
    EXPECT_EQ(askedInsideTheLoop, 0);
    // This pass over the events is outside the yield: the postponed question is asked now, and
    // just once.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    Window_Document::closeDocumentHook = nullptr;
    delete window.data();
}

// Documents opened in their windows below a tool palette that ends 150
// pixels down the screen.
class OpenedWindows : public ::testing::Test {
protected:
    OpenedWindows()
    {
        installDocumentWindowFactory();
        DocumentMainWindow::toolPaletteBottomHook = [] { return 150; };
    }
    // The documents go first, while the factory and the palette hook are still set. The remembered
    // place is static and would otherwise carry over into the next test.
    ~OpenedWindows() override
    {
        documents.clear();
        DocumentMainWindow::toolPaletteBottomHook = nullptr;
        DocumentWindowFactory::install(nullptr);
        Window_Document::previousPlace.reset();
    }

    // Makes a document and returns the window the factory gave it, found by the document's
    // address. The vector holds pointers, so opening a second document does not move the first.
    // The window is on screen before the caller measures it, and belongs to the document, not to
    // the caller.
    DocumentMainWindow& open()
    {
        documents.push_back(std::make_unique<Class_Document>(true));
        Class_Document& document = *documents.back();
        DocumentMainWindow* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<DocumentMainWindow*>(widget);
            if (window != nullptr && window->model().document() == &document)
                shown = window;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return *shown;
    }

    // A view is fitted when fitting it again changes nothing.
    static bool fitted(DocumentMainWindow& window, View side)
    {
        // Only the zoom is compared, not the scroll position. The check is not passive: a view
        // that was not fitted is fitted afterwards.
        Window_Document& model = window.model();
        const int32_t zoom = model.canvas(side).Zoom();
        model.Zoom_Total(side);
        return model.canvas(side).Zoom() == zoom;
    }

    CoreTestState core;
    std::vector<std::unique_ptr<Class_Document>> documents;
};

TEST_F(OpenedWindows, OpenBelowThePalette)
{
    Window_Document::previousPlace.reset();
    // With the palette ending at 150, the window's contents start 40 pixels lower, at 190.
    // geometry() leaves out the frame the window manager draws.
    EXPECT_EQ(open().geometry().topLeft(), QPoint(173, 190));
}

// The views are fitted to their pages at the window's real size, which the
// screen makes smaller than the design size, and a view hidden at opening
// is fitted when first shown.
TEST_F(OpenedWindows, FitTheirViewsOnceTheyHaveTheirSize)
{
    DocumentMainWindow& window = open();
    EXPECT_TRUE(fitted(window, View::Schematic));
    EXPECT_TRUE(fitted(window, View::Board));

    Variables::Preferences = std::make_unique<Classe_Preference>(core.data.file(QStringLiteral("prefs")));
    // The proportion runs from 0, the board alone, to 1000, the schematic alone. It must be
    // written before the window opens, since it decides which views are visible from the start.
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Window proportion"), 1000);
    DocumentMainWindow& schematicOnly = open();
    // Dropped before the assertions below, which can leave the test early and would let the
    // preferences leak into later tests.
    Variables::Preferences.reset();
    ASSERT_FALSE(schematicOnly.model().Onglet_Visible(View::Board));
    // Brings the board view back. It has not been shown in this window before, so this is the
    // moment it has to be fitted.
    schematicOnly.model().MasquerCanvas(false, false);
    ASSERT_TRUE(schematicOnly.model().Onglet_Visible(View::Board));
    EXPECT_TRUE(fitted(schematicOnly, View::Board));
}

// The layers palette on the left grows for the new document's layer names
// after the window is made: the window still opens beside it.
TEST(DocumentMainWindow, OpensBesideThePalettesOnTheLeftAsWideAsTheyHaveGrown)
{
    CoreTestState core;
    installDocumentWindowFactory();
    int32_t palettesRight = 0;
    DocumentMainWindow::droitePalettesHook = [&palettesRight] { return palettesRight; };
    Class_Document document;
    auto* window = new DocumentMainWindow(document);
    const int left = window->x();
    // The palettes grow only after the window has taken its first place. bringToFront must ask the
    // hook again: a window at x = 60 would go to 160, and the model's frame with it.
    palettesRight = left + 100;
    window->bringToFront();
    EXPECT_EQ(window->x(), left + 100);
    EXPECT_EQ(window->model().frame().left(), left + 100);
    DocumentMainWindow::droitePalettesHook = nullptr;
    DocumentWindowFactory::install(nullptr);
    delete window;
}

// A document window on screen showing the board view alone, its document
// current.
class ShownDocumentWindow : public ::testing::Test {
protected:
    ShownDocumentWindow()
    {
        globals.set(Variables::CurrentDocument, &document);
        globals.set(Variables::AfficherCommentaires, true);
        window = new DocumentMainWindow(document);
        // This fixture installs no window factory, so the document is linked to its window by
        // hand.
        document.MyWindow = &window->model();
        window->show();
        // Pointer moves reach a window once it is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->model().Set_Proportion(0);
    }
    // The body of a destructor runs before the members are destroyed, so the window goes while its
    // document and the globals still exist. QPointer does not own the window, hence the explicit
    // delete.
    ~ShownDocumentWindow() override { delete window.data(); }

    // Finds a button by object name. An unknown name is recorded as a failure and some other
    // button is returned, because a function that returns a value cannot use the fatal assertions
    // and the caller needs a valid reference.
    QToolButton& button(const char* name)
    {
        auto* found = window->findChild<QToolButton*>(QString::fromLatin1(name));
        if (found == nullptr)
            ADD_FAILURE() << "no button " << name;
        return found != nullptr ? *found : *window->findChild<QToolButton*>();
    }
    CanvasWidget* board() { return window->canvasWidget(View::Board); }

    // Declared first, so it is built before the other members and destroyed after them.
    CoreTestState core;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    GlobalsGuard globals;
    Class_Document document;
    QPointer<DocumentMainWindow> window;
};

// QImage comparison also compares the pixel format, so both sides are brought to the same one
// first.
QImage imageOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(ShownDocumentWindow, ButtonsShowTheProgramsPicturesAndTheirDescriptionOnTheStatusLine)
{
    const struct {
        const char* name;
        int picture;
        const char* description; // nullptr: none
    } buttons[] = {
        { "BoutonPropri1", 180, "Edit properties" },
        { "BoutonEffacer1", 216, "Clear selection" },
        { "BoutonDupliquer1", 217, "Duplicate selection" },
        { "BoutonRot901", 213, "Rotate selection of -90°" },
        { "BoutonRot2701", 214, "Rotate selection of +90°" },
        { "BoutonMiroirH1", 215, "Horizontal miror" },
        { "BoutonMiroirV1", 221, "Vertical miror" },
        { "BoutonAssocier1", 218, "Associate selection" },
        { "BoutonDissocier1", 219, "Dissociate selection" },
        { "Onglet_Schematic", 233, nullptr },
        { "Onglet_Routage", 234, nullptr },
        { "BouttonZoomPlus_L", 202, nullptr },
        { "BouttonZoomMoins_L", 203, nullptr },
        { "BouttonZoomPlus_R", 202, nullptr },
        { "BouttonZoomMoins_R", 203, nullptr },
    };
    for (const auto& b : buttons) {
        QToolButton& control = button(b.name);
        EXPECT_TRUE(control.text().isEmpty()) << b.name << " shows " << control.text().toStdString();
        const QPixmap& picture = Pictures::picture(b.picture);
        ASSERT_FALSE(picture.isNull()) << b.picture;
        // The icon is asked for at the picture's own size, so that no scaling disturbs the pixel
        // comparison.
        EXPECT_EQ(imageOf(control.icon().pixmap(picture.size())), imageOf(picture)) << b.name;
        if (b.description == nullptr)
            continue;
        // A marker text: if the enter event did nothing, it would still be there and the
        // comparison would fail.
        status.current = QStringLiteral("before");
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&control, &enter);
        EXPECT_EQ(status.current, QString::fromUtf8(b.description)) << b.name;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&control, &leave);
        EXPECT_EQ(status.current, QString()) << b.name;
    }
}

// Every shape the window asks for is the program's own cursor picture, with
// its hot spot.
TEST_F(ShownDocumentWindow, EachCursorIsTheProgramsOwnPicture)
{
    // Aucun shares picture 170 with Normal, so these two shapes cannot be told apart here.
    const std::pair<CursorShape, int> shapes[] = { { CursorShape::Main, 168 }, { CursorShape::Menu, 169 },
        { CursorShape::Normal, 170 }, { CursorShape::Plus, 171 }, { CursorShape::Construire, 172 },
        { CursorShape::BlancPlus, 173 }, { CursorShape::Cible, 174 }, { CursorShape::Pipette, 175 },
        { CursorShape::Regle, 176 }, { CursorShape::Aucun, 170 } };
    for (const auto& [shape, number] : shapes) {
        window->setCursor(shape);
        // The cursor must reach both views, even the schematic, which this fixture does not show.
        for (const View side : { View::Schematic, View::Board }) {
            const QCursor shown = window->canvasWidget(side)->cursor();
            const QCursor& expected = Pictures::cursor(number);
            EXPECT_EQ(shown.shape(), Qt::BitmapCursor) << number;
            EXPECT_EQ(imageOf(shown.pixmap()), imageOf(expected.pixmap())) << number;
            EXPECT_EQ(shown.hotSpot(), expected.hotSpot()) << number;
        }
    }
}

// The pointer over the view takes the cursor of what is armed when it moves.
TEST_F(ShownDocumentWindow, ThePointerTakesTheCursorOfTheToolArmed)
{
    Window_Document& model = window->model();
    // The cases run in order on one window, each arming its tool over the one before; the last
    // cancels and must bring back the normal cursor, 170.
    const std::pair<std::function<void()>, int> cases[] = {
        { [&] { model.Action_Preparer(ToolCode::HandScroll); }, 168 },
        { [&] { model.Action_Preparer(ToolCode::Pipette); }, 175 },
        { [&] { model.Action_Preparer(ToolCode::Measure); }, 176 },
        { [&] { model.Action_Preparer(ToolCode::BoardRectangle); }, 172 },
        { [&] { model.Action_Preparer(ToolCode::Track); }, 173 },
        { [&] { model._ObjetDeplacer_Action(); }, 174 },
        { [&] { model.Action_Preparer(ToolCode::CancelTool); }, 170 },
    };
    int x = 100;
    for (const auto& [arm, number] : cases) {
        arm();
        // The cursor changes on a move, so each case goes to a new point: x is 120 for the first
        // case, 140 for the second, up to 240.
        QTest::mouseMove(board(), QPoint(x += 20, 100));
        EXPECT_EQ(imageOf(board()->cursor().pixmap()), imageOf(Pictures::cursor(number).pixmap())) << number;
    }
}

// The nine toolbar buttons hand the selection to the document, which takes
// the undo snapshot when it acts. When it refuses, or there is nothing to
// act on, the document stays unmodified and Undo still takes back the edit
// before.
struct ToolbarCase {
    const char* button;
    std::vector<int> selected; // 0 the oval, 1 the track, 2 the group
    // Also decides what Undo must give back: the state before the click if true, the state before
    // the earlier edit if false.
    bool changes;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failing case.
void PrintTo(const ToolbarCase& c, std::ostream* os)
{
    *os << c.button << " with " << c.selected.size() << " selected";
}

class Toolbar : public ShownDocumentWindow, public ::testing::WithParamInterface<ToolbarCase> {
protected:
    Toolbar()
    {
        auto track = std::make_unique<ZeRoutageCourbe>(&document);
        // The three lists run in parallel, one thickness for each point. The legs differ, 10000
        // across and 5000 down, so no quarter turn or mirror lays the track onto itself.
        for (const auto& [x, y] : { std::pair { 0, 0 }, { 10000, 0 }, { 10000, 5000 } }) {
            track->X.push_back(x);
            track->Y.push_back(y);
            track->Epaisseur.push_back(300);
        }
        // The bounds are computed from the points, so this comes after the last one is added; the
        // group below likewise waits for its two parts.
        track->CalcMinMax();
        auto group = std::make_unique<ZeEnsemble>(&document);
        group->SousObjets.push_back(std::make_unique<ZeRoutageRond>(30000, 0, 32000, 2000, &document));
        group->SousObjets.push_back(std::make_unique<ZeRoutageRond>(34000, 0, 36000, 2000, &document));
        group->CalcMinMax();
        // The document takes ownership and the vector keeps plain pointers. A braced list is
        // evaluated from left to right, so the indices match those in ToolbarCase::selected.
        objects = { document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(20000, 0, 26000, 2000, &document), false),
            document.Objet_Ajouter(std::move(track), false), document.Objet_Ajouter(std::move(group), false) };
    }

    std::vector<ZeSuperObjet*> objects;
};

// Compares three states of the file: the original, the one after an earlier edit, and the one
// after the click. The result of Undo tells whether the click took a snapshot.
TEST_P(Toolbar, ARefusedActionLeavesThePreviousEditUndoable)
{
    const ToolbarCase& c = GetParam();
    const QByteArray original = document.fileBytes();
    // The edit before: the oval turned by the document, then the file saved.
    document.Selectionner_InvEtat(objects[0]);
    document.Selection_Tourner(22000, 2000, 90, View::Board);
    // Empties the selection so that the click acts on the objects of the case alone, without the
    // oval left over from the edit.
    document.Selection_Desselectionner();
    // From here on the modified flag can only come from the click.
    DocumentTestAccess::setModified(document, false);
    const QByteArray before = document.fileBytes();
    // If the earlier edit had changed nothing, the last check could not tell one Undo result from
    // the other.
    ASSERT_NE(before, original);
    for (const int index : c.selected)
        document.Selectionner_InvEtat(objects[static_cast<size_t>(index)]);

    QTest::mouseClick(&button(c.button), Qt::LeftButton);
    EXPECT_EQ(document.Modifie(), c.changes);
    EXPECT_EQ(document.fileBytes() != before, c.changes);
    window->model()._EditUndo_Action();
    // Turning the track changes the file, so Undo gives back the state with the oval still turned.
    // Associating a single object is refused, so Undo reaches past the click and gives back the
    // original oval.
    EXPECT_EQ(document.fileBytes(), c.changes ? before : original);
}

// Each button but the first is tried with an empty selection and with one it can act on.
// Associating needs two objects, so it has a case with one as well.
INSTANTIATE_TEST_SUITE_P(NineButtons, Toolbar,
    ::testing::Values(ToolbarCase { "BoutonPropri1", { 0 }, false }, ToolbarCase { "BoutonEffacer1", {}, false },
        ToolbarCase { "BoutonEffacer1", { 0 }, true }, ToolbarCase { "BoutonDupliquer1", {}, false },
        ToolbarCase { "BoutonDupliquer1", { 0 }, true }, ToolbarCase { "BoutonRot901", {}, false },
        ToolbarCase { "BoutonRot901", { 1 }, true }, ToolbarCase { "BoutonRot2701", {}, false },
        ToolbarCase { "BoutonRot2701", { 1 }, true }, ToolbarCase { "BoutonMiroirH1", {}, false },
        ToolbarCase { "BoutonMiroirH1", { 1 }, true }, ToolbarCase { "BoutonMiroirV1", {}, false },
        ToolbarCase { "BoutonMiroirV1", { 1 }, true }, ToolbarCase { "BoutonAssocier1", {}, false },
        ToolbarCase { "BoutonAssocier1", { 0 }, false }, ToolbarCase { "BoutonAssocier1", { 0, 1 }, true },
        ToolbarCase { "BoutonDissocier1", {}, false }, ToolbarCase { "BoutonDissocier1", { 2 }, true }),
    [](const ::testing::TestParamInfo<ToolbarCase>& info) {
        // Test names must be unique and hold only letters, digits and underscores. The count
        // separates the cases of a button, as in BoutonAssocier1_1Selected and
        // BoutonAssocier1_2Selected; a second case with the same button and count would clash.
        return std::string(info.param.button) + "_" + std::to_string(info.param.selected.size()) + "Selected";
    });

} // namespace
