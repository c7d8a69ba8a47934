/*
 * Checks the shared menu definition against a written-out table, then the actions and menu bars
 * built from it. Menu::shared() outlives each test and its actions are common to all bars, so what
 * a test changes there must be put back. Entries are reached by name, run through trigger or a
 * real key press, and judged by the documents opened, the messages shown or the log.
 * EnableMenuItems is the step that sets the enabled states and refills the lists of recent and
 * open documents, so the tests call it after changing the data and before reading a menu.
 */
#include "AppTestState.h"
#include "QtPrinters.h"

#include "app/MenuShortcut.h"
#include "app/WindowMenuHandlers.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// One line per entry: depth, name, kind, text, shortcut, auto-enable.
struct Row {
    // 0 is a menu of the bar, 1 an entry in it and 2 an entry of a submenu.
    int depth;
    const char* name;
    const char* kind;
    // Held as UTF-8, like the result of toStdString, so characters such as "…" and "°" compare
    // byte for byte.
    const char* text;
    const char* shortcut;
    // Also the enabled state that EnableMenuItems must leave on the entry when no window is
    // current.
    bool autoEnable;
};

// The rows follow the order of the menus, each parent directly before its children: FichierAnciens
// at depth 2 belongs to FichierOuvrirancien above it, and the next row at depth 1 leaves that
// submenu. Three tests read this table, for the tree, the shortcuts and the enabled states. Names
// and texts must match the definition letter for letter, odd spellings included, and separators
// need their names too because they are looked up like the others.
const std::vector<Row> expectedTree {
    { 0, "MenuFichier", "translated", "File", "", false },
    { 1, "FichierNouveau", "translated", "New", "Cmd+N", true },
    { 1, "FichierOuvrir", "translated", "Open…", "Cmd+O", true },
    { 1, "FichierOuvrirancien", "translated", "Open recent", "", true },
    { 2, "FichierAnciens", "list", " -", "", true },
    { 1, "UntitledMenu13", "separator", "-", "", false },
    { 1, "FichierFermer", "translated", "Close", "Cmd+W", false },
    { 1, "FichierEnregistrer", "translated", "Save", "Cmd+S", false },
    { 1, "FichierEnregistrerSous", "translated", "Save as…", "Cmd+Shift+S", false },
    { 1, "FichierFermeretEnregistrerTout", "translated", "Save and close all", "Cmd+Option+W", false },
    { 1, "FileSaveasPin", "translated", "Save as Pin…", "", true },
    { 1, "UntitledMenu12", "separator", "-", "", false },
    { 1, "FichierExporter", "translated", "Export…", "Cmd+Option+P", false },
    { 1, "FichierFormatdimpression", "translated", "Printer setting…", "Cmd+Shift+P", true },
    { 1, "FichierImprimer", "translated", "Print…", "Cmd+P", false },
    { 1, "UntitledMenu11", "separator", "-", "", false },
    { 1, "FichierQuitter", "quit", "Quit", "Cmd+Q", true },
    { 0, "MenuEdition", "translated", "Edit", "", false },
    { 1, "EditUndo", "translated", "Undo", "Cmd+Z", false },
    { 1, "UntitledMenu10", "separator", "-", "", false },
    { 1, "EditCut", "translated", "Cut", "Cmd+X", false },
    { 1, "EditCopy", "translated", "Copy", "Cmd+C", false },
    { 1, "EditPaste", "translated", "Paste", "Cmd+V", false },
    { 1, "EditerDupliquer", "translated", "Duplicate", "Cmd+D", false },
    { 1, "EditClear", "translated", "Clear", "Cmd+backspace", false },
    { 1, "UntitledMenu9", "separator", "-", "", false },
    { 1, "EditionToutSelectionner", "translated", "Select all the window", "Cmd+A", false },
    { 1, "AbsolumentToutSelectionner", "translated", "Select all the document", "Cmd+Option+A", false },
    { 1, "EditionDeselectionner", "translated", "Unselect", "Cmd+Shift+A", false },
    { 1, "EditionSelectionnerSpecial", "translated", "Special selection", "", true },
    { 2, "EditionInverser", "translated", "Reverse selection", "Cmd+Shift+Option+A", true },
    { 2, "Selectionncouchedetravail", "translated", "Select work layer", "Cmd+Control+A", false },
    { 2, "SelectionnerVisible", "translated", "Select visible layers", "Cmd+Shift+Control+A", false },
    { 1, "UntitledMenu8", "separator", "-", "", false },
    { 1, "EditionChercher", "translated", "Find…", "Cmd+F", true },
    { 1, "EditionPreferences", "preferences", "Preferences…", "Cmd+,", true },
    { 0, "MenuSelection", "translated", "Object", "", false },
    { 1, "ObjetProprietes", "translated", "Properties…", "Cmd+I", false },
    { 1, "UntitledMenu7", "separator", "-", "", false },
    { 1, "ObjetDeplacer", "translated", "Move by Vector", "Cmd+T", false },
    { 1, "ObjetRotation90", "translated", "Rotate 90°", "Cmd+R", false },
    { 1, "ObjetRotation270", "translated", "Rotate 270°", "Cmd+Shift+R", false },
    { 1, "ObjetRotation45", "translated", "Rotate 45°", "Cmd+Option+R", false },
    { 1, "ObjetRotationpara", "translated", "Customized rotation…", "", false },
    { 1, "UntitledMenu6", "separator", "-", "", false },
    { 1, "ObjetBiseauter", "translated", "Bevel", "Cmd+B", false },
    { 1, "ObjetNormaliser", "translated", "Normalize text angle", "", false },
    { 1, "UntitledMenu5", "separator", "-", "", false },
    { 1, "ObjetMiroirHoriz", "translated", "Horizontal miror", "Cmd+M", false },
    { 1, "objetMiroirVertical", "translated", "Vertical miror", "Cmd+Shift+M", false },
    { 1, "UntitledMenu4", "separator", "-", "", false },
    { 1, "ObjetAssembler", "translated", "Associate", "Cmd+G", false },
    { 1, "ObjetDesassembler", "translated", "Dissociate", "Cmd+Shift+G", false },
    { 0, "MenuDocument", "translated", "Document", "", false },
    { 1, "DocumentPurger", "translated", "Cleanse", "", false },
    { 1, "DocumentNumeroterLesTextes", "translated", "Number the components", "Cmd+J", false },
    { 1, "UntitledMenu3", "separator", "-", "", false },
    { 1, "DocumentGestionCouche", "translated", "Layer management…", "", false },
    { 1, "DocumentNouvelleFeuille", "translated", "New sheet", "Cmd+Shift+N", false },
    { 1, "DocumentSupprimerlafeuille", "translated", "Delete current sheet", "", false },
    { 1, "UntitledMenu2", "separator", "-", "", false },
    { 1, "DocumentTaille", "translated", "Document size…", "", false },
    { 1, "DocumentAppercu", "translated", "Create preview", "", false },
    { 1, "DocumentNomenclature", "translated", "Part List…", "", true },
    { 0, "FenetreMenu", "translated", "Window", "", true },
    { 1, "FenetreComposants", "translated", "New component library", "Cmd+L", true },
    { 1, "FoliotsLayers", "translated", "Foliots and Layers", "", true },
    { 1, "FenetreEpaisseurs", "translated", "Size Palette", "Cmd+E", true },
    { 1, "FenPalettepotentiels", "translated", "Potential Palette", "", true },
    { 1, "UntitledMenu1", "separator", "-", "", false },
    { 1, "FenMenuPleinEcran", "translated", "Full screen", "Cmd+Shift+1", true },
    { 1, "FenPleincranbis", "translated", "Full screen (bis)", "Cmd+Shift+2", true },
    { 1, "FenetreJuxtaposerlesfenetres", "translated", "juxtapose windows", "Cmd+Shift+3", true },
    { 1, "UntitledMenu0", "separator", "-", "", false },
    { 1, "FenetrePaletteDocumentOuvert", "translated", "Open Documents Palette", "Cmd+Shift+O", true },
    { 1, "FenetreMenuDoc", "translated", "Open Documents", "", true },
    { 2, "ItemDoc", "list", "Document", "", true },
    { 1, "WindowScriptWindows", "plain", "Script Windows…", "", true },
    { 0, "Help", "translated", "Help", "", true },
    { 1, "Help_table", "translated", "Table of content", "", true },
    { 1, "AppleApropos", "about", "About Ondes…", "", true },
};

