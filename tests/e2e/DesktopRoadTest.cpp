// A user's road on a desktop with a window manager, where the manager
// decides which window is in front and which takes the keys. The program's
// own application object starts with no preferences file; keys and the
// pointer go through the X server, so a key released after the keyboard
// moved lands where it would land for a user; the windows in front are read
// from what the window manager publishes. The palettes of the first start
// stand whole, their frames clear of each other, with a close box and no
// buttons to minimise or maximise them. Two documents are switched from
// the Window menu and by their shortcuts; a bad file's error window is
// closed with Return and the work goes on; the open dialog is cancelled
// with Ctrl released inside it, then a plain Delete deletes; a click on each
// palette leaves the keys with the document, but for a text field typed
// into until Return; a context menu
// is dismissed before a selection rectangle is dragged; Ctrl is released in
// another program before the arrows move the selection; a component is
// placed with a click in each view, the view not active first, each part
// where its click was; the quit asks about the modified document with its
// window in front. A screenshot of the
// screen is kept at each step in the folder given as the first argument.

#include "Desktop.h"
#include "UserDriver.h"
#include "UserRoad.h"
#include "core/View.h"

#include "app/App.h"
#include "app/FenetreAPropos.h"
#include "app/OpenDocuments.h"
#include "app/SaveChanges.h"
#include "board/ZeRoutagePolygone.h"
#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileOpener.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "output_windows/FenetreAppercu.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PaletteOndes.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "widgets/FenetreErreur.h"
#include "widgets/FenetreLangage.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString screenshots;
QString programFolder;

// Generous: the road runs on slow machines, under the sanitizers.
constexpr int Patience = 20000;

std::vector<const ZeRoutagePolygone*> shapesOf(const Class_Document& document)
{
    std::vector<const ZeRoutagePolygone*> found;
    for (const auto& object : document.Objets) {
        if (const auto* shape = dynamic_cast<const ZeRoutagePolygone*>(object.get()))
            found.push_back(shape);
    }
    return found;
}

class DesktopRoad : public UserRoad {
public:
    explicit DesktopRoad(const QString& workFolder)
        : UserRoad(screenshots, workFolder, 240)
    {
    }

    ~DesktopRoad() override
    {
        other.kill();
        other.waitForFinished();
    }

    bool sawLanguage = false;
    bool sawAbout = false;
    QStringList questions; // the documents the quit asked about
    bool questionInFront = false;

private:
    // Return goes to the window the window manager gave the keyboard, so the
    // dialog must have it first.
    bool answerStartUp(QWidget& modal) override
    {
        auto* language = qobject_cast<FenetreLangage*>(&modal);
        auto* about = qobject_cast<FenetreAPropos*>(&modal);
        if ((language == nullptr && about == nullptr) || !modal.isActiveWindow())
            return false;
        if (language != nullptr) {
            sawLanguage = true;
            language->MenuLangage->setCurrentIndex(language->MenuLangage->findText(QStringLiteral("English")));
        } else {
            sawAbout = true;
        }
        driver.screenshot(language != nullptr ? QStringLiteral("1-language") : QStringLiteral("1-about"));
        Desktop::key(QStringLiteral("Return"));
        return true;
    }

    std::vector<Step> steps() override
    {
        return { { "start", [this] { started(); } }, { "palettes", [this] { palettesWhole(); } },
            { "two documents", [this] { twoDocuments(); } }, { "maximised", [this] { maximised(); } },
            { "bad file", [this] { badFile(); } }, { "open cancelled", [this] { openCancelled(); } },
            { "palettes keep no keys", [this] { palettesKeepNoKeys(); } },
            { "context menu", [this] { contextMenuThenDrag(); } }, { "another program", [this] { otherProgram(); } },
            { "placed by clicks", [this] { placedByClicks(); } }, { "quit", [this] { quit(); } } };
    }

    // The window the window manager made active, which Qt knows too: the
    // keys typed go there.
    static bool takesTheKeys(const QWidget& window) { return Desktop::takesTheKeys(window, Patience); }

    // The window manager shows the window in front of the other and gives
    // it the keys.
    static void inFront(const QWidget& window, const QWidget& behind, const char* how)
    {
        EXPECT_TRUE(takesTheKeys(window)) << how << ": the keys do not go to " << window.windowTitle().toStdString();
        EXPECT_TRUE(UserDriver::waitFor([&] { return Desktop::above(window, behind); }, Patience))
            << how << ": " << window.windowTitle().toStdString() << " is not above "
            << behind.windowTitle().toStdString();
    }

    // Below the tool palette's frame, title bars included, once framed.
    void belowThePalette(const QWidget& window)
    {
        ASSERT_TRUE(
            UserDriver::waitFor([&] { return window.frameGeometry().top() < window.geometry().top(); }, Patience))
            << "the window manager gave no frame";
        EXPECT_GT(window.frameGeometry().top(), palette->frameGeometry().bottom())
            << window.windowTitle().toStdString() << " covers the tool palette";
    }

