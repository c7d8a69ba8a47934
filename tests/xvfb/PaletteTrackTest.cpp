// On a real X server: the track tool chosen with a click on its palette
// button, then a track drawn with three clicks in the board view of a
// document window; the document then holds that track. Screenshots of both
// windows go to the folder given as the first argument.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "core/ClassPage.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/Fenetre_ObjProp.h"
#include "palettes/Palette.h"
#include "palettes/ThicknessWindow.h"
#include "ports/SizesPalette.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString screenshots;

void keep(QWidget& window, const char* name)
{
    if (!screenshots.isEmpty())
        window.grab().save(screenshots + u'/' + QLatin1String(name));
}

TEST(PaletteOnX, TrackToolFromThePaletteThenThreeClicksInTheBoardView)
{
    CoreTestState core;
    GlobalsGuard globals;
    // The test driver puts half a second between two clicks.
    globals.set(Variables::Temp_DoubleClique, int64_t { 60 });
    globals.set(Variables::AttiranceObj, false);
    globals.set(Variables::Orthogonalite, false);
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));

    Class_Document document;
    document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Schematic);
    document.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Board);
    const std::unique_ptr<Palette> palette(Palette::instance());
    palette->show();
    QPointer<DocumentMainWindow> window = new DocumentMainWindow(document);
    document.MyWindow = &window->model();
    window->move(0, 200);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(Variables::CurrentWindow, &window->model());

    // A first press in the board view makes it the edited view: the palette
    // shows its board tools.
    CanvasWidget* board = window->canvasWidget(View::Board);
    ASSERT_TRUE(board->isVisible());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::qWait(100);
    EXPECT_EQ(palette->EnsembleBoutons->currentIndex(), 1);
    BoutonAvecIcone* track = palette->bouton(QStringLiteral("BoutRoutPiste"));
    ASSERT_TRUE(track->isVisible());
    keep(*palette, "palette-board-tools.png");

    QTest::mouseClick(track, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(window->model().tools().DerniereAction, ToolCode::Track);

    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::qWait(100);

    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::qWait(100);
    // On the last point again, within the double-click time: the end.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::qWait(100);
    keep(*window, "document-with-track.png");

    ASSERT_EQ(document.Objets.size(), 1U);
    const auto* made = dynamic_cast<const ZeRoutageCourbe*>(document.Objets.front().get());
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->X.size(), 2U) << "from the first point to the second";
    EXPECT_LT(made->X[0], made->X[1]);
    EXPECT_EQ(made->Y[0], made->Y[1]);
    EXPECT_FALSE(window->model().tools().CurrentAction);
    EXPECT_TRUE(document.Modifie());

    document.MyWindow = nullptr;
    delete window.data();
}

// The properties command opens the modal dialog on the selected pad; the
// user clicks into the height field, types a new height and presses OK.
// Then the sizes palette takes a typed hole size and the eyedropper.
TEST(PaletteOnX, PropertiesDialogAndSizesPaletteTakeTypedSizes)
{
    CoreTestState core;
    GlobalsGuard globals;
    globals.set(Variables::MesuresEnPouces, false);
    globals.set(Variables::PastilleHauteur, 2000);
    globals.set(Variables::PastilleLargeur, 2000);
    globals.set(Variables::PastilleTrou, 700);
    globals.set(Variables::AfficherEpaisseur, false);
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    Fenetre_ObjProp::install();
    ThicknessWindow::install();

    Class_Document document;
    QPointer<DocumentMainWindow> window = new DocumentMainWindow(document);
    document.MyWindow = &window->model();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto& pad = static_cast<ZeRoutagePastille&>(
        *document.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(0, 0, &document), false));
    document.Selectionner_InvEtat(&pad);

    bool answered = false;
    QTimer::singleShot(200, [&answered] {
        auto* dialog = qobject_cast<Fenetre_ObjProp*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        QLineEdit* height = dialog->fieldList.at(QStringLiteral("Pastille_H"));
        QTest::mouseClick(height, Qt::LeftButton);
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("2500"));
        keep(*dialog, "properties-dialog-pad.png");
        answered = true;
        QTest::mouseClick(dialog->BoutonOK, Qt::LeftButton);
    });
    window->model().Action_Preparer(ToolCode::SelectionProperties);
    EXPECT_TRUE(answered);
    EXPECT_EQ(pad.Hauteur, 2500);
    EXPECT_EQ(pad.Largeur, 2000);
    EXPECT_TRUE(document.Modifie());

    // A click in one of its fields gives the sizes palette the keyboard.
    ThicknessWindow* sizes = ThicknessWindow::instance();
    QTest::mouseClick(sizes->TrouPastilleTXT, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sizes));
    sizes->TrouPastilleTXT->selectAll();
    QTest::keyClicks(sizes->TrouPastilleTXT, QStringLiteral("900"));
    EXPECT_EQ(Variables::PastilleTrou, 900);
    document.Get_Object_properties(0, 0, View::Board);
    EXPECT_EQ(Variables::PastilleHauteur, 2500) << "the eyedropper on the edited pad";
    keep(*sizes, "sizes-palette.png");

    delete sizes;
    PropertiesDialog::install(nullptr);
    SizesPalette::install(nullptr);
    document.MyWindow = nullptr;
    delete window.data();
}

} // namespace

// Runs on the X server of the environment; the wrapper script starts one.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        screenshots = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(screenshots);
    }
    return RUN_ALL_TESTS();
}
