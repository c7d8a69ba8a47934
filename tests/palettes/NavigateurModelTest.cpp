/*
 * Tests the model of the component browser against real folders: a library is a folder, its
 * sub-folders are the categories and their .OND files are the components. The model is driven by
 * the calls a window would make, and it reaches dialogs, placing, opening and previews through a
 * host interface, faked here by lists. Each browser is numbered and keeps its path and category in
 * a preferences chapter of its own, so Event_Open restores them before anything is chosen. Where
 * the preview window goes is computed from rectangles alone and is tested without a browser.
 */
#include "PaletteTestSupport.h"

#include "document/file/DocumentPreview.h"
#include "palettes/NavigateurModel.h"
#include "ports/SaveDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

#include <deque>

namespace {

// The dialogs and windows around the browser, answering from lists.
class FakeHost : public NavigateurModel::Host {
public:
    // Answers are used up in order. With none left it returns an empty string, which the model
    // takes as a cancelled dialog.
    QString chooseFolder(const QString& start) override
    {
        starts << start;
        if (folders.empty())
            return QString();
        const QString chosen = folders.front();
        folders.pop_front();
        return chosen;
    }
    QString askText(const QString& prompt, const QString& title) override
    {
        asked << prompt + u'|' + title;
        return answer;
    }
    void placeAt(const QString& path) override { placed << path; }
    bool openItem(const QString& path) override
    {
        opened << path;
        return openSucceeds;
    }
    // Null pictures are recorded as well, since a null picture is how the model takes the preview
    // away.
    void showPreview(const QImage& picture) override { previews.push_back(picture); }

    std::deque<QString> folders;
    QStringList starts;
    QString answer;
    QStringList asked;
    QStringList placed;
    QStringList opened;
    bool openSucceeds = true;
    std::vector<QImage> previews;
};

class FakeSaveDialog : public SaveDialog {
public:
    // Installs itself for its own lifetime; the destructor uninstalls it so that no later save
    // reaches a destroyed dialog.
    FakeSaveDialog() { SaveDialog::install(this); }
    ~FakeSaveDialog() override { SaveDialog::install(nullptr); }
    QString askPlain(const QString&) override { return QString(); }
    QString ask(const QString& title, const QString&, const QString& folder, const QString& proposedName) override
    {
        // Title, folder and proposed name are joined by '|', so one string comparison checks the
        // three arguments.
        calls << title + u'|' + folder + u'|' + proposedName;
        return answer;
    }
    QStringList calls;
    QString answer;
};

// A library "Lib" in the test's data folder: categories "Capacitors" and
// "Resistors", each with two components, and a plain file at its top.
class Browser : public ::testing::Test {
protected:
    Browser()
    {
        state.globals.set(Variables::VoirAppercu, true);
        // A browser with no stored path starts from this default library.
        state.globals.set(Variables::CheminDossierModule, library);
        for (const char* file :
            { "Capacitors/C1.OND", "Capacitors/C2.OND", "Resistors/R-0805.OND", "Resistors/R-1206.ond", "readme.txt" })
            write(library + QLatin1String(file));
    }