std::string kindOf(const MenuEntry& entry)
{
    using Kind = MenuEntry::Kind;
    // This comes before the switch because an indexed entry has a kind as well, which would
    // otherwise hide that it is a list. FichierAnciens and ItemDoc are the two such rows.
    if (entry.indexed)
        return "list";
    switch (entry.kind) {
    case Kind::Translated:
        return "translated";
    case Kind::Plain:
        return "plain";
    case Kind::Separator:
        return "separator";
    case Kind::About:
        return "about";
    case Kind::Preferences:
        return "preferences";
    case Kind::Quit:
        return "quit";
    }
    // Reached only by a value outside the cases above. No row of the table uses "?", so such an
    // entry fails the comparison.
    return "?";
}

// Both the built tree and the table pass through here, so two lines differ only when their data
// does. The second entry gives: 1 FichierNouveau | translated | "New" | Cmd+N | auto. The quotes
// make the leading space of " -" visible in a failure.
std::string line(int depth, const std::string& name, const std::string& kind, const std::string& text,
    const std::string& shortcut, bool autoEnable)
{
    return std::to_string(depth) + " " + name + " | " + kind + " | \"" + text + "\" | " + shortcut + " | "
        + (autoEnable ? "auto" : "-");
}

// Writes the entry before its children and goes one level deeper for each submenu, which is the
// order of expectedTree. The lines are appended, so one vector collects all the menus.
void flatten(const MenuEntry& entry, int depth, std::vector<std::string>& lines)
{
    lines.push_back(line(depth, entry.name.toStdString(), kindOf(entry), entry.text.toStdString(),
        entry.shortcut.toStdString(), entry.autoEnable));
    for (const MenuEntry& child : entry.children)
        flatten(child, depth + 1, lines);
}