    Class_Document& documentOf(DocumentMainWindow& window) { return *window.model().document(); }

    // 1. The first start answered with Return; the tool palette and a new
    // document's window are up, the window below the palette with the keys.
    void started()
    {
        EXPECT_TRUE(sawLanguage) << "no language window at the first start";
        EXPECT_TRUE(sawAbout) << "no About window at the first start";
        palette = Palette::existing();
        ASSERT_TRUE(palette != nullptr && palette->isVisible());
        first = documentWindow(QStringLiteral("Untitled 0"));
        ASSERT_NE(first, nullptr) << "no window of a new document";
        ASSERT_TRUE(takesTheKeys(*first));
        ASSERT_NO_FATAL_FAILURE(belowThePalette(*first));
        driver.screenshot(QStringLiteral("1-started"));
    }

    // The frames of the tool palette and of the floating palettes once the
    // window manager has framed them all and they have stopped moving.
    static std::vector<QRect> settledFrames(const QList<const QWidget*>& windows)
    {
        std::vector<QRect> frames;
        const bool settled = UserDriver::waitFor(
            [&] {
                std::vector<QRect> now;
                for (const QWidget* window : windows)
                    now.push_back(Desktop::frame(window->winId()));
                const bool same = now == frames && std::none_of(now.begin(), now.end(), std::mem_fn(&QRect::isEmpty));
                frames = now;
                QTest::qWait(100);
                return same;
            },
            Patience);
        EXPECT_TRUE(settled) << "the palettes were not framed, or kept moving";
        return frames;
    }

