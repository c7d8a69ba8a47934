// A designer's evening on a desktop with a window manager (openbox), the
// pointer and the keys going through the X server. A resistor of the
// starter library is placed; a press and drag on its body selects it and the
// next moves it whole. A wire ended by a double click on the selected
// resistor's pin opens no dialog and leaves no prompt, nor does a polygon
// ended so. A text is taken with Return once typed, and Return on the empty
// field leaves the dialog up. The preview of a part moved by the user stays
// where it was put while other parts are chosen. The palettes show the
// current document, and nothing of one closed or of a file refused. The
// program's own application object starts with no preferences file; a
// screenshot of the screen is kept at each step in the folder given as the
// first argument.

#include "Desktop.h"
#include "UserDriver.h"
#include "UserRoad.h"
#include "core/View.h"

#include "app/FenetreAPropos.h"
#include "app/OpenDocuments.h"
#include "app/SaveChanges.h"
#include "core/UnitConversions.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "output_windows/FenetreAppercu.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/NavigateurModule.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueTexte.h"
#include "widgets/FenetreErreur.h"
#include "widgets/FenetreLangage.h"
#include "window/Window_AskText.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QString screenshots;
QString programFolder;

// Generous: the road runs on slow machines, under the sanitizers.
constexpr int Patience = 20000;

// The objects of a list (a document's, a part's) of that kind.
template <class Kind, class List> std::vector<const Kind*> objectsOf(const List& objects)
{
    std::vector<const Kind*> found;
    for (const auto& object : objects) {
        if (const auto* made = dynamic_cast<const Kind*>(object.get()))
            found.push_back(made);
    }
    return found;
}

class EditingRoad : public UserRoad {
public:
    explicit EditingRoad(const QString& workFolder)
        : UserRoad(screenshots, workFolder, 240)
    {
    }

private:
    // Return goes to the window the window manager gave the keyboard.
    bool answerStartUp(QWidget& modal) override
    {
        auto* language = qobject_cast<FenetreLangage*>(&modal);
        auto* about = qobject_cast<FenetreAPropos*>(&modal);
        if ((language == nullptr && about == nullptr) || !modal.isActiveWindow())
            return false;
        if (language != nullptr)
            language->MenuLangage->setCurrentIndex(language->MenuLangage->findText(QStringLiteral("English")));
        Desktop::key(QStringLiteral("Return"));
        return true;
    }

    std::vector<Step> steps() override
    {
        return { { "start", [this] { started(); } }, { "symbol moved", [this] { symbolMoved(); } },
            { "tools ended", [this] { toolsEndCleanly(); } }, { "text", [this] { textByReturn(); } },
            { "preview", [this] { previewStaysPut(); } }, { "second document", [this] { secondDocument(); } },
            { "first in front", [this] { firstInFront(); } }, { "first closed", [this] { firstClosed(); } },
            { "second closed", [this] { secondClosed(); } }, { "file refused", [this] { fileRefused(); } },
            { "new document", [this] { newDocument(); } }, { "quit", [this] { quit(); } } };
    }

    static bool takesTheKeys(const QWidget& window) { return Desktop::takesTheKeys(window, Patience); }

    Class_Document& document() { return *window->model().document(); }
    Window_Document& model() { return window->model(); }

    void started()
    {
        palette = Palette::existing();
        ASSERT_TRUE(palette != nullptr && palette->isVisible());
        window = documentWindow(QStringLiteral("Untitled 0"));
        ASSERT_NE(window, nullptr) << "no window of a new document";
        ASSERT_TRUE(takesTheKeys(*window));
        driver.screenshot(QStringLiteral("1-started"));
    }

    // Where a schematic point lies in the schematic view.
    QPoint inSchematic(int32_t x, int32_t y)
    {
        const Canvas_Etendu& view = model().canvas(View::Schematic);
        return { MethodesGlobales::ConvertUnitToPix(x, view.Zoom(), view.ScrollX()),
            MethodesGlobales::ConvertUnitToPix(y, view.Zoom(), view.ScrollY()) };
    }