// The texts of a menu's entries, separators as "-".
QStringList textsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds a submenu through the object name of its own action, not through its displayed text.
// menuIndex counts the menus of the bar from 0, so File is 0 and Window is 4, and it must be
// within the bar. The menu found belongs to this bar and lives no longer than it. The result is
// null when no entry matches, so callers check it before use.
QMenu* subMenu(QMenuBar& bar, int menuIndex, const QString& holderName)
{
    QMenu* menu = bar.actions()[menuIndex]->menu();
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr && action->menu()->menuAction()->objectName() == holderName)
            return action->menu();
    }
    return nullptr;
}

class Menus : public ::testing::Test {
protected:
    // The shared menu keeps its clones and texts after a test. Without this, documents listed by
    // one test would still be in the menus of the next.
    ~Menus() override
    {
        Menu::shared().removeClones(QStringLiteral("FichierAnciens"));
        Menu::shared().removeClones(QStringLiteral("ItemDoc"));
        // The original action stays when its clones go, so its text has to be put back to the one
        // in the table.
        Menu::shared().action(QStringLiteral("FichierAnciens"))->setText(QStringLiteral(" -"));
    }

    AppTestState app;
};

} // namespace

TEST_F(Menus, TheTreeHoldsEveryEntryWithItsNameTextShortcutAndFlag)
{
    std::vector<std::string> built;
    for (const MenuEntry& menu : Menu::shared().definition())
        flatten(menu, 0, built);
    std::vector<std::string> expected;
    for (const Row& row : expectedTree)
        expected.push_back(line(row.depth, row.name, row.kind, row.text, row.shortcut, row.autoEnable));
    // Comparing whole vectors catches a missing, an added and a moved entry alike, and prints the
    // lines.
    EXPECT_EQ(built, expected);
    EXPECT_EQ(built.size(), 81u);
}