    // A floating palette asks for a title and a close box only, and the
    // window manager offers no more: a minimise or maximise button would
    // take the room of its title.
    static void closeBoxOnly(const QWidget& palette)
    {
        const QString name = palette.windowTitle();
        // The window manager takes a new window type in its own time.
        QString actions;
        UserDriver::waitFor(
            [&] {
                actions = Desktop::property(palette.winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
                return !actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"));
            },
            Patience);
        EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")))
            << name.toStdString() << ": " << actions.toStdString();
        const QString type = Desktop::property(palette.winId(), QStringLiteral("_NET_WM_WINDOW_TYPE"));
        EXPECT_TRUE(type.startsWith(QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR")))
            << name.toStdString() << ": " << type.toStdString();
        for (const char* button : { "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE" })
            EXPECT_FALSE(actions.contains(QLatin1String(button)))
                << name.toStdString() << ": " << actions.toStdString();
        // Flags, functions, decorations: where decorations are given, the
        // minimise (32) and maximise (64) buttons are not among them.
        const QStringList pattern = Desktop::property(palette.winId(), QStringLiteral("_MOTIF_WM_HINTS")).split(u',');
        ASSERT_GE(pattern.size(), 3) << name.toStdString() << " gives no Motif hints";
        const uint flags = pattern[0].trimmed().toUInt(nullptr, 0);
        const uint decorations = pattern[2].trimmed().toUInt(nullptr, 0);
        EXPECT_TRUE((flags & 2U) != 0 && (decorations & (1U | 32U | 64U)) == 0)
            << name.toStdString() << " asks for decorations " << decorations;
    }

    // 1. At the first start every palette stands whole: no palette's frame
    // covers another's or the tool palette's.
    void palettesWhole()
    {
        QList<const QWidget*> windows { palette };
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<PaletteOndes*>(window) != nullptr && window->isVisible())
                windows << window;
        }
        ASSERT_GE(windows.size(), 6) << "the first start opens five floating palettes";
        // On a loaded machine the window manager may carry out the palettes'
        // moves late: wait until every frame stands where it was asked to.
        std::vector<QRect> frames;
        UserDriver::waitFor(
            [&] {
                frames = settledFrames(windows);
                for (qsizetype i = 1; i < windows.size(); ++i) {
                    if (frames[i].topLeft() != storedCorner(static_cast<const PaletteOndes&>(*windows[i])))
                        return false;
                }
                return true;
            },
            Patience);
        driver.screenshot(QStringLiteral("1-palettes"));
        for (qsizetype i = 0; i < windows.size(); ++i) {
            for (qsizetype j = i + 1; j < windows.size(); ++j) {
                EXPECT_FALSE(frames[i].intersects(frames[j]))
                    << windows[i]->windowTitle().toStdString() << " " << text(frames[i]) << " and "
                    << windows[j]->windowTitle().toStdString() << " " << text(frames[j]) << " overlap";
            }
            if (i > 0) {
                closeBoxOnly(*windows[i]);
                // The frame stands where the palette is stored, title bar
                // included, so that it opens there again next time.
                EXPECT_EQ(frames[i].topLeft(), storedCorner(static_cast<const PaletteOndes&>(*windows[i])))
                    << windows[i]->windowTitle().toStdString();
            }
        }
    }

    static QPoint storedCorner(const PaletteOndes& palette)
    {
        const PalettePosition& keys = palette.Position;
        const auto read = [&](const char* suffix) {
            return Variables::Preferences->Val_Read(keys.Pref_Chapter, keys.MyName + QLatin1String(suffix), -1);
        };
        return { read("_left"), read("_top") };
    }

    static std::string text(const QRect& frame)
    {
        return QStringLiteral("(%1,%2 %3x%4)")
            .arg(frame.left())
            .arg(frame.top())
            .arg(frame.width())
            .arg(frame.height())
            .toStdString();
    }

    // 2. A second document opens offset from the first; Window > Open
    // Documents and Ctrl+1 and Ctrl+0 (the shortcuts of the two entries)
    // bring the chosen one in front.
    void twoDocuments()
    {
        ASSERT_NO_FATAL_FAILURE(menu(*first, { "MenuFichier", "FichierNouveau" }));
        second = documentWindow(QStringLiteral("Untitled 1"));
        ASSERT_NE(second, nullptr) << "no window of the second document";
        inFront(*second, *first, "File > New");
        ASSERT_NO_FATAL_FAILURE(belowThePalette(*second));
        EXPECT_NE(second->frameGeometry().topLeft(), first->frameGeometry().topLeft())
            << "the second window lies on the first";
        driver.screenshot(QStringLiteral("2-second-document"));

        ASSERT_NO_FATAL_FAILURE(
            menu(*second, { "FenetreMenu", "FenetreMenuDoc", "ItemDoc" }, QStringLiteral("Untitled 0")));
        inFront(*first, *second, "Window > Open Documents");
        driver.screenshot(QStringLiteral("2-first-chosen"));
        Desktop::key(QStringLiteral("ctrl+1"));
        inFront(*second, *first, "Ctrl+1");
        Desktop::key(QStringLiteral("ctrl+0"));
        inFront(*first, *second, "Ctrl+0");
        driver.screenshot(QStringLiteral("2-switched"));
    }

    // The window's frame once the window manager has stopped moving it.
    static QRect settledFrame(const QWidget& window) { return settledFrames({ &window }).front(); }

    // 2. The maximise button of the window's title bar fills the work area
    // below the tool palette with the window, its frame whole on the
    // screen; pressed again, it brings the window back where it was.
    void maximised()
    {
        const QRect before = settledFrame(*first);
        ASSERT_NO_FATAL_FAILURE(pressMaximise(*first));
        ASSERT_TRUE(UserDriver::waitFor([&] { return settledFrame(*first) != before; }, Patience))
            << "the maximise button did not move the window";
        const QRect filled = settledFrame(*first);
        const QRect area = first->screen()->availableGeometry();
        driver.screenshot(QStringLiteral("2-maximised"));
        EXPECT_EQ(filled.top(), palette->frameGeometry().bottom() + 1) << text(filled) << " covers the tool palette";
        EXPECT_EQ(filled.left(), area.left()) << text(filled);
        EXPECT_EQ(filled.right(), area.right()) << text(filled);
        EXPECT_EQ(filled.bottom(), area.bottom()) << text(filled) << " is not on the screen whole";

        ASSERT_NO_FATAL_FAILURE(pressMaximise(*first));
        EXPECT_TRUE(UserDriver::waitFor([&] { return settledFrame(*first) == before; }, Patience))
            << "pressed again, maximise left the window at " << text(settledFrame(*first)) << ", not back at "
            << text(before);
        driver.screenshot(QStringLiteral("2-restored"));
        ASSERT_TRUE(takesTheKeys(*first));
    }

    // Where openbox draws the maximise button from the top right corner of
    // the frame, with its theme as Debian ships it.
    static constexpr QPoint MaximiseButton { -27, 10 };

    // The maximise button in the window manager's title bar.
    static void pressMaximise(const QWidget& window)
    {
        const QRect frame = Desktop::frame(window.winId());
        ASSERT_FALSE(frame.isEmpty()) << "the window has no frame";
        Desktop::click(frame.topRight() + MaximiseButton, 1);
    }

    // A rectangle drawn with the palette's tool in the board view, between
    // two points of the view.
    void rectangle(QPoint from, QPoint to)
    {
        CanvasWidget& board = *first->canvasWidget(View::Board);
        driver.clickAt(board, { 5, 5 });
        ASSERT_TRUE(UserDriver::waitFor([&] { return palette->EnsembleBoutons->currentIndex() == 1; }, Patience))
            << "the palette does not show the board tools";
        BoutonAvecIcone* tool = palette->bouton(QStringLiteral("BoutRoutRectangle"));
        ASSERT_NE(tool, nullptr);
        driver.click(*tool);
        driver.clickAt(board, from);
        driver.clickAt(board, to);
    }

    // 3. A file that is no document: its error window goes with Return, and
    // drawing and saving go on.
    void badFile()
    {
        const QString bad = QDir(work).filePath(QStringLiteral("bad.OND"));
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("These bytes are no document.\n");
        file.close();
        driver.answerModals(
            [this](QWidget& modal) { return UserDriver::answerFileDialog(modal, work, QStringLiteral("bad.OND")); });
        ASSERT_NO_FATAL_FAILURE(menu(*first, { "MenuFichier", "FichierOuvrir" }));
        driver.stopAnswering();
        FenetreErreur* error = nullptr;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] { return (error = UserDriver::visible<FenetreErreur>()) != nullptr && takesTheKeys(*error); },
            Patience))
            << "no error window with the keys";
        driver.screenshot(QStringLiteral("3-error"));
        Desktop::key(QStringLiteral("Return"));
        ASSERT_TRUE(UserDriver::waitFor([] { return UserDriver::visible<FenetreErreur>() == nullptr; }, Patience))
            << "Return did not close the error window";
        EXPECT_EQ(OpenDocuments::count(), 2);

        Desktop::activate(first->winId());
        ASSERT_TRUE(takesTheKeys(*first));
        ASSERT_NO_FATAL_FAILURE(rectangle({ 100, 60 }, { 160, 100 }));
        ASSERT_EQ(shapesOf(documentOf(*first)).size(), 1U) << "no rectangle drawn after the error";
        const QString saved = QDir(work).filePath(QStringLiteral("road.OND"));
        driver.answerModals(
            [this](QWidget& modal) { return UserDriver::answerFileDialog(modal, work, QStringLiteral("road.OND")); });
        ASSERT_NO_FATAL_FAILURE(menu(*first, { "MenuFichier", "FichierEnregistrerSous" }));
        driver.stopAnswering();
        EXPECT_TRUE(QFileInfo(saved).isFile()) << "nothing saved after the error";
        EXPECT_FALSE(documentOf(*first).Modifie());
        driver.screenshot(QStringLiteral("3-saved"));
    }

    // 4. Ctrl+O with Ctrl released only once the open dialog is up, the
    // dialog cancelled with Escape; then a plain Delete deletes.
    void openCancelled()
    {
        Class_Document& document = documentOf(*first);
        Desktop::key(QStringLiteral("ctrl+a"));
        ASSERT_TRUE(UserDriver::waitFor([&] { return document.NmbOBJSel() == 1; }, Patience))
            << "Ctrl+A selected nothing";
        driver.answerModals([this](QWidget& modal) {
            if (qobject_cast<QFileDialog*>(&modal) == nullptr || !modal.isActiveWindow())
                return false;
            driver.screenshot(QStringLiteral("4-open-dialog"));
            Desktop::keyUp(QStringLiteral("ctrl"));
            Desktop::key(QStringLiteral("Escape"));
            return true;
        });
        Desktop::keyDown(QStringLiteral("ctrl"));
        Desktop::key(QStringLiteral("o"));
        const bool cancelled = UserDriver::waitFor(
            [this] { return driver.answered() == 1 && QApplication::activeModalWidget() == nullptr; }, Patience);
        driver.stopAnswering();
        Desktop::keyUp(QStringLiteral("ctrl"));
        ASSERT_TRUE(cancelled) << "the open dialog did not come and go";
        ASSERT_TRUE(takesTheKeys(*first));
        Desktop::key(QStringLiteral("Delete"));
        EXPECT_TRUE(UserDriver::waitFor([&] { return shapesOf(document).empty(); }, Patience))
            << "Delete did not delete the selection";
        driver.screenshot(QStringLiteral("4-deleted"));
    }

    // A click on a control of a palette through the X server, where the
    // window manager decides who takes the keyboard: the document keeps it.
    void clickOn(QWidget& control, QPoint at, const char* what)
    {
        Desktop::click(control.mapToGlobal(at), 1);
        QTest::qWait(200);
        EXPECT_TRUE(takesTheKeys(*first)) << "a click on " << what << " took the keys";
    }
    void clickOn(QWidget& control, const char* what) { clickOn(control, control.rect().center(), what); }

    // Page Up has no command: the document shows its key code.
    void pageUpReachesTheDocument(const char* after)
    {
        Desktop::key(QStringLiteral("Prior"));
        EXPECT_TRUE(UserDriver::waitFor([this] { return palette->text() == QStringLiteral("116"); }, Patience))
            << "Page Up after " << after << " did not reach the document: " << palette->text().toStdString();
        MethodesGlobales::MessageEffacer();
    }

    // 5. A click on each palette leaves the keys with the document: Delete,
    // Escape with a tool running, Page Up and Ctrl+S reach it; a text field
    // of a palette takes what is typed, and Return gives the keys back.
    void palettesKeepNoKeys()
    {
        Class_Document& document = documentOf(*first);
        ASSERT_NO_FATAL_FAILURE(rectangle({ 100, 60 }, { 160, 100 }));
        Desktop::key(QStringLiteral("ctrl+a"));
        ASSERT_TRUE(UserDriver::waitFor([&] { return document.NmbOBJSel() == 1; }, Patience));

        PaletteLayer* layers = PaletteLayer::existing();
        ASSERT_NE(layers, nullptr);
        QListWidget* layerRows = layers->ListeCouche;
        ASSERT_GT(layerRows->count(), 1);
        clickOn(*layerRows->viewport(), layerRows->visualItemRect(layerRows->item(1)).center(), "a layer row");
        driver.screenshot(QStringLiteral("5-layer-clicked"));
        Desktop::key(QStringLiteral("Delete"));
        EXPECT_TRUE(UserDriver::waitFor([&] { return shapesOf(document).empty(); }, Patience))
            << "Delete after a click on a layer row did not delete";

        clickOn(*palette->bouton(QStringLiteral("BoutRoutPiste")), "the track tool");
        Window_Document& model = first->model();
        ASSERT_TRUE(model.tools().CurrentAction) << "the track tool did not start";
        Desktop::key(QStringLiteral("Escape"));
        EXPECT_TRUE(UserDriver::waitFor([&] { return !model.tools().CurrentAction; }, Patience))
            << "Escape after picking the track tool did not stop it";

        PalettePotentiels* nets = PalettePotentiels::existing();
        ASSERT_NE(nets, nullptr);
        clickOn(*nets->BoutonVerifElectrique, "the electrical check");
        pageUpReachesTheDocument("the electrical check");
        clickOn(*nets->ListeP, "the nets list");
        ASSERT_TRUE(document.Modifie());
        Desktop::key(QStringLiteral("ctrl+s"));
        EXPECT_TRUE(UserDriver::waitFor([&] { return !document.Modifie(); }, Patience))
            << "Ctrl+S after a click on the nets list did not save";

        // Opened from the Window menu, it leaves the keys where they were.
        ASSERT_NO_FATAL_FAILURE(menu(*first, { "FenetreMenu", "FenetrePaletteDocumentOuvert" }));
        NavigateurDocuments* documents = NavigateurDocuments::existing();
        ASSERT_NE(documents, nullptr);
        ASSERT_TRUE(UserDriver::waitFor([&] { return !Desktop::frame(documents->winId()).isEmpty(); }, Patience));
        EXPECT_TRUE(takesTheKeys(*first)) << "the documents palette took the keys when it opened";
        clickOn(*documents->ListeDocuments->viewport(), "the documents list");
        pageUpReachesTheDocument("the documents list");
        ThicknessWindow* sizes = ThicknessWindow::existing();
        ASSERT_NE(sizes, nullptr);
        clickOn(*sizes->EPBout[1], "a page of the sizes palette");
        pageUpReachesTheDocument("the sizes palette");

        Palette_Cherche* find = Palette_Cherche::existing();
        ASSERT_NE(find, nullptr);
        clickOn(*find->FlecheOption, "the arrow of the find palette");
        pageUpReachesTheDocument("the find palette");
        Desktop::click(find->ChampAchercher->mapToGlobal(find->ChampAchercher->rect().center()), 1);
        EXPECT_TRUE(takesTheKeys(*find)) << "the find field did not take the keys";
        Desktop::run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("R1") });
        EXPECT_TRUE(UserDriver::waitFor([&] { return find->ChampAchercher->text() == QStringLiteral("R1"); }, Patience))
            << "typed into the find field: " << find->ChampAchercher->text().toStdString();
        driver.screenshot(QStringLiteral("5-find-typed"));
        Desktop::key(QStringLiteral("Return"));
        EXPECT_TRUE(takesTheKeys(*first)) << "Return in the find field did not give the keys back";
        pageUpReachesTheDocument("Return in the find field");
        driver.screenshot(QStringLiteral("5-keys-back"));
        // Taking the keys and giving them back leaves it a palette's window.
        closeBoxOnly(*find);
    }

    // 6. A context menu dismissed with Escape, then a selection rectangle
    // dragged round two rectangles selects them.
    void contextMenuThenDrag()
    {
        ASSERT_NO_FATAL_FAILURE(rectangle({ 100, 60 }, { 160, 100 }));
        ASSERT_NO_FATAL_FAILURE(rectangle({ 200, 60 }, { 260, 100 }));
        Class_Document& document = documentOf(*first);
        ASSERT_EQ(shapesOf(document).size(), 2U);
        document.Selection_Desselectionner();
        CanvasWidget& board = *first->canvasWidget(View::Board);
        driver.answerModals([this](QWidget& modal) {
            if (qobject_cast<QMenu*>(&modal) == nullptr)
                return false;
            driver.screenshot(QStringLiteral("5-context-menu"));
            Desktop::key(QStringLiteral("Escape"));
            return true;
        });
        Desktop::click(board.mapToGlobal(QPoint(300, 150)), 3);
        const bool dismissed = UserDriver::waitFor(
            [this] { return driver.answered() == 1 && QApplication::activePopupWidget() == nullptr; }, Patience);
        driver.stopAnswering();
        ASSERT_TRUE(dismissed) << "no context menu came and went";
        Desktop::moveTo(board.mapToGlobal(QPoint(60, 30)));
        QTest::qWait(100);
        EXPECT_EQ(first->model().pointer().EtatSouris, MouseState::Up) << "the window still takes the button for down";
        Desktop::press(1);
        for (const QPoint& point : { QPoint(120, 70), QPoint(220, 110), QPoint(300, 140) })
            Desktop::moveTo(board.mapToGlobal(point));
        QTest::qWait(100);
        Desktop::release(1);
        EXPECT_TRUE(UserDriver::waitFor([&] { return document.NmbOBJSel() == 2; }, Patience))
            << "the selection rectangle selected " << document.NmbOBJSel() << " objects";
        driver.screenshot(QStringLiteral("5-selected"));
    }

    // 7. Ctrl pressed in the document window and released in another
    // program; back in the window, Right moves the selection a grid step.
    void otherProgram()
    {
        other.start(QStringLiteral("xmessage"),
            { QStringLiteral("-title"), QStringLiteral("Other program"), QStringLiteral("Another program") });
        WId otherWindow = 0;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] {
                otherWindow = Desktop::run(QStringLiteral("xdotool"),
                    { QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Other program$") })
                                  .trimmed()
                                  .toULongLong();
                return otherWindow != 0;
            },
            Patience))
            << "no window of another program";
        const Class_Document& document = documentOf(*first);
        const auto shapes = shapesOf(document);
        ASSERT_EQ(shapes.size(), 2U);
        const int32_t x = shapes[0]->X[0];
        const int32_t step = first->model().Get_PasGrille(first->model().CoteActif());

        // The other program took the keys when it came; the user clicks
        // the document window back first.
        Desktop::activate(first->winId());
        ASSERT_TRUE(takesTheKeys(*first));
        Desktop::keyDown(QStringLiteral("ctrl"));
        Desktop::activate(otherWindow);
        ASSERT_TRUE(UserDriver::waitFor([&] { return Desktop::active() == otherWindow; }, Patience))
            << "the other program did not take the keys";
        driver.screenshot(QStringLiteral("6-other-program"));
        Desktop::keyUp(QStringLiteral("ctrl"));
        Desktop::activate(first->winId());
        ASSERT_TRUE(takesTheKeys(*first));
        Desktop::key(QStringLiteral("Right"));
        EXPECT_TRUE(UserDriver::waitFor([&] { return shapes[0]->X[0] == x + step; }, Patience))
            << "Right moved the selection by " << shapes[0]->X[0] - x << " for a step of " << step;
        driver.screenshot(QStringLiteral("6-moved"));
    }

    // The window manager offers neither to minimise nor to maximise the
    // window, which nothing would bring back; nor does the window ask for
    // either button.
    static void neitherMinimiseNorMaximise(const QWidget& window)
    {
        const std::string name = window.windowTitle().toStdString();
        QString actions;
        EXPECT_TRUE(UserDriver::waitFor(
            [&] {
                actions = Desktop::property(window.winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
                return actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE"));
            },
            Patience))
            << name << ": " << actions.toStdString();
        for (const char* button : { "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE" })
            EXPECT_FALSE(actions.contains(QLatin1String(button))) << name << ": " << actions.toStdString();
        const QStringList pattern = Desktop::property(window.winId(), QStringLiteral("_MOTIF_WM_HINTS")).split(u',');
        ASSERT_GE(pattern.size(), 3) << name << " gives no Motif hints";
        const uint decorations = pattern[2].trimmed().toUInt(nullptr, 0);
        EXPECT_EQ(decorations & (1U | 32U | 64U), 0U) << name << " asks for decorations " << decorations;
    }

    // The point of the view under a pixel of it, on the view's grid: where a
    // click there acts.
    static QPoint snapped(Window_Document& model, View side, QPoint pixel)
    {
        const Canvas_Etendu& view = model.canvas(side);
        const auto onGrid = [&](int32_t pixels, int32_t edge) {
            const int32_t at = MethodesGlobales::ConvertPixToUnit(pixels, view.Zoom(), edge);
            return static_cast<int32_t>(MethodesGlobales::Convert_Arrondir_um(at, view.Unite_Pas()));
        };
        return { onGrid(pixel.x(), view.ScrollX()), onGrid(pixel.y(), view.ScrollY()) };
    }

    // 8. A two-pin header of the starter library placed in the second
    // document with a click in each view through the X server, the view
    // that was not active first: the pointer's read-out follows it there
    // before any click, each click places its view's part where it is made,
    // as the saved file tells. The tool palette and the preview window
    // offer no minimise or maximise.
    void placedByClicks()
    {
        neitherMinimiseNorMaximise(*palette);
        Desktop::key(QStringLiteral("ctrl+1"));
        inFront(*second, *first, "Ctrl+1");
        Window_Document& model = second->model();
        ASSERT_EQ(model.CoteActif(), View::Schematic) << "a new document starts in its schematic";
        ASSERT_NO_FATAL_FAILURE(menu(*second, { "FenetreMenu", "FenetreComposants" }));
        NavigateurModule* browser = nullptr;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] {
                const QList<NavigateurModule*> open = NavigateurModule::openNow();
                browser = open.isEmpty() ? nullptr : open.back();
                return browser != nullptr && !Desktop::frame(browser->winId()).isEmpty();
            },
            Patience))
            << "no component browser";
        const QString category = QStringLiteral("Connectors");
        driver.chooseFromPopUp(*browser->ListeDossiers, category);
        ASSERT_EQ(browser->ListeDossiers->text(), category);
        const QList<QListWidgetItem*> rows
            = browser->ListModules->findItems(QStringLiteral("Pin header 1x02"), Qt::MatchStartsWith);
        ASSERT_EQ(rows.size(), 1);
        Desktop::click(
            browser->ListModules->viewport()->mapToGlobal(browser->ListModules->visualItemRect(rows.front()).center()),
            1);
        FenetreAppercu* preview = nullptr;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] {
                return (preview = UserDriver::visible<FenetreAppercu>()) != nullptr
                    && !Desktop::frame(preview->winId()).isEmpty();
            },
            Patience))
            << "no preview of the component";
        neitherMinimiseNorMaximise(*preview);
        driver.screenshot(QStringLiteral("8-preview"));
        Desktop::click(browser->OuvrirModule->mapToGlobal(browser->OuvrirModule->rect().center()), 1);
        ASSERT_TRUE(UserDriver::waitFor([&] { return bool(model.tools().CurrentAction); }, Patience))
            << "the place tool is not armed";

        // Points of each view clear of the palettes in front of it.
        CanvasWidget& schematic = *second->canvasWidget(View::Schematic);
        CanvasWidget& board = *second->canvasWidget(View::Board);
        const auto clear = [](CanvasWidget& view, QPoint from) {
            for (QPoint at = from; at.x() < view.width() - 20; at += QPoint(20, 0))
                if (QApplication::widgetAt(view.mapToGlobal(at)) == &view)
                    return at;
            return QPoint(-1, -1);
        };
        const QPoint boardPixel = clear(board, QPoint(board.width() / 3, board.height() / 2));
        const QPoint schematicPixel = clear(schematic, QPoint(schematic.width() / 3, schematic.height() / 2));
        ASSERT_GE(boardPixel.x(), 0) << "the board view is covered";
        ASSERT_GE(schematicPixel.x(), 0) << "the schematic view is covered";
        const QPoint boardPoint = snapped(model, View::Board, boardPixel);
        const QPoint schematicPoint = snapped(model, View::Schematic, schematicPixel);

        // The board view is not active: its read-out follows the pointer.
        const auto readOut = [&](View side) {
            return second->findChild<QToolButton*>(
                side == View::Schematic ? QStringLiteral("BoutonXY_L") : QStringLiteral("BoutonXY_R"));
        };
        ASSERT_NE(readOut(View::Board), nullptr);
        const auto shown = [&](View side, QPoint at) {
            const ClassPage& page = *model.canvas(side).MaPage;
            return Window_Document::DisplayCoordonnee(at.x() - page.OrigineX, at.y() - page.OrigineY);
        };
        const int buttonsLeft = readOut(View::Board)->geometry().right();
        Desktop::moveTo(board.mapToGlobal(boardPixel - QPoint(40, 30)));
        Desktop::moveTo(board.mapToGlobal(boardPixel));
        EXPECT_TRUE(UserDriver::waitFor(
            [&] { return readOut(View::Board)->text() == shown(View::Board, boardPoint); }, Patience))
            << "the board's read-out shows " << readOut(View::Board)->text().toStdString();
        EXPECT_EQ(readOut(View::Board)->geometry().right(), buttonsLeft) << "the read-out changed its width";
        driver.screenshot(QStringLiteral("8-read-out"));
        Desktop::click(board.mapToGlobal(boardPixel), 1);
        ASSERT_TRUE(UserDriver::waitFor(
            [&] { return model.tools().CurrentAction && model.tools().CurrentAction->NextAction == 1; }, Patience))
            << "the click in the board placed nothing";
        EXPECT_EQ(model.CoteActif(), View::Schematic) << "the schematic's turn";
        Desktop::moveTo(schematic.mapToGlobal(schematicPixel + QPoint(30, 20)));
        Desktop::click(schematic.mapToGlobal(schematicPixel), 1);
        ASSERT_TRUE(UserDriver::waitFor([&] { return !model.tools().CurrentAction; }, Patience))
            << "the component was not placed in both views";
        driver.screenshot(QStringLiteral("8-placed"));

        const QString saved = QDir(work).filePath(QStringLiteral("placed.OND"));
        driver.answerModals(
            [this](QWidget& modal) { return UserDriver::answerFileDialog(modal, work, QStringLiteral("placed.OND")); });
        ASSERT_NO_FATAL_FAILURE(menu(*second, { "MenuFichier", "FichierEnregistrerSous" }));
        driver.stopAnswering();
        QByteArray bytes;
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing saved";
        bytes = file.readAll();
        Class_Document read(false);
        ASSERT_EQ(NativeFileOpener::read(read, bytes, false), NativeFileOpener::Result::Read);
        ASSERT_EQ(read.Objets.size(), 1U);
        const auto* header = dynamic_cast<const ZeEnsemble*>(read.Objets.front().get());
        ASSERT_NE(header, nullptr);
        std::vector<QPoint> pinEnds;
        std::vector<QPoint> pads;
        for (const auto& member : header->SousObjets) {
            if (const auto* link = dynamic_cast<const ZeLien*>(member.get())) {
                pinEnds.emplace_back(link->XSchem, link->YSchem);
                pads.emplace_back(link->XRout, link->YRout);
            }
        }
        const int32_t schematicStep = model.canvas(View::Schematic).Unite_Pas();
        const int32_t boardStep = model.canvas(View::Board).Unite_Pas();
        EXPECT_EQ(pinEnds, (std::vector<QPoint> { schematicPoint, schematicPoint + QPoint(0, schematicStep) }))
            << "the schematic click at " << schematicPoint.x() << ", " << schematicPoint.y();
        EXPECT_EQ(pads, (std::vector<QPoint> { boardPoint, boardPoint + QPoint(0, boardStep) }))
            << "the board click at " << boardPoint.x() << ", " << boardPoint.y();
        EXPECT_FALSE(documentOf(*second).Modifie());
    }

    // 9. The second document in front, Ctrl+Q: the question about the
    // modified first document comes with its window in front.
    void quit()
    {
        ASSERT_TRUE(documentOf(*first).Modifie());
        Desktop::key(QStringLiteral("ctrl+1"));
        inFront(*second, *first, "Ctrl+1");
        driver.answerModals([this](QWidget& modal) {
            auto* question = qobject_cast<SaveChanges*>(&modal);
            if (question == nullptr)
                return false;
            if (!asked.isValid())
                asked.start();
            // The window manager takes the raise in its own time.
            questionInFront = Desktop::above(*first, *second);
            if (!questionInFront && asked.elapsed() < Patience)
                return false;
            questions << documentOf(*first).NomDocument;
            driver.screenshot(QStringLiteral("7-question"));
            QTest::mouseClick(question->DontSave, Qt::LeftButton);
            return true;
        });
        finished = true;
        Desktop::key(QStringLiteral("ctrl+q"));
    }

    QElapsedTimer asked; // since the quit's question came
    QProcess other;
    Palette* palette = nullptr;
    DocumentMainWindow* first = nullptr;
    DocumentMainWindow* second = nullptr;
};

TEST(DesktopRoad, KeysFocusAndWindowsUnderAWindowManager)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    // The quit offers the run's errors as a mail: here it goes nowhere.
    qputenv("BROWSER", "true");
    FreshStart start(programFolder);
    const int code = start.run([](const QString& work) { return new DesktopRoad(work); },
        [](UserRoad& road) {
            const auto& desktop = static_cast<DesktopRoad&>(road);
            EXPECT_EQ(desktop.questions, QStringList({ QStringLiteral("road.OND") })) << "one question at the quit";
            EXPECT_TRUE(desktop.questionInFront) << "the question's document is not in front";
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QFileInfo::exists(start.preferences())) << "no preferences file written at the quit";
}

} // namespace

// Usage: desktop_road_tests <screenshot folder>; on the X server of DISPLAY,
// which a window manager runs.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    programFolder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    screenshots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(screenshots);
    return RUN_ALL_TESTS();
}