    // A component of the starter library placed from a browser with a click
    // in each view.
    void place(const QString& category, const QString& name, QPoint schematicPixel, QPoint boardPixel)
    {
        if (NavigateurModule::openNow().isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(menu(*window, { "FenetreMenu", "FenetreComposants" }));
        }
        NavigateurModule* browser = NavigateurModule::openNow().back();
        driver.chooseFromPopUp(*browser->ListeDossiers, category);
        ASSERT_EQ(browser->ListeDossiers->text(), category);
        const QList<QListWidgetItem*> rows = browser->ListModules->findItems(name, Qt::MatchStartsWith);
        ASSERT_EQ(rows.size(), 1);
        QTest::mouseClick(browser->ListModules->viewport(), Qt::LeftButton, {},
            browser->ListModules->visualItemRect(rows.front()).center());
        driver.click(*browser->OuvrirModule);
        ASSERT_TRUE(model().tools().CurrentAction) << "the place tool is not armed";
        const View first = model().CoteActif();
        const bool schematicFirst = first == View::Schematic;
        driver.clickAt(*window->canvasWidget(first), schematicFirst ? schematicPixel : boardPixel);
        driver.clickAt(*window->canvasWidget(otherView(first)), schematicFirst ? boardPixel : schematicPixel);
        ASSERT_FALSE(model().tools().CurrentAction) << "the component was not placed in both views";
    }

    // A press and drag through the X server, from one point of a view to
    // another, in a few moves.
    static void drag(const QWidget& view, QPoint from, QPoint to)
    {
        Desktop::moveTo(view.mapToGlobal(from));
        QTest::qWait(100);
        Desktop::press(1);
        for (int step = 1; step <= 4; ++step) {
            Desktop::moveTo(view.mapToGlobal(from + (to - from) * step / 4));
            QTest::qWait(50);
        }
        Desktop::release(1);
        QTest::qWait(200);
    }

    // The first pin of a placed part.
    static const ZeLien& firstPin(const ZeEnsemble& part)
    {
        for (const auto& member : part.SousObjets) {
            if (const auto* link = dynamic_cast<const ZeLien*>(member.get()))
                return *link;
        }
        throw std::logic_error("a part without pins");
    }

    // 1. A resistor placed; a press and drag on a pin or on the body
    // outline selects it, as a press on any object not selected does, and
    // the next press and drag on the outline moves it whole, its pins with
    // it.
    void symbolMoved()
    {
        ASSERT_NO_FATAL_FAILURE(
            place(QStringLiteral("Passives"), QStringLiteral("Resistor"), { 200, 100 }, { 200, 100 }));
        const auto parts = objectsOf<ZeEnsemble>(document().Objets);
        ASSERT_EQ(parts.size(), 1U);
        resistor = parts.front();
        const auto bodies = objectsOf<ZeLogiquePolygone>(resistor->SousObjets);
        ASSERT_EQ(bodies.size(), 1U);
        const ZeLogiquePolygone& body = *bodies.front();
        CanvasWidget& schematic = *window->canvasWidget(View::Schematic);
        driver.clickAt(schematic, { 20, 20 });
        ASSERT_FALSE(resistor->IsSelected);
        const int32_t left = body.XLMin;
        const int32_t top = body.YLMin;
        const int32_t pin = firstPin(*resistor).XSchem;
        const auto onTheOutline = [&] { return inSchematic((body.XLMin + body.XLMax) / 2, body.YLMin); };

        const QPoint onThePin = inSchematic(pin, firstPin(*resistor).YSchem);
        drag(schematic, onThePin, onThePin + QPoint(0, 40));
        EXPECT_TRUE(resistor->IsSelected);
        EXPECT_EQ(QPoint(body.XLMin, body.YLMin), QPoint(left, top))
            << "the first press and drag on a pin moved what it selected";
        driver.clickAt(schematic, { 20, 20 });
        ASSERT_FALSE(resistor->IsSelected);
        drag(schematic, onTheOutline(), onTheOutline() + QPoint(40, 0));
        EXPECT_TRUE(resistor->IsSelected);
        EXPECT_EQ(body.XLMin, left) << "the first press and drag moved what it selected";
        drag(schematic, onTheOutline(), onTheOutline() + QPoint(40, 0));
        const int32_t moved = body.XLMin - left;
        EXPECT_GT(moved, 0) << "the second press and drag on the body moved nothing";
        EXPECT_EQ(firstPin(*resistor).XSchem - pin, moved) << "the pins stayed behind";
        driver.screenshot(QStringLiteral("1-moved"));
    }

    // Two presses at one point through the X server, a double click.
    static void doubleClickAt(const QWidget& view, QPoint at)
    {
        Desktop::moveTo(view.mapToGlobal(at));
        Desktop::run(QStringLiteral("xdotool"),
            { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                QStringLiteral("80"), QStringLiteral("1") });
    }