// Needs no application state, hence no fixture. On macOS Qt takes CTRL for the Command key and
// META for the Control key, so this mapping keeps the written keys there. The cases include a key
// given by a lower-case name, a comma as the key, and an empty notation, which gives an empty
// sequence.
TEST(MenuShortcuts, TheNotationMapsCommandToCtrlOptionToAltControlToMeta)
{
    const std::vector<std::pair<QString, QKeySequence>> cases {
        { "Cmd+N", QKeySequence(Qt::CTRL | Qt::Key_N) },
        { "Cmd+Shift+Option+A", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_A) },
        { "Cmd+Shift+Control+A", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::META | Qt::Key_A) },
        { "Cmd+backspace", QKeySequence(Qt::CTRL | Qt::Key_Backspace) },
        { "Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma) },
        { "Cmd+Shift+1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1) },
        { "", QKeySequence() },
    };
    for (const auto& [notation, sequence] : cases)
        EXPECT_EQ(MenuShortcut::fromNotation(notation), sequence) << notation.toStdString();
}

TEST_F(Menus, EachShortcutReachesOneEntryOnly)
{
    std::set<QString> seen;
    for (const Row& row : expectedTree) {
        const QAction* action = Menu::shared().action(QString::fromUtf8(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->shortcut(), MenuShortcut::fromNotation(QString::fromUtf8(row.shortcut))) << row.name;
        // Entries without a shortcut are passed over, since their empty sequences would collide in
        // the set.
        if (!action->shortcut().isEmpty()) {
            // second is false when the sequence is already in the set. Qt treats a shortcut shared
            // by two enabled actions as ambiguous and triggers neither.
            EXPECT_TRUE(seen.insert(action->shortcut().toString()).second) << row.name;
        }
    }
    // 42 of the 81 rows have a shortcut: 10 in File, 14 in Edit, 10 in Object, 2 in Document and 6
    // in Window.
    EXPECT_EQ(seen.size(), 42u);
}

TEST_F(Menus, EveryWindowBarSharesTheSameEntries)
{
    // Built without a parent, so the test owns both bars and the pointers delete them at its end.
    std::unique_ptr<QMenuBar> first(Menu::shared().buildMenuBar());
    std::unique_ptr<QMenuBar> second(Menu::shared().buildMenuBar());
    ASSERT_EQ(first->actions().size(), 6);
    // Each bar has menus of its own holding the same entries.
    for (int i = 0; i < 15; ++i) {
        QAction* entry = first->actions()[0]->menu()->actions()[i];
        // "Open recent", at index 2, is passed over: its action leads to a submenu, and each bar
        // has its own. The other entries must be the very same action in both bars.
        if (entry->menu() == nullptr) {
            EXPECT_EQ(entry, second->actions()[0]->menu()->actions()[i]) << i;
        }
    }
    EXPECT_EQ(textsOf(*first->actions()[0]->menu()),
        QStringList({ "New", "Open…", "Open recent", "-", "Close", "Save", "Save as…", "Save and close all",
            "Save as Pin…", "-", "Export…", "Printer setting…", "Print…", "-", "Quit" }));
    Menu::shared().action(QStringLiteral("FichierNouveau"))->setChecked(true);
    EXPECT_EQ(second->actions()[0]->menu()->actions()[0], Menu::shared().action(QStringLiteral("FichierNouveau")));
}

TEST_F(Menus, TheUpdateEnablesTheAutoEnabledEntriesAndTheApplicationsLists)
{
    Menu& menu = Menu::shared();
    // Both entries are first put in the state opposite to their flag, so the update has to switch
    // one off and the other on.
    menu.action(QStringLiteral("EditUndo"))->setEnabled(true);
    menu.action(QStringLiteral("FichierNouveau"))->setEnabled(false);
    menu.EnableMenuItems();
    for (const Row& row : expectedTree)
        EXPECT_EQ(menu.action(QString::fromUtf8(row.name))->isEnabled(), row.autoEnable) << row.name;
}

TEST_F(Menus, RecentDocumentsAreListedOldestFirstAndOpenByIndex)
{
    std::unique_ptr<QMenuBar> bar(Menu::shared().buildMenuBar());
    QMenu* recent = subMenu(*bar, 0, QStringLiteral("FichierOuvrirancien"));
    ASSERT_NE(recent, nullptr);
    Menu::shared().EnableMenuItems();
    // With no recent document, the original entry alone stands in the list with its placeholder
    // text.
    EXPECT_EQ(textsOf(*recent), QStringList({ " -" }));

    const QStringList paths { app.core.data.file(QStringLiteral("a.OND")), app.core.data.file(QStringLiteral("b.OND")),
        app.core.data.file(QStringLiteral("c.OND")) };
    // write takes a name inside the data folder, so the folder's path is cut off the front. The
    // content is a real empty document because one of these files is opened below.
    for (const QString& path : paths)
        app.core.data.write(path.mid(app.core.data.path().size()), AppTestState::emptyDocumentFile());
    Variables::AnciensDocs = paths;
    Menu::shared().EnableMenuItems();
    EXPECT_EQ(textsOf(*recent), QStringList({ "a.OND", "b.OND", "c.OND" }));
    // A second update with the same data must replace the list; one that appended would show six
    // entries.
    Menu::shared().EnableMenuItems();
    EXPECT_EQ(textsOf(*recent), QStringList({ "a.OND", "b.OND", "c.OND" }));
    // Index 1 is the second path, b.OND; a handler that ignored the index would open another file.
    recent->actions()[1]->trigger();
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "b.OND" }));
}

