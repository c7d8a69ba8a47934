// The main road of a user, on the real program under a real X server: the
// application object of the program runs its own start-up with an empty
// data folder, and a driver works its windows only: menus, palette buttons,
// clicks in the views, keys and the answers to the dialogs. It draws in
// both views, places a resistor and a LED from a component browser and
// wires them, saves, closes and reopens from the recent documents, exports
// Gerber files, prints the board to a PDF, writes the parts list and quits.
// The checks are on the document and the files written; a screenshot of the
// screen is kept at each step in the folder given as the first argument.

#include "UserRoad.h"
#include "GerberChecker.h"
#include "PdfTools.h"
#include "QtPrinters.h"
#include "UserDriver.h"
#include "core/View.h"

#include "app/App.h"
#include "app/FenetreAPropos.h"
#include "app/SaveChanges.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePolygone.h"
#include "core/UnitConversions.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "output_windows/FenetreExport.h"
#include "output_windows/FenetreImprimer.h"
#include "output_windows/FenetreNomenclature.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "widgets/FenetreErreur.h"
#include "widgets/FenetreLangage.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {

QString screenshots;
QString programFolder;

// What the road compares before the save and after the reopening: each
// object with its points and the objects it shares a net with, the names of
// the nets, and the view of both sides. Net numbers are the document's own
// and may change on reading: a net is told by its first object.
struct ObjectPrint {
    QString kind;
    std::vector<int32_t> box;
    std::vector<int32_t> points;
    int netL = -1; // index of the first object of its net; -1 for none
    int netR = -1;
    bool operator==(const ObjectPrint&) const = default;
};

struct DocumentPrint {
    std::vector<ObjectPrint> objects;
    QStringList nets;
    std::vector<int32_t> view;
    bool operator==(const DocumentPrint&) const = default;
};

void PrintTo(const DocumentPrint& print, std::ostream* out)
{
    for (const ObjectPrint& object : print.objects) {
        *out << object.kind.toStdString() << " nets " << object.netL << '/' << object.netR << " box";
        for (int32_t v : object.box)
            *out << ' ' << v;
        *out << "; ";
    }
    *out << "nets " << print.nets.join(u',').toStdString() << "; view";
    for (int32_t v : print.view)
        *out << ' ' << v;
}

DocumentPrint printOf(DocumentMainWindow& window)
{
    DocumentPrint print;
    const Class_Document& document = *window.model().document();
    QHash<int32_t, int> firstL;
    QHash<int32_t, int> firstR;
    for (const auto& object : document.Objets) {
        const int index = static_cast<int>(print.objects.size());
        ObjectPrint row { QString::fromLatin1(typeid(*object).name()),
            { object->XLMin, object->YLMin, object->XLMax, object->YLMax, object->XRMin, object->YRMin, object->XRMax,
                object->YRMax },
            {}, object->Potentiel_L != 0 ? firstL.value(object->Potentiel_L, index) : -1,
            object->Potentiel_R != 0 ? firstR.value(object->Potentiel_R, index) : -1 };
        firstL.insert(object->Potentiel_L, row.netL);
        firstR.insert(object->Potentiel_R, row.netR);
        if (const auto* line = dynamic_cast<const ZeObjt_MultiPts*>(object.get())) {
            for (size_t i = 0; i < line->X.size(); ++i)
                row.points.insert(row.points.end(), { line->X[i], line->Y[i] });
        }
        print.objects.push_back(row);
    }
    for (const ObjetPotentiel& net : document.Electric_Potentiels)
        print.nets << net.Names.join(u'|');
    print.nets.sort();
    for (View side : { View::Schematic, View::Board }) {
        const Canvas_Etendu& view = window.model().canvas(side);
        print.view.insert(print.view.end(), { view.Zoom(), view.ScrollX(), view.ScrollY() });
    }
    print.view.push_back(window.model().proportion());
    return print;
}

template <class Kind> std::vector<const Kind*> objectsOf(const Class_Document& document)
{
    std::vector<const Kind*> found;
    for (const auto& object : document.Objets) {
        if (const auto* made = dynamic_cast<const Kind*>(object.get()))
            found.push_back(made);
    }
    return found;
}

