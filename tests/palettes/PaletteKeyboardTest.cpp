#include "PaletteTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "platform/Keyboard.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A document window in front with a selected ellipse, and the palettes
// open beside it.
class PaletteKeyboardTest : public ::testing::Test {
protected:
    PaletteKeyboardTest()
        : document(*Variables::Documents.emplace_back(std::make_unique<Class_Document>()))
    {
        qApp->installEventFilter(&tracker);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Schematic);
        document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Board);
        ellipse
            = document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(50800, 50800, 127000, 76200, &document), false);
        document.Selectionner_InvEtat(ellipse);
        window = new DocumentMainWindow(document);
        document.MyWindow = &window->model();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(Variables::CurrentWindow, &window->model());
    }
    ~PaletteKeyboardTest() override
    {
        delete Palette_Cherche::existing();
        delete ThicknessWindow::existing();
        delete PaletteLayer::existing();
        delete PalettePotentiels::existing();
        delete NavigateurDocuments::existing();
        delete Palette::existing();
        Variables::Documents.clear();
        delete window.data();
        qApp->removeEventFilter(&tracker);
        Keyboard::reset();
    }

    // Shown beside the document window, which keeps the keyboard as a
    // window manager leaves it.
    void showPalette(QWidget& palette)
    {
        palette.show();
        QApplication::processEvents();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    bool documentHasTheKeys() const { return QTest::qWaitForWindowActive(window); }
    // What a window manager does that hands a palette the keyboard in spite
    // of its hints.
    static void activateAllTheSame(QWidget& palette)
    {
        QWindow* handle = palette.windowHandle();
        ASSERT_NE(handle, nullptr);
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        handle->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&palette));
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    }
    bool toolRunning() { return window->model().tools().CurrentAction != nullptr; }
    void runTool()
    {
        window->model().ActionRetardee_Preparer(DelayedAction::Rotate90, 1, QStringLiteral("Click"), View::Board);
    }

    PaletteTestState state;
    RecordingStatusLine status;
    Keyboard::Tracker tracker;
    Class_Document& document;
    ZeSuperObjet* ellipse = nullptr;
    QPointer<DocumentMainWindow> window;
};

struct PaletteCase {
    const char* name;
    std::function<QWidget*()> open;
};

class EveryPalette : public PaletteKeyboardTest, public ::testing::WithParamInterface<PaletteCase> { };

// A palette refuses the keyboard, and none of its buttons or lists takes
// the focus; a key that reaches it all the same acts on the document, and
// the document window has the keyboard again.
TEST_P(EveryPalette, KeysThatReachItActOnTheDocument)
{
    QWidget* palette = GetParam().open();
    showPalette(*palette);
    ASSERT_NE(palette->windowHandle(), nullptr);
    EXPECT_TRUE(palette->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    for (const QWidget* control : palette->findChildren<QWidget*>()) {
        if (qobject_cast<const QLineEdit*>(control) == nullptr) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->metaObject()->className();
        }
    }
    runTool();
    QTest::keyClick(palette, Qt::Key_Escape);
    EXPECT_FALSE(toolRunning()) << "Escape did not reach the document";
    QTest::keyClick(palette, Qt::Key_Delete);
    EXPECT_TRUE(document.Objets.empty()) << "Delete did not reach the document";
    QTest::keyClick(palette, Qt::Key_PageUp);
    EXPECT_EQ(StatusLine::current()->text(), QString::number(Keyboard::codeForQtKey(Qt::Key_PageUp, false)))
        << "Page Up did not reach the document";
    EXPECT_TRUE(documentHasTheKeys());
}

// A key that reaches a palette while it is the active window acts on the
// document, and the document window takes the keyboard back: the next keys
// go to it straight away.
TEST_P(EveryPalette, AKeyReachingItWhileActiveGivesTheDocumentTheKeyboard)
{
    QWidget* palette = GetParam().open();
    showPalette(*palette);
    activateAllTheSame(*palette);
    runTool();
    QTest::keyClick(palette, Qt::Key_Escape);
    EXPECT_FALSE(toolRunning()) << "Escape did not reach the document";
    EXPECT_TRUE(documentHasTheKeys()) << "the palette kept the keyboard";
}