TEST_F(Menus, OpenDocumentsCarryTheirDigitAndTheCurrentOneIsChecked)
{
    std::unique_ptr<QMenuBar> bar(Menu::shared().buildMenuBar());
    QMenu* documents = subMenu(*bar, 4, QStringLiteral("FenetreMenuDoc"));
    ASSERT_NE(documents, nullptr);
    for (int i = 0; i < 10; ++i)
        App::NouveauDocument();
    // Creating documents changes which one is current, so the fourth is chosen explicitly before
    // the update.
    OpenDocuments::setCurrent(OpenDocuments::at(3));
    Menu::shared().EnableMenuItems();
    ASSERT_EQ(documents->actions().size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QAction* entry = documents->actions()[i];
        EXPECT_EQ(entry->text(), QStringLiteral("Untitled %1").arg(i));
        // Qt::Key_0 to Qt::Key_9 are consecutive, so adding i gives the digit: entry 3 answers
        // Ctrl+3.
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | (Qt::Key_0 + i)));
        EXPECT_EQ(entry->isChecked(), i == 3);
    }
    App::NouveauDocument();
    Menu::shared().EnableMenuItems();
    ASSERT_EQ(documents->actions().size(), 11);
    EXPECT_EQ(documents->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    // Entry 1 had Ctrl+1 while there were ten documents, so the update has to clear old shortcuts
    // as well as set new ones.
    EXPECT_TRUE(documents->actions()[1]->shortcut().isEmpty());
    documents->actions()[5]->trigger();
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(5));

    // Without a current document the list keeps what it showed.
    OpenDocuments::setCurrent(nullptr);
    App::KillDocument(0);
    Menu::shared().EnableMenuItems();
    // An update that refilled the list after the document went would change this number; the
    // eleven entries are those of the update before.
    EXPECT_EQ(documents->actions().size(), 11);
}

// A menu takes '&' for the mark of a shortcut key: a file named "R&D.OND"
// showed as "RD.OND", underlined D and answered Alt+D.
TEST_F(Menus, AFileNameHoldingAnAmpersandShowsAsItIsInTheRecentAndWindowMenus)
{
    std::unique_ptr<QMenuBar> bar(Menu::shared().buildMenuBar());
    QMenu* recent = subMenu(*bar, 0, QStringLiteral("FichierOuvrirancien"));
    QMenu* documents = subMenu(*bar, 4, QStringLiteral("FenetreMenuDoc"));
    ASSERT_NE(recent, nullptr);
    ASSERT_NE(documents, nullptr);
    // To show a literal ampersand the menu text needs two. "R&D.OND" becomes "R&&D.OND", and
    // "A&&B.OND" needs four in a row; left as it is, that name would show as "A&B.OND".
    const QStringList names { "R&D.OND", "&.OND", "A&&B.OND", "Q&A &B.OND" };
    QStringList paths;
    for (const QString& name : names) {
        app.core.data.write(name, AppTestState::emptyDocumentFile());
        paths << app.core.data.file(name);
    }
    Variables::AnciensDocs = paths;
    Menu::shared().EnableMenuItems();
    ASSERT_EQ(recent->actions().size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QAction* entry = recent->actions()[i];
        // iconText is the text with its mnemonic marks resolved, so it equals what the user reads.
        // The raw text would still hold the doubled ampersands.
        EXPECT_EQ(entry->iconText(), names[i]);
        EXPECT_TRUE(QKeySequence::mnemonic(entry->text()).isEmpty()) << names[i].toStdString();
    }

    // The entries open the stored paths, not their displayed texts, so the doubling must not reach
    // the file name. Index 3 is opened before index 0, and the documents are listed in that order.
    recent->actions()[3]->trigger();
    recent->actions()[0]->trigger();
    ASSERT_EQ(AppTestState::documentNames(), QStringList({ "Q&A &B.OND", "R&D.OND" }));
    Menu::shared().EnableMenuItems();
    ASSERT_EQ(documents->actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(documents->actions()[i]->iconText(), AppTestState::documentNames()[i]);
        EXPECT_TRUE(QKeySequence::mnemonic(documents->actions()[i]->text()).isEmpty()) << i;
    }
}