int colourCount(const QImage& picture)
{
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height() && seen.size() < 2; ++y) {
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.pixel(x, y));
    }
    return static_cast<int>(seen.size());
}

class Road : public UserRoad {
public:
    explicit Road(const QString& workFolder)
        : UserRoad(screenshots, workFolder, 150)
    {
    }

    bool sawLanguage = false;
    bool sawAbout = false;

private:
    bool answerStartUp(QWidget& modal) override
    {
        if (auto* language = qobject_cast<FenetreLangage*>(&modal)) {
            sawLanguage = true;
            const int english = language->MenuLangage->findText(QStringLiteral("English"));
            if (english < 0)
                return false;
            language->MenuLangage->setCurrentIndex(english);
            driver.click(*language->OKBoutton);
            return true;
        }
        if (auto* about = qobject_cast<FenetreAPropos*>(&modal)) {
            sawAbout = true;
            driver.screenshot(QStringLiteral("1-about"));
            driver.click(*about->PushButton1);
            return true;
        }
        return false;
    }

    std::vector<Step> steps() override
    {
        return { { "start", [this] { started(); } }, { "draw", [this] { draw(); } },
            { "place and link", [this] { placeAndLink(); } }, { "rubber bands", [this] { rubberBands(); } },
            { "save, close, reopen", [this] { saveCloseReopen(); } }, { "Gerber export", [this] { exportGerber(); } },
            { "print and parts list", [this] { printAndPartsList(); } }, { "quit", [this] { quit(); } } };
    }

    // 1. The first start: the language and About windows came and went; the
    // tool palette and a new document's window are up.
    void started()
    {
        EXPECT_TRUE(sawLanguage) << "no language window at the first start";
        EXPECT_TRUE(sawAbout) << "no About window at the first start";
        palette = Palette::existing();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(palette->isVisible());
        window = documentWindow(QStringLiteral("Untitled 0"));
        ASSERT_NE(window, nullptr) << "no window of a new document";
        ASSERT_TRUE(driver.focus(*window));
        driver.screenshot(QStringLiteral("1-started"));
    }

