/*
 * Holds the whole menu bar as data: six functions each return one top-level entry with its
 * children nested inside. Small helpers fill in the flags that go with each sort of entry. Menu's
 * constructor takes the result and builds its actions from it. Names are the keys by which
 * handlers, passes and lists find an entry, so renaming one here cuts it off from them.
 */
#include "app/MenuDefinition.h"

namespace MenuDefinition {

namespace {

using Kind = MenuEntry::Kind;

// The base of the other helpers; indexed and children keep MenuEntry's defaults until list, holder
// or title sets them.
MenuEntry entry(const char* name, Kind kind, const char* text, const char* shortcut, bool autoEnable)
{
    MenuEntry result;
    // The literals are read as UTF-8, which texts such as Open… and Rotate 90° need.
    result.name = QString::fromUtf8(name);
    result.kind = kind;
    result.text = QString::fromUtf8(text);
    result.shortcut = QString::fromUtf8(shortcut);
    result.autoEnable = autoEnable;
    return result;
}

// The Translated kind makes Menu::build create a MenuAvecTraduction, which the menu update
// translates.
MenuEntry command(const char* name, const char* text, const char* shortcut, bool autoEnable)
{
    return entry(name, Kind::Translated, text, shortcut, autoEnable);
}

// Each separator still needs a name of its own, since Menu files every entry by name. The text -
// stays in the definition: Menu::build makes the action without it.
MenuEntry separator(const char* name)
{
    return entry(name, Kind::Separator, "-", "", false);
}

// A list starts as this one entry, index 0, and indexed lets Menu::installClone add more.
// Kind::Plain keeps it out of the translation step.
MenuEntry list(const char* name, const char* text)
{
    MenuEntry result = entry(name, Kind::Plain, text, "", true);
    result.indexed = true;
    return result;
}

// A submenu inside a menu. Its own flag is on, whatever its children's flags are.
MenuEntry holder(const char* name, const char* text, std::vector<MenuEntry> children)
{
    MenuEntry result = command(name, text, "", true);
    result.children = std::move(children);
    return result;
}

// Like holder, but the caller chooses the enabled flag, which Menu::resetEnabling puts back at
// each update.
MenuEntry title(const char* name, const char* text, bool autoEnable, std::vector<MenuEntry> children)
{
    MenuEntry result = command(name, text, "", autoEnable);
    result.children = std::move(children);
    return result;
}

} // namespace

std::vector<MenuEntry> Menu()
{
    // The order here is the order in which the titles are added to the bar.
    return { Untitled1(), Untitled2(), Untitled3(), Untitled4(), Untitled5(), Untitled6() };
}

// Commands flagged false, such as Save, are off after each reset until a pass enables them; New
// and Open need no pass. FenetreApplication triggers FichierQuitter by name when it is closed, so
// that name has to stay the same in both places.
MenuEntry Untitled1()
{
    return title("MenuFichier", "File", false,
        {
            command("FichierNouveau", "New", "Cmd+N", true),
            command("FichierOuvrir", "Open…", "Cmd+O", true),
            holder("FichierOuvrirancien", "Open recent", { list("FichierAnciens", " -") }),
            separator("UntitledMenu13"),
            command("FichierFermer", "Close", "Cmd+W", false),
            command("FichierEnregistrer", "Save", "Cmd+S", false),
            command("FichierEnregistrerSous", "Save as…", "Cmd+Shift+S", false),
            command("FichierFermeretEnregistrerTout", "Save and close all", "Cmd+Option+W", false),
            command("FileSaveasPin", "Save as Pin…", "", true),
            separator("UntitledMenu12"),
            command("FichierExporter", "Export…", "Cmd+Option+P", false),
            command("FichierFormatdimpression", "Printer setting…", "Cmd+Shift+P", true),
            command("FichierImprimer", "Print…", "Cmd+P", false),
            separator("UntitledMenu11"),
            entry("FichierQuitter", Kind::Quit, "Quit", "Cmd+Q", true),
        });
}

// Reverse selection is flagged true while its neighbours in the submenu are false, so it is
// enabled without a pass and Select work layer waits for one.
MenuEntry Untitled2()
{
    return title("MenuEdition", "Edit", false,
        {
            command("EditUndo", "Undo", "Cmd+Z", false),
            separator("UntitledMenu10"),
            command("EditCut", "Cut", "Cmd+X", false),
            command("EditCopy", "Copy", "Cmd+C", false),
            command("EditPaste", "Paste", "Cmd+V", false),
            command("EditerDupliquer", "Duplicate", "Cmd+D", false),
            command("EditClear", "Clear", "Cmd+backspace", false),
            separator("UntitledMenu9"),
            command("EditionToutSelectionner", "Select all the window", "Cmd+A", false),
            command("AbsolumentToutSelectionner", "Select all the document", "Cmd+Option+A", false),
            command("EditionDeselectionner", "Unselect", "Cmd+Shift+A", false),
            holder("EditionSelectionnerSpecial", "Special selection",
                {
                    command("EditionInverser", "Reverse selection", "Cmd+Shift+Option+A", true),
                    command("Selectionncouchedetravail", "Select work layer", "Cmd+Control+A", false),
                    command("SelectionnerVisible", "Select visible layers", "Cmd+Shift+Control+A", false),
                }),
            separator("UntitledMenu8"),
            command("EditionChercher", "Find…", "Cmd+F", true),
            entry("EditionPreferences", Kind::Preferences, "Preferences…", "Cmd+,", true),
        });
}

// Every command here starts disabled and depends on a pass to enable it. objetMiroirVertical
// begins with a small letter and still matches ObjetMiroirVertical, because Menu folds case in its
// look-ups.
MenuEntry Untitled3()
{
    return title("MenuSelection", "Object", false,
        {
            command("ObjetProprietes", "Properties…", "Cmd+I", false),
            separator("UntitledMenu7"),
            command("ObjetDeplacer", "Move by Vector", "Cmd+T", false),
            command("ObjetRotation90", "Rotate 90°", "Cmd+R", false),
            command("ObjetRotation270", "Rotate 270°", "Cmd+Shift+R", false),
            command("ObjetRotation45", "Rotate 45°", "Cmd+Option+R", false),
            command("ObjetRotationpara", "Customized rotation…", "", false),
            separator("UntitledMenu6"),
            command("ObjetBiseauter", "Bevel", "Cmd+B", false),
            command("ObjetNormaliser", "Normalize text angle", "", false),
            separator("UntitledMenu5"),
            command("ObjetMiroirHoriz", "Horizontal miror", "Cmd+M", false),
            command("objetMiroirVertical", "Vertical miror", "Cmd+Shift+M", false),
            separator("UntitledMenu4"),
            command("ObjetAssembler", "Associate", "Cmd+G", false),
            command("ObjetDesassembler", "Dissociate", "Cmd+Shift+G", false),
        });
}

// Only the parts list starts enabled; the other commands wait for a pass.
MenuEntry Untitled4()
{
    return title("MenuDocument", "Document", false,
        {
            command("DocumentPurger", "Cleanse", "", false),
            command("DocumentNumeroterLesTextes", "Number the components", "Cmd+J", false),
            separator("UntitledMenu3"),
            command("DocumentGestionCouche", "Layer management…", "", false),
            command("DocumentNouvelleFeuille", "New sheet", "Cmd+Shift+N", false),
            command("DocumentSupprimerlafeuille", "Delete current sheet", "", false),
            separator("UntitledMenu2"),
            command("DocumentTaille", "Document size…", "", false),
            command("DocumentAppercu", "Create preview", "", false),
            command("DocumentNomenclature", "Part List…", "", true),
        });
}

// All commands here start enabled. ItemDoc has index 0 alone until installClone adds entries to
// its holder's menu.
MenuEntry Untitled5()
{
    return title("FenetreMenu", "Window", true,
        {
            command("FenetreComposants", "New component library", "Cmd+L", true),
            command("FoliotsLayers", "Foliots and Layers", "", true),
            command("FenetreEpaisseurs", "Size Palette", "Cmd+E", true),
            command("FenPalettepotentiels", "Potential Palette", "", true),
            separator("UntitledMenu1"),
            command("FenMenuPleinEcran", "Full screen", "Cmd+Shift+1", true),
            command("FenPleincranbis", "Full screen (bis)", "Cmd+Shift+2", true),
            command("FenetreJuxtaposerlesfenetres", "juxtapose windows", "Cmd+Shift+3", true),
            separator("UntitledMenu0"),
            command("FenetrePaletteDocumentOuvert", "Open Documents Palette", "Cmd+Shift+O", true),
            holder("FenetreMenuDoc", "Open Documents", { list("ItemDoc", "Document") }),
            entry("WindowScriptWindows", Kind::Plain, "Script Windows…", "", true),
        });
}

// AppleApropos has a kind other than Translated, so Menu::build gives it a plain action and the
// translation step passes over it.
MenuEntry Untitled6()
{
    return title("Help", "Help", true,
        {
            command("Help_table", "Table of content", "", true),
            entry("AppleApropos", Kind::About, "About Ondes…", "", true),
        });
}

} // namespace MenuDefinition