TEST_F(Menus, ApplicationEntriesRunTheirHandlersByNameIgnoringCase)
{
    Menu::shared().trigger(QStringLiteral("AppleApropos"), 0);
    Menu::shared().trigger(QStringLiteral("FenetreComposants"), 0);
    Menu::shared().trigger(QStringLiteral("WindowScriptWindows"), 0);
    // The log keeps the order of the calls, so this checks both that each name reaches its handler
    // and that none runs twice.
    EXPECT_EQ(app.log, QStringList({ "About", "ComponentBrowser", "ScriptWindow" }));
    Menu::shared().trigger(QStringLiteral("FenMenuPleinEcran"), 0);
    EXPECT_EQ(app.core.services.messages, QStringList({ "not yet implemented in V4!" }));
    Menu::shared().trigger(QStringLiteral("FichierNouveau"), 0);
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
}

// A window entry goes to the current window through the handler bound under
// its name, after the window's enabling pass; with no window it does nothing.
TEST_F(Menus, WindowEntriesGoToTheCurrentWindow)
{
    WindowMenuHandlers::installInto(Menu::shared());
    Class_Document document;
    // The window refers to the document, which is therefore declared first and destroyed last.
    Window_Document window(document);
    QStringList calls;
    // EditUndo is not enabled by the general update, as its flag in the table is false. This pass
    // is what makes it available once a window is current.
    WindowMenuHandlers::setEnabler(
        [](Window_Document&) { Menu::shared().action(QStringLiteral("EditUndo"))->setEnabled(true); });
    // Bound in lower case and triggered below as "EditUndo", which shows that case is ignored. The
    // handler holds references to locals of this test, so it must be unbound before they go.
    WindowMenuHandlers::bind(QStringLiteral("editundo"), [&](Window_Document& target) {
        calls << (&target == &window ? QStringLiteral("undo") : QStringLiteral("other"));
        return true;
    });
    Menu::shared().trigger(QStringLiteral("EditUndo"), 0);
    EXPECT_TRUE(calls.isEmpty());
    // With no current window the enabler does not run either, so the entry stays disabled.
    EXPECT_FALSE(Menu::shared().action(QStringLiteral("EditUndo"))->isEnabled());
    Variables::CurrentWindow = &window;
    Menu::shared().trigger(QStringLiteral("EditUndo"), 0);
    EXPECT_EQ(calls, QStringList({ "undo" }));
    // The pointer, the enabler and the handler are all shared state that outlives this test. They
    // are cleared while the window still exists, so that nothing later reaches a destroyed local.
    Variables::CurrentWindow = nullptr;
    WindowMenuHandlers::setEnabler({});
    WindowMenuHandlers::bind(QStringLiteral("EditUndo"), {});
}

// An entry left disabled by an earlier update is enabled again before its
// shortcut is looked up, so the key reaches its command.
TEST_F(Menus, AShortcutActsAfterTheMenuUpdate)
{
    QMainWindow window;
    window.setMenuBar(Menu::shared().buildMenuBar(&window));
    window.show();
    window.activateWindow();
    // Qt delivers a window's shortcuts only while that window is active, so the keys must wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Qt does not trigger a disabled action by its shortcut. The press below works only if the
    // entry is enabled again first.
    Menu::shared().action(QStringLiteral("FichierNouveau"))->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
    // An entry no update enables stays silent.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Menu::shared().action(QStringLiteral("EditUndo"))->isEnabled());
}