INSTANTIATE_TEST_SUITE_P(Palettes, EveryPalette,
    ::testing::Values(PaletteCase { "ToolPalette", [] { return Palette::instance(); } },
        PaletteCase { "SheetsAndLayers", [] { return PaletteLayer::instance(); } },
        PaletteCase { "Nets", [] { return PalettePotentiels::instance(); } },
        PaletteCase { "Documents", [] { return NavigateurDocuments::instance(); } },
        PaletteCase { "Find", [] { return Palette_Cherche::instance(); } },
        PaletteCase { "Thicknesses", [] { return ThicknessWindow::instance(); } }),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    std::function<QLineEdit*()> field;
    Qt::Key end;
};

class TextField : public PaletteKeyboardTest, public ::testing::WithParamInterface<FieldCase> { };

// A click in a text field of a palette takes the keyboard for it: the keys
// typed go into the field, not to the document; Return or Escape gives the
// keyboard back, and the key that ends the typing does not act on the
// document.
TEST_P(TextField, KeepsTheKeysUntilReturnOrEscape)
{
    QLineEdit* field = GetParam().field();
    QWidget* palette = field->window();
    showPalette(*palette);
    runTool();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette)) << "the palette did not take the keyboard";
    ASSERT_EQ(QApplication::focusWidget(), field);
    const QString before = field->text();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), before + QStringLiteral("12"));
    EXPECT_EQ(document.Objets.size(), 1U) << "Delete went to the document";
    QTest::keyClick(field, GetParam().end);
    EXPECT_TRUE(toolRunning()) << "the key that ended the typing acted on the document";
    EXPECT_TRUE(documentHasTheKeys());
    EXPECT_TRUE(palette->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
}

// Another window that takes the keyboard while a field is typed into ends
// the typing: the palette refuses the keyboard again, and a key that
// reaches it acts on the document.
TEST_P(TextField, AnotherWindowTakingTheKeyboardEndsTheTyping)
{
    QLineEdit* field = GetParam().field();
    QWidget* palette = field->window();
    showPalette(*palette);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette)) << "the palette did not take the keyboard";
    QTest::keyClicks(field, QStringLiteral("12"));
    window->activateWindow();
    ASSERT_TRUE(documentHasTheKeys());
    EXPECT_TRUE(palette->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus)
        << "the palette still takes the keyboard";
    runTool();
    QTest::keyClick(palette, Qt::Key_Escape);
    EXPECT_FALSE(toolRunning()) << "Escape did not reach the document";
}

INSTANTIATE_TEST_SUITE_P(Fields, TextField,
    ::testing::Values(
        FieldCase { "FindReturn", [] { return Palette_Cherche::instance()->ChampAchercher; }, Qt::Key_Return },
        FieldCase { "ReplaceEscape", [] { return Palette_Cherche::instance()->Champ_Remplace; }, Qt::Key_Escape },
        FieldCase { "ThicknessReturn", [] { return ThicknessWindow::instance()->HauteurPastilleTXT; }, Qt::Key_Return },
        FieldCase {
            "ThicknessEscape", [] { return ThicknessWindow::instance()->PastilleLargeurTXT; }, Qt::Key_Escape }),
    [](const auto& info) { return std::string(info.param.name); });

// With no document open the tool palette takes the keyboard, so that the
// menu shortcuts of its bar work; once a document is in front it refuses
// it, and takes it again when the last document window goes.
TEST_F(PaletteKeyboardTest, TheToolPaletteTakesTheKeyboardOnlyWithNoDocumentOpen)
{
    Palette* tools = Palette::instance();
    showPalette(*tools);
    const auto refuses = [tools] { return bool(tools->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus); };
    EXPECT_TRUE(refuses()) << "a document in front";
    // The application takes the document out of the list, then it goes.
    std::unique_ptr<Class_Document> closing = std::move(Variables::Documents.front());
    Variables::Documents.clear();
    closing.reset();
    EXPECT_FALSE(refuses()) << "no document left";
    EXPECT_TRUE(QTest::qWaitForWindowActive(tools)) << "the last document window went";
    Variables::Documents.push_back(std::make_unique<Class_Document>());
    Variables::Documents.back()->Activer();
    EXPECT_TRUE(refuses()) << "a new document";
}

} // namespace