    // The tool of that palette button, in the view shown.
    void toolOf(const char* name)
    {
        BoutonAvecIcone* button = palette->bouton(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        clickAt(*button, button->rect().center());
        ASSERT_TRUE(UserDriver::waitFor([&] { return bool(model().tools().CurrentAction); }, Patience))
            << name << " armed no tool";
    }

    // 2. A wire from beside the selected resistor, ended by a double click
    // on its pin, and a polygon of four corners ended by a double click:
    // each goes back to the arrow, opens no dialog and leaves nothing in
    // the status line.
    void toolsEndCleanly()
    {
        ASSERT_NE(resistor, nullptr);
        ASSERT_TRUE(resistor->IsSelected);
        CanvasWidget& schematic = *window->canvasWidget(View::Schematic);
        QStringList dialogs;
        driver.answerModals([&](QWidget& modal) {
            dialogs << QString::fromLatin1(modal.metaObject()->className());
            modal.close();
            return true;
        });
        const ZeLien& pin = firstPin(*resistor);
        const QPoint end = inSchematic(pin.XSchem, pin.YSchem);
        ASSERT_NO_FATAL_FAILURE(toolOf("BoutLLiaison"));
        clickAt(schematic, end - QPoint(60, 0));
        ASSERT_TRUE(UserDriver::waitFor([&] { return !palette->text().isEmpty(); }, Patience));
        doubleClickAt(schematic, end);
        EXPECT_TRUE(UserDriver::waitFor([&] { return !model().tools().CurrentAction; }, Patience))
            << "the double click did not end the wire";
        QTest::qWait(500);
        EXPECT_EQ(objectsOf<ZeLogiqueCourbe>(document().Objets).size(), 1U) << "no wire handed over";
        EXPECT_EQ(palette->text(), QString()) << "the prompt of the wire stays";
        EXPECT_EQ(dialogs, QStringList()) << "the double click that ended the wire opened a dialog";
        driver.screenshot(QStringLiteral("2-wire-ended"));

        ASSERT_NO_FATAL_FAILURE(toolOf("BoutLogicPolygone"));
        for (const QPoint& corner : { QPoint(300, 60), QPoint(360, 60), QPoint(360, 120) })
            clickAt(schematic, corner);
        ASSERT_TRUE(
            UserDriver::waitFor([&] { return palette->text() == QStringLiteral("Enter second point"); }, Patience))
            << palette->text().toStdString();
        doubleClickAt(schematic, { 300, 120 });
        EXPECT_TRUE(UserDriver::waitFor([&] { return !model().tools().CurrentAction; }, Patience))
            << "the double click did not end the polygon";
        QTest::qWait(500);
        EXPECT_EQ(objectsOf<ZeLogiquePolygone>(document().Objets).size(), 1U) << "no polygon handed over";
        EXPECT_EQ(palette->text(), QString()) << "the prompt of the polygon stays";
        driver.stopAnswering();
        EXPECT_EQ(dialogs, QStringList());
    }

    // A click through the X server at a point of a widget.
    static void clickAt(const QWidget& widget, QPoint at) { Desktop::click(widget.mapToGlobal(at), 1); }

    // The text tool from the tool palette, its dialog answered with Return
    // on the field left empty, as when the text was typed before the window
    // manager gave the dialog the keyboard and went to the window it blocks:
    // the dialog stays up. "R1" typed then and taken with Return follows the
    // pointer until a click places it.
    void textByReturn()
    {
        CanvasWidget& schematic = *window->canvasWidget(View::Schematic);
        clickAt(schematic, { 20, 20 });
        ASSERT_TRUE(UserDriver::waitFor([&] { return palette->EnsembleBoutons->currentIndex() == 0; }, Patience));
        BoutonAvecIcone* tool = palette->bouton(QStringLiteral("BoutLogicTexte"));
        ASSERT_NE(tool, nullptr);
        // The dialog runs its own event loop: it is answered from there.
        QElapsedTimer sinceReturn;
        bool stayed = false;
        driver.answerModals([&](QWidget& modal) {
            auto* dialog = qobject_cast<Window_AskText*>(&modal);
            if (dialog == nullptr || Desktop::active() != dialog->winId() || !dialog->isActiveWindow())
                return false;
            if (!sinceReturn.isValid()) {
                Desktop::key(QStringLiteral("Return"));
                sinceReturn.start();
                return false;
            }
            if (sinceReturn.elapsed() < 500)
                return false;
            stayed = dialog->Txt_Field->text().isEmpty();
            driver.screenshot(QStringLiteral("3-empty-field-kept"));
            Desktop::run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("R1") });
            Desktop::key(QStringLiteral("Return"));
            return true;
        });
        clickAt(*tool, tool->rect().center());
        const bool answered = UserDriver::waitFor(
            [&] { return driver.answered() == 1 && UserDriver::visible<Window_AskText>() == nullptr; }, Patience);
        driver.stopAnswering();
        ASSERT_TRUE(answered && stayed) << "Return on the empty field closed the dialog";
        ASSERT_TRUE(model().tools().CurrentAction) << "no text follows the pointer";
        Desktop::moveTo(schematic.mapToGlobal(QPoint(200, 100)));
        Desktop::moveTo(schematic.mapToGlobal(QPoint(220, 120)));
        QTest::qWait(200);
        clickAt(schematic, { 220, 120 });
        ASSERT_TRUE(
            UserDriver::waitFor([&] { return objectsOf<ZeLogiqueTexte>(document().Objets).size() == 1; }, Patience))
            << "no text placed";
        EXPECT_EQ(objectsOf<ZeLogiqueTexte>(document().Objets).front()->Texte, QStringLiteral("R1"));
        driver.screenshot(QStringLiteral("3-text-placed"));
    }

    // 4. The preview of a part, moved by the user through the window
    // manager, stays where it was put when the next part is chosen.
    void previewStaysPut()
    {
        ASSERT_FALSE(NavigateurModule::openNow().isEmpty());
        NavigateurModule& browser = *NavigateurModule::openNow().back();
        const auto choose = [&](const char* name) {
            const QList<QListWidgetItem*> rows
                = browser.ListModules->findItems(QString::fromLatin1(name), Qt::MatchStartsWith);
            ASSERT_EQ(rows.size(), 1) << name;
            clickAt(*browser.ListModules->viewport(), browser.ListModules->visualItemRect(rows.front()).center());
        };
        ASSERT_NO_FATAL_FAILURE(choose("Ceramic capacitor"));
        FenetreAppercu* preview = nullptr;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] {
                return (preview = UserDriver::visible<FenetreAppercu>()) != nullptr
                    && !Desktop::frame(preview->winId()).isEmpty();
            },
            Patience))
            << "no preview";
        // Once the window manager has put it in place, its title bar dragged
        // towards the middle of the screen. The window manager may pull it
        // onto a neighbour's edge on the way: where it ends is where the
        // user put it.
        const auto settled = [&] {
            QRect frame;
            const bool still = UserDriver::waitFor(
                [&] {
                    const QRect before = Desktop::frame(preview->winId());
                    QTest::qWait(200);
                    frame = Desktop::frame(preview->winId());
                    return frame == before;
                },
                Patience);
            EXPECT_TRUE(still) << "the preview kept moving";
            return frame;
        };
        const QRect frame = settled();
        const QPoint title(frame.center().x(), frame.top() + (preview->geometry().top() - frame.top()) / 2);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint by(frame.center().x() < screen.center().x() ? 150 : -150,
            frame.center().y() < screen.center().y() ? 120 : -120);
        Desktop::moveTo(title);
        Desktop::press(1);
        for (int step = 1; step <= 4; ++step) {
            Desktop::moveTo(title + by * step / 4);
            QTest::qWait(50);
        }
        Desktop::release(1);
        ASSERT_TRUE(UserDriver::waitFor(
            [&] { return (Desktop::frame(preview->winId()).topLeft() - frame.topLeft()).manhattanLength() > 100; },
            Patience))
            << "the window manager did not move the preview";
        const QPoint put = settled().topLeft();
        driver.screenshot(QStringLiteral("4-preview-moved"));
        ASSERT_NO_FATAL_FAILURE(choose("Resistor"));
        QTest::qWait(500);
        ASSERT_EQ(UserDriver::visible<FenetreAppercu>(), preview);
        EXPECT_EQ(Desktop::frame(preview->winId()).topLeft(), put) << "the preview went back to its first place";
        driver.screenshot(QStringLiteral("4-next-preview"));
    }

    static QStringList rowsOf(const QListWidget& list)
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows << list.item(i)->text();
        return rows;
    }
    static int netRows() { return PalettePotentiels::existing()->ListeModel->rowCount(); }

    // 5. The nets palette shows the nets of the document, unnamed ones too;
    // a second document opens.
    void secondDocument()
    {
        PalettePotentiels& nets = *PalettePotentiels::existing();
        if (nets.Bouton_FiltrerNoms->isChecked())
            clickAt(*nets.Bouton_FiltrerNoms, nets.Bouton_FiltrerNoms->rect().center());
        ASSERT_TRUE(UserDriver::waitFor([] { return netRows() > 0; }, Patience)) << "no nets shown";
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierNouveau" }));
        second = documentWindow(QStringLiteral("Untitled 1"));
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(takesTheKeys(*second));
    }

    // 6. The first document brought in front again.
    void firstInFront()
    {
        Desktop::activate(window->winId());
        ASSERT_TRUE(takesTheKeys(*window));
    }

    // 7. It shows its nets, and is closed without saving.
    void firstClosed()
    {
        ASSERT_TRUE(UserDriver::waitFor([] { return netRows() > 0; }, Patience)) << "no nets shown";
        driver.answerModals([](QWidget& modal) {
            auto* question = qobject_cast<SaveChanges*>(&modal);
            if (question != nullptr)
                QTest::mouseClick(question->DontSave, Qt::LeftButton);
            return question != nullptr;
        });
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierFermer" }));
        driver.stopAnswering();
        window = nullptr;
        ASSERT_TRUE(UserDriver::waitFor([] { return OpenDocuments::count() == 1; }, Patience));
    }

    // 8. The second document closed too.
    void secondClosed()
    {
        QTest::qWait(300);
        EXPECT_EQ(netRows(), 0) << "the nets of the closed document are still shown";
        driver.screenshot(QStringLiteral("5-first-closed"));
        ASSERT_NO_FATAL_FAILURE(menu(*second, { "MenuFichier", "FichierFermer" }));
        ASSERT_TRUE(UserDriver::waitFor([] { return OpenDocuments::count() == 0; }, Patience));
        second = nullptr;
    }

    // Nothing of a document that has gone: no sheet, layer or net.
    void nothingShown(const char* after)
    {
        QTest::qWait(300);
        const PaletteLayer& layers = *PaletteLayer::existing();
        EXPECT_EQ(rowsOf(*layers.ListeFeuille), QStringList()) << "sheets shown after " << after;
        EXPECT_TRUE(layers.ListeFeuille->selectedItems().isEmpty()) << after;
        EXPECT_EQ(layers.ListeCouche->count(), 0) << "layers shown after " << after;
        EXPECT_EQ(netRows(), 0) << "nets shown after " << after;
    }

    // 9. A file that is no document, refused with no document open.
    void fileRefused()
    {
        nothingShown("both documents closed");
        driver.screenshot(QStringLiteral("5-closed"));
        QFile bad(QDir(work).filePath(QStringLiteral("bad.OND")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("These bytes are no document.\n");
        bad.close();
        driver.answerModals(
            [this](QWidget& modal) { return UserDriver::answerFileDialog(modal, work, QStringLiteral("bad.OND")); });
        ASSERT_NO_FATAL_FAILURE(menu(*palette, { "MenuFichier", "FichierOuvrir" }));
        driver.stopAnswering();
        FenetreErreur* error = nullptr;
        ASSERT_TRUE(UserDriver::waitFor(
            [&] { return (error = UserDriver::visible<FenetreErreur>()) != nullptr && takesTheKeys(*error); },
            Patience))
            << "no error window with the keys";
        Desktop::key(QStringLiteral("Return"));
        ASSERT_TRUE(UserDriver::waitFor([] { return UserDriver::visible<FenetreErreur>() == nullptr; }, Patience));
    }

    // 10. A new document fills the palettes with its sheet and layers.
    void newDocument()
    {
        nothingShown("a file refused");
        driver.screenshot(QStringLiteral("6-refused"));
        ASSERT_NO_FATAL_FAILURE(menu(*palette, { "MenuFichier", "FichierNouveau" }));
        window = documentWindow(QStringLiteral("Untitled 2"));
        ASSERT_NE(window, nullptr);
        const PaletteLayer& layers = *PaletteLayer::existing();
        EXPECT_EQ(rowsOf(*layers.ListeFeuille), QStringList { document().ListeFeuilles.front() });
        EXPECT_EQ(layers.ListeCouche->count(), static_cast<int>(document().Couches.size()));
    }

    // 11. Quit from the menu: no question, nothing being modified.
    void quit()
    {
        driver.answerModals([](QWidget& modal) {
            ADD_FAILURE() << "a question at the quit: " << modal.windowTitle().toStdString();
            return false;
        });
        finished = true;
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierQuitter" }));
    }

    Palette* palette = nullptr;
    DocumentMainWindow* window = nullptr;
    DocumentMainWindow* second = nullptr;
    const ZeEnsemble* resistor = nullptr;
};

TEST(EditingRoad, OneEveningOfEditsUnderAWindowManager)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    qputenv("BROWSER", "true");
    FreshStart start(programFolder);
    const int code = start.run([](const QString& work) { return new EditingRoad(work); }, [](UserRoad&) {});
    EXPECT_EQ(code, 0);
}

} // namespace

// Usage: editing_road_tests <screenshot folder>; on the X server of DISPLAY,
// which a window manager runs.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    programFolder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    screenshots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(screenshots);
    return RUN_ALL_TESTS();
}