    // The tool of that palette button, on the page of the view clicked last.
    void tool(const char* name, int page)
    {
        ASSERT_TRUE(UserDriver::waitFor([&] { return palette->EnsembleBoutons->currentIndex() == page; }))
            << "the palette does not show the tools of the view";
        BoutonAvecIcone* button = palette->bouton(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        driver.click(*button);
    }

    // The layer chosen with a click on its name in the layers palette.
    void workOnLayer(const QString& name)
    {
        PaletteLayer* layers = PaletteLayer::existing();
        ASSERT_TRUE(layers != nullptr && layers->isVisible()) << "no layers palette";
        const QList<QListWidgetItem*> found = layers->ListeCouche->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "no layer " << name.toStdString();
        const QRect row = layers->ListeCouche->visualItemRect(found.front());
        QTest::mouseClick(layers->ListeCouche->viewport(), Qt::LeftButton, {}, row.center());
        const Class_Document& document = *window->model().document();
        ASSERT_EQ(document.Couches.at(static_cast<size_t>(document.RoutageCoucheDeTravail)).Nom, name);
        boardLayer = document.RoutageCoucheDeTravail;
    }

    // A line through the points, ended by a double click on the last one.
    void line(CanvasWidget& view, std::initializer_list<QPoint> points)
    {
        const QPoint* last = points.end() - 1;
        for (const QPoint* p = points.begin(); p != last; ++p)
            driver.clickAt(view, *p);
        driver.doubleClickAt(view, *last);
    }

    // 2. Two crossing wires and a junction on their cross in the schematic
    // view; a track of four segments and a rectangle in the board view.
    void draw()
    {
        Class_Document& document = *window->model().document();
        CanvasWidget& schematic = *window->canvasWidget(View::Schematic);
        CanvasWidget& board = *window->canvasWidget(View::Board);
        ASSERT_TRUE(schematic.isVisible() && board.isVisible()) << "both views are shown";

        driver.clickAt(schematic, { 20, 20 });
        ASSERT_NO_FATAL_FAILURE(tool("BoutLLiaison", 0));
        line(schematic, { { 60, 80 }, { 260, 80 } });
        ASSERT_NO_FATAL_FAILURE(tool("BoutLLiaison", 0));
        line(schematic, { { 160, 30 }, { 160, 150 } });
        ASSERT_NO_FATAL_FAILURE(tool("BoutLNoeud", 0));
        driver.clickAt(schematic, { 160, 80 });
        driver.key(*window, Qt::Key_Escape);

        driver.clickAt(board, { 20, 20 });
        ASSERT_NO_FATAL_FAILURE(workOnLayer(QStringLiteral("Copper on copper side")));
        ASSERT_NO_FATAL_FAILURE(tool("BoutRoutPiste", 1));
        line(board, { { 60, 60 }, { 140, 60 }, { 140, 120 }, { 220, 120 }, { 220, 40 } });
        ASSERT_NO_FATAL_FAILURE(tool("BoutRoutRectangle", 1));
        driver.clickAt(board, { 260, 40 });
        driver.clickAt(board, { 340, 120 });
        QTest::qWait(200);
        driver.screenshot(QStringLiteral("2-drawn"));
        keepForReadme();

        const auto wires = objectsOf<ZeLogiqueCourbe>(document);
        const auto knots = objectsOf<ZeLogiqueNoeud>(document);
        const auto tracks = objectsOf<ZeRoutageCourbe>(document);
        const auto shapes = objectsOf<ZeRoutagePolygone>(document);
        ASSERT_EQ(wires.size(), 2U);
        ASSERT_EQ(knots.size(), 1U);
        ASSERT_EQ(tracks.size(), 1U);
        ASSERT_EQ(shapes.size(), 1U);
        EXPECT_EQ(document.Objets.size(), 5U);
        for (const ZeLogiqueCourbe* wire : wires)
            EXPECT_EQ(wire->X.size(), 2U);
        EXPECT_EQ(wires[0]->Y[0], wires[0]->Y[1]) << "the first wire is level";
        EXPECT_EQ(wires[1]->X[0], wires[1]->X[1]) << "the second wire is upright";
        EXPECT_EQ(tracks[0]->X.size(), 5U) << "a track of four segments";
        // The junction joins both wires into one net.
        EXPECT_TRUE(UserDriver::waitFor([&] {
            return wires[0]->Potentiel_L != 0 && wires[0]->Potentiel_L == wires[1]->Potentiel_L
                && knots[0]->Potentiel_L == wires[0]->Potentiel_L;
        })) << "nets "
            << wires[0]->Potentiel_L << ", " << wires[1]->Potentiel_L << ", " << knots[0]->Potentiel_L;
        EXPECT_TRUE(document.Modifie());
    }

    // The document window and the palettes around it, for the README.
    void keepForReadme()
    {
        QRect area = window->frameGeometry().united(palette->frameGeometry());
        if (const PaletteLayer* layers = PaletteLayer::existing())
            area = area.united(layers->frameGeometry());
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(screenshots + QStringLiteral("/first-steps.png"));
    }

    // A component of the browser's library: its category chosen in the
    // pop-up, its row clicked, the place button, then a click in the view the
    // window asks for first and one in the other view.
    void place(NavigateurModule& browser, const QString& category, const QString& name, QPoint schematicPoint,
        QPoint boardPoint)
    {
        driver.chooseFromPopUp(*browser.ListeDossiers, category);
        ASSERT_EQ(browser.ListeDossiers->text(), category);
        const QList<QListWidgetItem*> rows = browser.ListModules->findItems(name, Qt::MatchStartsWith);
        ASSERT_EQ(rows.size(), 1) << "no " << name.toStdString() << " in " << category.toStdString();
        QTest::mouseClick(browser.ListModules->viewport(), Qt::LeftButton, {},
            browser.ListModules->visualItemRect(rows.front()).center());
        driver.click(*browser.OuvrirModule);
        ASSERT_TRUE(window->model().tools().CurrentAction) << "the place tool is not armed";
        const View first = window->model().CoteActif();
        const bool schematicFirst = first == View::Schematic;
        driver.clickAt(*window->canvasWidget(first), schematicFirst ? schematicPoint : boardPoint);
        driver.clickAt(*window->canvasWidget(otherView(first)), schematicFirst ? boardPoint : schematicPoint);
        ASSERT_FALSE(window->model().tools().CurrentAction) << "the component was not placed in both views";
    }

    // The links of a placed component, its pins first to last.
    static std::vector<const ZeLien*> pins(const ZeEnsemble& component)
    {
        std::vector<const ZeLien*> links;
        for (const auto& part : component.SousObjets) {
            if (const auto* link = dynamic_cast<const ZeLien*>(part.get()))
                links.push_back(link);
        }
        return links;
    }

    // Where a schematic point lies in the schematic view.
    QPoint inSchematic(int32_t x, int32_t y) const
    {
        const Canvas_Etendu& view = window->model().canvas(View::Schematic);
        return { MethodesGlobales::ConvertUnitToPix(x, view.Zoom(), view.ScrollX()),
            MethodesGlobales::ConvertUnitToPix(y, view.Zoom(), view.ScrollY()) };
    }

    // 3. A resistor and a LED placed from a component browser, and a wire
    // from the first pin of one to the first pin of the other.
    void placeAndLink()
    {
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "FenetreMenu", "FenetreComposants" }));
        NavigateurModule* browser = nullptr;
        ASSERT_TRUE(UserDriver::waitFor([&] {
            const QList<NavigateurModule*> open = NavigateurModule::openNow();
            browser = open.isEmpty() ? nullptr : open.back();
            return browser != nullptr;
        })) << "no component browser";
        ASSERT_NO_FATAL_FAILURE(
            place(*browser, QStringLiteral("Passives"), QStringLiteral("Resistor"), { 380, 60 }, { 440, 200 }));
        ASSERT_NO_FATAL_FAILURE(
            place(*browser, QStringLiteral("Semiconductors"), QStringLiteral("LED"), { 380, 200 }, { 540, 200 }));
        driver.screenshot(QStringLiteral("3-placed"));

        const Class_Document& document = *window->model().document();
        const auto components = objectsOf<ZeEnsemble>(document);
        ASSERT_EQ(components.size(), 2U);
        const auto resistor = pins(*components[0]);
        const auto led = pins(*components[1]);
        ASSERT_EQ(resistor.size(), 2U);
        ASSERT_EQ(led.size(), 2U);

        const QPoint from = inSchematic(resistor[0]->XSchem, resistor[0]->YSchem);
        const QPoint to = inSchematic(led[0]->XSchem, led[0]->YSchem);
        CanvasWidget& schematic = *window->canvasWidget(View::Schematic);
        driver.clickAt(schematic, { 20, 20 });
        ASSERT_NO_FATAL_FAILURE(tool("BoutLLiaison", 0));
        line(schematic, { from, QPoint(from.x() - 20, from.y()), QPoint(from.x() - 20, to.y()), to });
        QTest::qWait(200);
        driver.screenshot(QStringLiteral("3-linked"));

        const auto wires = objectsOf<ZeLogiqueCourbe>(document);
        ASSERT_EQ(wires.size(), 3U);
        const ZeLogiqueCourbe& link = *wires.back();
        EXPECT_TRUE(UserDriver::waitFor([&] {
            return link.Potentiel_L != 0 && resistor[0]->Potentiel_L == link.Potentiel_L
                && led[0]->Potentiel_L == link.Potentiel_L;
        })) << "the wire does not join the two pins: "
            << link.Potentiel_L << ", " << resistor[0]->Potentiel_L << ", " << led[0]->Potentiel_L;
    }

    // The selected objects of the document, in list order.
    static std::vector<const ZeSuperObjet*> selectedOf(const Class_Document& document)
    {
        std::vector<const ZeSuperObjet*> selected;
        for (const auto& object : document.Objets)
            if (object->IsSelected)
                selected.push_back(object.get());
        return selected;
    }

    // A rubber band in each view, from beside what step 2 drew to the far
    // corner, takes what step 3 placed and linked there, and nothing else.
    void rubberBands()
    {
        const Class_Document& document = *window->model().document();
        const auto components = objectsOf<ZeEnsemble>(document);
        const auto wires = objectsOf<ZeLogiqueCourbe>(document);
        ASSERT_EQ(components.size(), 2U);
        ASSERT_EQ(wires.size(), 3U);
        for (const View side : { View::Schematic, View::Board }) {
            CanvasWidget& view = *window->canvasWidget(side);
            driver.clickAt(view, { 20, 20 });
            ASSERT_NO_FATAL_FAILURE(tool("Boutonfleche", side == View::Schematic ? 0 : 1));
            ASSERT_TRUE(selectedOf(document).empty()) << (side == View::Schematic ? "schematic" : "board");
            driver.dragAt(view, { side == View::Schematic ? 290 : 370, side == View::Schematic ? 2 : 100 },
                { view.width() - 2, view.height() - 2 });
            QTest::qWait(100);
            driver.screenshot(
                side == View::Schematic ? QStringLiteral("3-schematic-band") : QStringLiteral("3-board-band"));
            std::vector<const ZeSuperObjet*> expected { components[0], components[1] };
            if (side == View::Schematic)
                expected.push_back(wires.back());
            EXPECT_EQ(selectedOf(document), expected) << (side == View::Schematic ? "schematic" : "board");
            driver.clickAt(view, { 20, 20 });
        }
        EXPECT_TRUE(selectedOf(document).empty());
    }

    // 4. Saved under a new name, closed, reopened from the recent documents:
    // the same objects, nets and view.
    void saveCloseReopen()
    {
        const DocumentPrint before = printOf(*window);
        const QString path = QDir(work).filePath(QStringLiteral("road.OND"));
        driver.answerModals(
            [this](QWidget& modal) { return UserDriver::answerFileDialog(modal, work, QStringLiteral("road.OND")); });
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierEnregistrerSous" }));
        driver.stopAnswering();
        ASSERT_EQ(driver.answered(), 1) << "one save dialog";
        ASSERT_TRUE(QFileInfo(path).isFile()) << "nothing saved at " << path.toStdString();
        EXPECT_FALSE(window->model().document()->Modifie());

        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierFermer" }));
        ASSERT_TRUE(UserDriver::waitFor([] { return UserDriver::visible<DocumentMainWindow>() == nullptr; }))
            << "the window stayed open";
        driver.screenshot(QStringLiteral("4-closed"));

        ASSERT_NO_FATAL_FAILURE(
            menu(*palette, { "MenuFichier", "FichierOuvrirancien", "FichierAnciens" }, QStringLiteral("road.OND")));
        window = documentWindow(QStringLiteral("road.OND"));
        ASSERT_NE(window, nullptr) << "the recent document did not open";
        ASSERT_TRUE(driver.focus(*window));
        QTest::qWait(200);
        driver.screenshot(QStringLiteral("4-reopened"));
        EXPECT_EQ(window->model().document()->CheminFichier, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(printOf(*window), before);
    }

    // 5. Every layer exported to Gerber files through the export window:
    // each passes the strict check and renders with gerbv.
    void exportGerber()
    {
        const QString folder = QDir(work).filePath(QStringLiteral("gerber"));
        QDir().mkpath(folder);
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierExporter" }));
        FenetreExport* exporter = nullptr;
        ASSERT_TRUE(UserDriver::waitFor([&] { return (exporter = UserDriver::visible<FenetreExport>()) != nullptr; }));
        driver.click(*exporter->BoutonFormat[0]);
        driver.click(*exporter->BoutonDestination[1]);
        driver.click(*exporter->BoutonCouches[0]);
        ASSERT_TRUE(exporter->CaseRoutage->isChecked());
        driver.screenshot(QStringLiteral("5-export-window"));
        QStringList offered;
        driver.answerModals(
            [folder, &offered](QWidget& modal) { return UserDriver::answerFileDialog(modal, folder, {}, &offered); });
        driver.click(*exporter->BoutonExporter);
        driver.stopAnswering();
        driver.click(*exporter->BoutonAnnuler);
        // The first dialog opens beside the document, the others where the
        // one before saved; the names leave out the document's ".OND".
        const int32_t last = window->model().document()->lastLayerIndex();
        ASSERT_EQ(offered.size(), last + 1);
        for (int32_t i = last; i >= 0; --i)
            EXPECT_EQ(offered[last - i],
                QDir(i == last ? work : folder).filePath(QStringLiteral("road (layer%1).gbr").arg(i)));

        const QStringList files = QDir(folder).entryList({ QStringLiteral("*.gbr") }, QDir::Files);
        const size_t layers = window->model().document()->Couches.size();
        ASSERT_EQ(static_cast<size_t>(files.size()), layers) << "one file per layer";
        const QString gerbv = QStandardPaths::findExecutable(QStringLiteral("gerbv"));
        EXPECT_FALSE(gerbv.isEmpty()) << "gerbv is not installed";
        for (const QString& name : files) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(checkGerber(QString::fromLatin1(file.readAll())), QString()) << name.toStdString();
            if (gerbv.isEmpty())
                continue;
            const QString png = file.fileName() + QStringLiteral(".png");
            QProcess process;
            process.start(
                gerbv, { QStringLiteral("--export=png"), QStringLiteral("--output=") + png, file.fileName() });
            ASSERT_TRUE(process.waitForFinished(30000)) << name.toStdString();
            EXPECT_EQ(process.exitCode(), 0) << name.toStdString() << process.readAllStandardError().toStdString();
            const QImage picture(png);
            ASSERT_FALSE(picture.isNull()) << "gerbv drew nothing of " << name.toStdString();
            if (name.contains(QStringLiteral("layer%1)").arg(boardLayer))) {
                EXPECT_GT(colourCount(picture), 1) << "the track and rectangle are not in " << name.toStdString();
            }
        }
    }

    // The page setup that comes first when the document has none, and the
    // printer dialog sent to a PDF file.
    bool answerPrinting(QWidget& modal, const QString& pdf)
    {
        auto* buttons = modal.findChild<QDialogButtonBox*>();
        if (qobject_cast<QPageSetupDialog*>(&modal) != nullptr && buttons != nullptr) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return true;
        }
        if (qobject_cast<QPrintDialog*>(&modal) == nullptr || buttons == nullptr)
            return false;
        auto* printers = modal.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = modal.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers == nullptr || file == nullptr)
            return false;
        const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        if (toFile < 0)
            return false;
        printers->setCurrentIndex(toFile);
        file->setText(pdf);
        driver.screenshot(QStringLiteral("6-printer-dialog"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    }

    // Ticks a row of a list by its box, as a user does.
    void tick(QListWidget& list, int row, bool ticked)
    {
        QListWidgetItem* item = list.item(row);
        if ((item->checkState() == Qt::Checked) == ticked)
            return;
        const QRect rect = list.visualItemRect(item);
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.height() / 2, rect.center().y()));
        EXPECT_EQ(item->checkState() == Qt::Checked, ticked) << "row " << row << " of the list";
    }

    // 6. The layer the board was drawn on printed to a PDF file, and the
    // parts list written to a text file.
    void printAndPartsList()
    {
        const Class_Document& document = *window->model().document();
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierImprimer" }));
        FenetreImprimer* printer = nullptr;
        ASSERT_TRUE(UserDriver::waitFor([&] { return (printer = UserDriver::visible<FenetreImprimer>()) != nullptr; }));
        driver.click(*printer->ImpSchema);
        EXPECT_FALSE(printer->ImpSchema->isChecked());
        ASSERT_EQ(static_cast<size_t>(printer->ListeCouches->count()), document.Couches.size());
        for (int row = 0; row < printer->ListeCouches->count(); ++row)
            tick(*printer->ListeCouches, row, row == boardLayer);
        driver.screenshot(QStringLiteral("6-print-window"));
        const QString pdf = QDir(work).filePath(QStringLiteral("board.pdf"));
        driver.answerModals([this, pdf](QWidget& modal) { return answerPrinting(modal, pdf); });
        driver.click(*printer->OK);
        driver.stopAnswering();
        driver.click(*printer->Annuler);
        QFile printed(pdf);
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << "no PDF printed";
        EXPECT_TRUE(printed.read(5) == "%PDF-") << "the print is not a PDF";
        EXPECT_GT(printed.size(), 1000);
        std::cout << "board layer printed: " << printed.size() << " bytes of PDF" << std::endl;
        // The board lies wide, and so does the page; its picture is not
        // JPEG-compressed, which would blur the edges a board is made from.
        const QSizeF paper = pagePdf(pdf);
        EXPECT_GT(paper.width(), paper.height()) << "the board is printed on upright paper";
        const std::vector<ImagePdf> images = imagesPdf(pdf);
        EXPECT_EQ(images.size(), 1u);
        for (const ImagePdf& image : images)
            EXPECT_NE(image.encoding, "jpeg") << "a picture of the print is DCT-encoded";

        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuDocument", "DocumentNomenclature" }));
        FenetreNomenclature* parts = nullptr;
        ASSERT_TRUE(
            UserDriver::waitFor([&] { return (parts = UserDriver::visible<FenetreNomenclature>()) != nullptr; }));
        driver.click(*parts->Bout_Desti[0]);
        driver.screenshot(QStringLiteral("6-parts-list-window"));
        const QStringList titles = parts->columnTitles();
        QStringList offered;
        driver.answerModals([this, &offered](QWidget& modal) {
            return UserDriver::answerFileDialog(modal, work, QStringLiteral("parts.txt"), &offered);
        });
        driver.click(*parts->BoutonExporter);
        driver.stopAnswering();
        EXPECT_EQ(offered, QStringList { QDir(work).filePath(QStringLiteral("road.txt")) });
        driver.click(*parts->BoutonAnnuler);
        QFile list(QDir(work).filePath(QStringLiteral("parts.txt")));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << "no parts list written";
        const QString text = QString::fromUtf8(list.readAll());
        EXPECT_TRUE(text.startsWith(titles.join(QChar(9)))) << text.toStdString();
        for (const char* part : { "10k", "LED" })
            EXPECT_TRUE(text.contains(QLatin1String(part))) << "no " << part << " in the parts list:\n"
                                                            << text.toStdString();
    }

    // 7. Quit from the menu; the test checks the exit code and the
    // preferences once the event loop has ended.
    void quit()
    {
        driver.screenshot(QStringLiteral("7-before-quit"));
        driver.answerModals([](QWidget& modal) {
            ADD_FAILURE() << "a question at the quit: " << modal.windowTitle().toStdString();
            return false;
        });
        ASSERT_NO_FATAL_FAILURE(menu(*window, { "MenuFichier", "FichierQuitter" }));
    }

    Palette* palette = nullptr;
    DocumentMainWindow* window = nullptr;
    int32_t boardLayer = -1; // the layer the board was drawn on
};

TEST(UserRoad, DrawSaveReopenExportPrintAndQuit)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server";
    FreshStart start(programFolder);
    const int code = start.run([](const QString& work) { return new Road(work); }, [](UserRoad&) {});
    EXPECT_EQ(code, 0);
    QFile written(start.preferences());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "no preferences file written at the quit";
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("Language : English")) << "the chosen language is kept";
    EXPECT_TRUE(text.contains("road.OND")) << "the document is among the recent documents";
}

} // namespace

// Usage: user_road_tests <screenshot folder>; on the X server of DISPLAY.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    programFolder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    if (argc > 1) {
        screenshots = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(screenshots);
    } else {
        screenshots = QDir::tempPath();
    }
    return RUN_ALL_TESTS();
}