    void write(const QString& path, const QByteArray& bytes = "ONDES")
    {
        // Creates the missing parent folders and has no effect when they exist.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A fatal assertion leaves only this helper; the caller goes on after it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString stored(const NavigateurModel& browser, const char* key) const
    {
        return Variables::Preferences->VALRead(browser.chapterTitle(), QLatin1String(key));
    }
    std::string reported() const { return state.errors.reported(); }

    PaletteTestState state;
    // Declared after the state, because its initial value is read from the state's data folder.
    const QString library = state.core.data.path() + QStringLiteral("Lib/");
    FakeHost host;
};

TEST_F(Browser, CategoriesAreTheSubFoldersAndComponentsTheOndFiles)
{
    const QString category = library + QStringLiteral("Resistors/");
    // From here to the folder below are entries that must stay out of the list: hidden files, a
    // stored preview, names without the .OND ending, and a folder that has the ending but is not a
    // file.
    write(category + QStringLiteral(".hidden.OND"));
    write(category + QStringLiteral(".R-0805.OND.preview.png"));
    write(category + QStringLiteral("Icon\r"));
    write(category + QStringLiteral("notes.txt"));
    QDir().mkpath(category + QStringLiteral("Folder.OND"));

    NavigateurModel browser(host);
    browser.Event_Open();
    EXPECT_EQ(browser.Dossiers, (QStringList { "Capacitors", "Resistors" }));
    EXPECT_EQ(browser.DossierChoisi, 0);
    EXPECT_EQ(browser.Modules, (QStringList { "C1.OND", "C2.OND" }));
    // Opening shows the first category without selecting a component, unlike choosing a category
    // from the pop-up.
    EXPECT_EQ(browser.Selection, -1);
    EXPECT_EQ(browser.Titre, QStringLiteral("1:Lib"));

    browser.ListeDossiers_Action(1);
    // The ending is matched without regard to case, so "R-1206.ond" is listed with its name
    // unchanged.
    EXPECT_EQ(browser.Modules, (QStringList { "R-0805.OND", "R-1206.ond" }));
    EXPECT_EQ(browser.Selection, 0) << "choosing a category selects its first row";
    EXPECT_EQ(browser.selectionPath(), category + QStringLiteral("R-0805.OND"));
    EXPECT_EQ(stored(browser, "Folder"), QStringLiteral("1")) << "the category is written at once";
    EXPECT_EQ(reported(), "");
}

TEST_F(Browser, EachBrowserKeepsItsLibraryAndCategoryInItsOwnChapter)
{
    const QString other = state.core.data.path() + QStringLiteral("Other/");
    QDir().mkpath(other + QStringLiteral("Connectors"));
    QDir().mkpath(other + QStringLiteral("Diodes"));
    // Written before the second browser opens, since it reads its chapter at that moment.
    Variables::Preferences->Val_Write(QStringLiteral("Window_Devices2"), QStringLiteral("Path"), other);
    Variables::Preferences->Val_Write(QStringLiteral("Window_Devices2"), QStringLiteral("Folder"), 1);

    NavigateurModel first(host);
    first.Event_Open();
    NavigateurModel second(host);
    second.Event_Open();
    EXPECT_EQ(first.Num_Palette, 1);
    EXPECT_EQ(second.Num_Palette, 2);
    EXPECT_EQ(Variables::Nmb_Palettes_Composants, 2);
    EXPECT_EQ(stored(first, "Path"), library) << "the default library, written at open";
    EXPECT_EQ(stored(first, "Folder"), QStringLiteral("0"));
    EXPECT_EQ(second.CheminEnCours, other);
    // Categories are in name order, so the stored index 1 is "Diodes", after "Connectors".
    EXPECT_EQ(second.Dossiers[second.DossierChoisi], QStringLiteral("Diodes"));
    EXPECT_EQ(second.Titre, QStringLiteral("2:Other"));

    // A new library is written only when the mouse leaves the window.
    host.folders = { library };
    second.ChoisirBibliotheque();
    EXPECT_EQ(host.starts, QStringList { state.core.data.path() }) << "the dialog opens where the library lies";
    EXPECT_EQ(second.CheminEnCours, library);
    // The shown library and the stored one differ until the mouse leaves, so a reopened browser
    // would still get the old path here.
    EXPECT_EQ(stored(second, "Path"), other);
    second.Event_MouseExit();
    EXPECT_EQ(stored(second, "Path"), library);
    EXPECT_EQ(stored(first, "Path"), library);
}

TEST_F(Browser, StoredCategoryOutOfRangeShowsTheFirst)
{
    // Two categories make 0 and 1 valid: 2 is the first index past the end, 7 lies further out,
    // and the negative ones lie below the start.
    for (const int32_t index : { 2, 7, -1, -3 }) {
        // The count gives the next browser its number. Without the reset the second round would
        // open browser 2 and read another chapter.
        Variables::Nmb_Palettes_Composants = 0;
        Variables::Preferences->Val_Write(QStringLiteral("Window_Devices1"), QStringLiteral("Folder"), index);
        NavigateurModel browser(host);
        browser.Event_Open();
        EXPECT_EQ(browser.DossierChoisi, 0) << index;
        EXPECT_EQ(browser.Modules, (QStringList { "C1.OND", "C2.OND" })) << index;
        // The corrected index is written back, so the bad one does not survive the opening.
        EXPECT_EQ(stored(browser, "Folder"), QStringLiteral("0")) << index;
    }
    EXPECT_EQ(reported(), "");
}

TEST_F(Browser, CategoryChosenAsLibraryMakesItsParentTheLibrary)
{
    // "Resistors" holds files but no sub-folder, so it cannot serve as a library. The path is
    // stored without a final slash, and the model ends up with one.
    Variables::Preferences->Val_Write(
        QStringLiteral("Window_Devices1"), QStringLiteral("Path"), library + QStringLiteral("Resistors"));
    NavigateurModel browser(host);
    browser.Event_Open();
    EXPECT_EQ(browser.CheminEnCours, library);
    EXPECT_EQ(browser.Dossiers, (QStringList { "Capacitors", "Resistors" }));
    // The first category of the parent is shown, not the "Resistors" folder the path named.
    EXPECT_EQ(browser.Modules, (QStringList { "C1.OND", "C2.OND" }));
    EXPECT_EQ(reported(), "3 : There are no folder. I considere that the parent folder is the library.\n");
    EXPECT_EQ(stored(browser, "Path"), library);
}

struct MissingCase {
    const char* name;
    bool ownPath; // the browser has a path of its own, not the default
    bool chosen; // the folder dialog answers, or is cancelled
};

TEST_F(Browser, MissingLibraryOffersTheFolderDialog)
{
    for (const MissingCase c : { MissingCase { "default, chosen", false, true },
             MissingCase { "own path, chosen", true, true }, MissingCase { "default, cancelled", false, false } }) {
        SCOPED_TRACE(c.name);
        // The reports, the browser count and the folder answers are reset in each round, so that
        // every case starts as browser 1 with nothing reported.
        state.errors.shown.clear();
        Variables::Nmb_Palettes_Composants = 0;
        const QString missing = state.core.data.path() + QStringLiteral("Gone/");
        const QString elsewhere = state.core.data.path() + QStringLiteral("Elsewhere/");
        // With the default itself missing, the browser's path and the default are the same folder;
        // otherwise the default is a different path.
        Variables::CheminDossierModule = c.ownPath ? elsewhere : missing;
        Variables::Preferences->Val_Write(QStringLiteral("Window_Devices1"), QStringLiteral("Path"), missing);
        host.folders.clear();
        if (c.chosen)
            host.folders.push_back(library);

        NavigateurModel browser(host);
        browser.Event_Open();
        EXPECT_EQ(reported(), "2 : Library folder not found. Please choose or create one.\n");
        EXPECT_EQ(browser.CheminEnCours, c.chosen ? library : missing);
        // The chosen folder also becomes the default when the default was the missing one. A
        // browser with a path of its own leaves the default alone, and a cancelled dialog changes
        // neither.
        EXPECT_EQ(Variables::CheminDossierModule, c.ownPath ? elsewhere : c.chosen ? library : missing);
        EXPECT_EQ(browser.Dossiers.size(), c.chosen ? 2 : 0);
        EXPECT_EQ(browser.Modules.size(), c.chosen ? 2 : 0);
    }
}

TEST_F(Browser, VanishedCategoryIsReportedAndKeepsItsRows)
{
    NavigateurModel browser(host);
    browser.Event_Open();
    // Removed after the list was read, so the next reading fails and the rows from the first one
    // stay.
    QDir(library + QStringLiteral("Capacitors")).removeRecursively();
    browser.LireSousDossier();
    EXPECT_EQ(browser.Modules, (QStringList { "C1.OND", "C2.OND" }));
    EXPECT_EQ(reported(), "2 : Library folder not found. Please choose or create one.\n");
}

TEST_F(Browser, PreviewIsTheSideFileCutTo112PixelsOrNoPreview)
{
    // Wider and lower than the 112 pixel square, so one picture covers both the cut on the right
    // and the filling below.
    QImage wide(200, 50, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    // Only C2 gets a stored preview; C1, in row 0, is the case without one.
    ASSERT_TRUE(DocumentPreview::store(wide, library + QStringLiteral("Capacitors/C2.OND")));
    RecordingStatusLine status;
    NavigateurModel browser(host);
    browser.Event_Open();

    browser.ListModules_CellClick(1);
    ASSERT_EQ(host.previews.size(), 1U);
    // Refers to an element of the vector, so it must not be used after the next click, which adds
    // a picture and may move the elements.
    const QImage& shown = host.previews[0];
    EXPECT_EQ(shown.size(), QSize(112, 112));
    EXPECT_EQ(shown.pixelColor(111, 0), QColor(Qt::red));
    // Row 60 lies below the 50 rows of the picture, where the square is filled with white.
    EXPECT_EQ(shown.pixelColor(0, 60), QColor(Qt::white));
    EXPECT_EQ(status.current, QString());

    browser.ListModules_CellClick(0);
    ASSERT_EQ(host.previews.size(), 2U);
    EXPECT_TRUE(host.previews[1].isNull());
    EXPECT_EQ(status.current, QStringLiteral("No preview"));
    EXPECT_EQ(browser.Selection, 0);

    // With previews off not even a null picture is sent, so the count below stays at 2.
    Variables::VoirAppercu = false;
    browser.ListModules_CellClick(1);
    EXPECT_EQ(browser.Selection, 1) << "with previews off a click only selects";
    EXPECT_EQ(host.previews.size(), 2U);
}

struct PreviewPlace {
    int32_t left;
    int32_t width; // of the browser
    int32_t previewWidth;
    int32_t previewLeft;
};

// Beside the browser as wide as each is, whatever the font made of them.
TEST(BrowserPreview, GoesBesideTheBrowserOnTheSideWithRoom)
{
    // The left edge decides the side: on a screen 1024 wide, 511 goes right and 512 goes left. To
    // the right the preview starts 2 pixels after the browser, 511 + 173 + 2 = 686. To the left it
    // ends just short of it, 512 - 119 - 1 = 392.
    for (const PreviewPlace place : { PreviewPlace { 0, 173, 119, 175 }, PreviewPlace { 511, 173, 119, 686 },
             PreviewPlace { 512, 173, 119, 392 }, PreviewPlace { 900, 173, 119, 780 },
             PreviewPlace { 0, 260, 231, 262 }, PreviewPlace { 900, 260, 231, 668 } })
        EXPECT_EQ(NavigateurModel::leftOfPreview(place.left, 1024, place.width, place.previewWidth), place.previewLeft)
            << place.left;
}

// One layout of windows and the corner expected for the preview; no value means that no clear
// place exists. The name becomes part of the test's name, so it must be unique and free of spaces.
struct ClearPlace {
    const char* name;
    std::vector<QRect> taken; // the browser's frame first
    std::optional<QPoint> corner;
};

class BrowserPreviewPlace : public ::testing::TestWithParam<ClearPlace> { };

// A preview frame of 239 x 255 on a 1280 x 1024 screen, with a browser in
// the left column under a tool palette along the top.
TEST_P(BrowserPreviewPlace, IsTheNearestPlaceClearOfTheWindowsShown)
{
    const ClearPlace& c = GetParam();
    const QRect screen(0, 0, 1280, 1024);
    // The browser's frame is passed twice, as the window to stay near and as one to keep clear of,
    // so the list must not be empty.
    EXPECT_EQ(NavigateurModel::placePreview(c.taken.front(), QSize(239, 255), c.taken, screen), c.corner);
}

// Its bottom edge is at 515 + 120 = 635, which is where a preview placed under it begins.
const QRect BrowserFrame(0, 515, 181, 120);
const QRect ToolsFrame(0, 0, 1280, 60);

// Alone, the preview goes under the browser. A document window starting at x 173 blocks that
// place, as the preview is 239 wide, so it goes beyond the window at 173 + 635 = 808, level with
// the browser's top. A window starting at x 240 leaves columns 0 to 239, just enough to go under
// the browser again. In the last case only a strip 181 wide is free, too narrow for the preview.
INSTANTIATE_TEST_SUITE_P(NavigateurModel, BrowserPreviewPlace,
    ::testing::Values(ClearPlace { "alone", { BrowserFrame, ToolsFrame }, QPoint(0, 635) },
        ClearPlace {
            "beyond_a_document_window", { BrowserFrame, ToolsFrame, QRect(173, 100, 635, 900) }, QPoint(808, 515) },
        ClearPlace { "under_the_browser_when_a_window_covers_the_rest",
            { BrowserFrame, ToolsFrame, QRect(240, 60, 1040, 964) }, QPoint(0, 635) },
        ClearPlace { "no_room", { BrowserFrame, QRect(181, 0, 1099, 1024), QRect(0, 0, 181, 515) }, std::nullopt }),
    [](const ::testing::TestParamInfo<ClearPlace>& info) { return std::string(info.param.name); });

TEST_F(Browser, CommandsWithoutSelectedRowDoNothing)
{
    Class_Document document;
    // A document is shown so that the missing row is the only thing that can hold the commands
    // back.
    state.showDocument(&document);
    NavigateurModel browser(host);
    browser.Event_Open();
    ASSERT_EQ(browser.Selection, -1);
    browser.Placer();
    browser.Ouvrir();
    browser.Poubelle_Sup_Action();
    EXPECT_TRUE(host.placed.isEmpty());
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(browser.Modules.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(state.core.data.trashed(QStringLiteral("C1.OND"))));

    // The list has two rows, so 5 is past its end and must leave the selection at -1.
    browser.ListModules_CellClick(5);
    EXPECT_EQ(browser.Selection, -1) << "a row past the list selects nothing";
    EXPECT_EQ(reported(), "");
}

// A failed open reports itself, with the file and the reason: the browser
// adds no report that would hide it.
TEST_F(Browser, PlaceNeedsADocumentAndOpenLeavesTheReportToTheOpen)
{
    NavigateurModel browser(host);
    browser.Event_Open();
    browser.ListModules_CellClick(1);
    const QString path = library + QStringLiteral("Capacitors/C2.OND");

    browser.Placer();
    EXPECT_TRUE(host.placed.isEmpty()) << "no document open";
    Class_Document document;
    // Row and browser are the same as for the refused call above; only the document is new, so it
    // alone decides whether the component is placed.
    state.showDocument(&document);
    browser.Placer();
    EXPECT_EQ(host.placed, QStringList { path });

    browser.Ouvrir();
    EXPECT_EQ(reported(), "");
    host.openSucceeds = false;
    browser.Ouvrir();
    // Both attempts reached the host, the one that worked and the one that failed.
    EXPECT_EQ(host.opened, (QStringList { path, path }));
    EXPECT_EQ(reported(), "");
}

TEST_F(Browser, TrashMovesTheSelectedFileOnlyWhenItIsARegularFile)
{
    NavigateurModel browser(host);
    browser.Event_Open();
    browser.ListModules_CellClick(0);
    browser.Poubelle_Sup_Action();
    EXPECT_TRUE(QFileInfo::exists(state.core.data.trashed(QStringLiteral("C1.OND"))));
    EXPECT_FALSE(QFileInfo::exists(library + QStringLiteral("Capacitors/C1.OND")));
    EXPECT_EQ(browser.Modules, QStringList { "C2.OND" });
    // The selection is dropped with the row, so a second press does not trash the component that
    // moved into its place.
    EXPECT_EQ(browser.Selection, -1);

    // The row's file was replaced by a folder since the list was read.
    browser.ListModules_CellClick(0);
    const QString row = library + QStringLiteral("Capacitors/C2.OND");
    // The list still shows C2 while its path is now a folder with content. The type is checked
    // when the command runs, so the folder stays and no report appears.
    QFile::remove(row);
    QDir().mkpath(row + QStringLiteral("/inside"));
    browser.Poubelle_Sup_Action();
    EXPECT_TRUE(QFileInfo::exists(row + QStringLiteral("/inside")));
    EXPECT_EQ(reported(), "");
}

struct NewCategory {
    const char* answer;
    const char* report; // "" for none
    bool created;
};

TEST_F(Browser, NewCategoryMustBeAPlainNewChildName)
{
    // An empty answer creates nothing and reports nothing. Names that are or contain path parts,
    // or hold control characters, are refused, so a new folder can only lie directly in the
    // library. Existing names are compared without regard to case, and a plain file such as
    // "readme.txt" takes a name just as a folder does.
    const std::vector<NewCategory> cases {
        { "", "", false },
        { "Diodes", "", true },
        { "../Escaped", "2 : This folder name is not allowed.\n", false },
        { "..", "2 : This folder name is not allowed.\n", false },
        { ".", "2 : This folder name is not allowed.\n", false },
        { "a/b", "2 : This folder name is not allowed.\n", false },
        { "tab\there", "2 : This folder name is not allowed.\n", false },
        { "line\nend", "2 : This folder name is not allowed.\n", false },
        { "Resistors", "2 : This folder\u00A0already exists\u00A0!\n", false },
        { "resistors", "2 : This folder\u00A0already exists\u00A0!\n", false },
        { "readme.txt", "2 : This folder\u00A0already exists\u00A0!\n", false },
    };
    NavigateurModel browser(host);
    browser.Event_Open();
    for (const NewCategory& c : cases) {
        SCOPED_TRACE(c.answer);
        state.errors.shown.clear();
        // Moves away from the first category, so that the 0 expected after the command shows a
        // real return to it.
        browser.ListeDossiers_Action(1);
        host.answer = QString::fromUtf8(c.answer);
        browser.NouveauModule_Sup_Action();
        EXPECT_EQ(reported(), c.report);
        EXPECT_EQ(browser.DossierChoisi, 0) << "the pop-up shows its first category again";
        if (c.created) {
            EXPECT_TRUE(Files::isFolder(library + QString::fromUtf8(c.answer)));
        }
    }
    // One folder more than at the start: "Diodes" is the only accepted name and takes its place in
    // name order.
    EXPECT_EQ(browser.Dossiers, (QStringList { "Capacitors", "Diodes", "Resistors" }));
    EXPECT_FALSE(QFileInfo::exists(state.core.data.path() + QStringLiteral("Escaped")));
    EXPECT_FALSE(QFileInfo::exists(library + QStringLiteral("a")));
    EXPECT_EQ(host.asked.first(), QStringLiteral("Name of the new folder\u00A0:|New folder"));
}

TEST_F(Browser, FailedCategoryCreationIsReported)
{
    NavigateurModel browser(host);
    browser.Event_Open();
    // The library vanishes while the browser is open, so creating a folder inside it fails.
    QDir(library).removeRecursively();
    host.answer = QStringLiteral("Diodes");
    browser.NouveauModule_Sup_Action();
    // Two reports in order: first the failed creation with its full path, then the missing
    // library, found when the categories are read again.
    EXPECT_EQ(reported(),
        "2 : This folder cannot be created : " + library.toStdString()
            + "Diodes\n"
              "2 : Library folder not found. Please choose or create one.\n");
}

TEST_F(Browser, SaveAsComponentWritesIntoTheShownCategoryOrGivesThePathBack)
{
    FakeSaveDialog dialog;
    Class_Document document;
    // The document has a file of its own, so a path changed for the save and not given back would
    // show.
    document.CheminFichier = state.core.data.path() + QStringLiteral("board.OND");
    document.SetName(QStringLiteral("board.OND"));
    state.showDocument(&document);
    NavigateurModel browser(host);
    browser.Event_Open();
    browser.ListeDossiers_Action(1);
    const QString category = library + QStringLiteral("Resistors/");

    // The dialog's answer is still empty, which counts as cancelled: it was asked for the shown
    // category, and the document keeps its path and name.
    browser.SauverModule_Sup_Action();
    EXPECT_EQ(dialog.calls, QStringList { "Add a component in the library…|" + category + "|New component" });
    EXPECT_EQ(document.CheminFichier, state.core.data.path() + QStringLiteral("board.OND"));
    EXPECT_EQ(document.NomDocument, QStringLiteral("board.OND"));

    // Given without an ending; the model adds ".OND" to the path and to the document's name.
    dialog.answer = category + QStringLiteral("R-2512");
    browser.SauverModule_Sup_Action();
    EXPECT_EQ(document.CheminFichier, category + QStringLiteral("R-2512.OND"));
    EXPECT_EQ(document.NomDocument, QStringLiteral("R-2512.OND"));
    // The list is read again after the save, so the new component appears without choosing the
    // category anew.
    EXPECT_EQ(browser.Modules, (QStringList { "R-0805.OND", "R-1206.ond", "R-2512.OND" }));
    EXPECT_EQ(reported(), "");
}

} // namespace
