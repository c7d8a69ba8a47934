/*
 * Connects menu entries, known by their text names, to the window's handlers. One method works out
 * which names are enabled from the document, the selection and the active view; another holds the
 * table from name to handler. The handlers are thin: they act on MyDocument, arm a delayed action
 * that waits for clicks, or open something through a hook or PrefDocOpener. Those that dereference
 * MyDocument test it for null themselves and do not rely on the enabled list. The two lists share
 * nothing but the spelling of the names, so a renamed entry must change in both.
 */
#include "core/View.h"
#include "window/Window_Document.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "ports/PrefDocOpener.h"

#include <utility>

// Works by addition: it starts from a fixed list and appends a group for each condition that
// holds. With no document n stays 0, so the groups that need a selection drop out without a null
// test of their own. In the board view with two objects selected, for instance, the groups for n
// >= 1 and n >= 2, the properties entry and the board-only entries are all added.
QStringList Window_Document::Event_EnableMenuItems() const
{
    const int32_t n = MyDocument != nullptr ? MyDocument->NmbOBJSel() : 0;
    const bool schematic = CoteActif() == View::Schematic;
    QStringList names { QStringLiteral("FichierFermer"), QStringLiteral("FichierEnregistrerSous"),
        QStringLiteral("FichierExporter"), QStringLiteral("FichierImprimer"), QStringLiteral("EditUndo"),
        QStringLiteral("EditionToutSelectionner"), QStringLiteral("AbsolumentToutSelectionner"),
        QStringLiteral("EditionSelectionnerSpecial"), QStringLiteral("Selectionncouchedetravail"),
        QStringLiteral("DocumentPurger"), QStringLiteral("DocumentNumeroterLesTextes"),
        QStringLiteral("DocumentTaille"), QStringLiteral("DocumentAppercu") };
    // Appends a group whole or not at all. The condition is evaluated before the call, so one that
    // dereferences MyDocument must carry its own null test in front.
    const auto add = [&names](bool when, std::initializer_list<const char*> entries) {
        if (when)
            for (const char* entry : entries)
                names << QString::fromLatin1(entry);
    };
    add(MyDocument != nullptr && MyDocument->Modifie(), { "FichierEnregistrer" });
    add(Variables::Documents.size() >= 2, { "FichierFermeretEnregistrerTout" });
    add(MyDocument != nullptr && MyDocument->NmbOBJTot() == 1, { "FileSaveasPin" });
    add(!Variables::ObjetsCopier.empty(), { "EditPaste" });
    add(n >= 1,
        { "EditCut", "EditCopy", "EditerDupliquer", "EditClear", "EditionDeselectionner", "ObjetDeplacer",
            "ObjetRotation90", "ObjetRotation270", "ObjetMiroirHoriz", "objetMiroirVertical", "ObjetDesassembler" });
    add(n >= 2, { "ObjetAssembler" });
    // On the board the properties entry accepts several objects, on the schematic exactly one.
    // With n = 3 the test passes for the board and fails for the schematic; with n = 0 it fails in
    // both.
    add(n >= 1 && (!schematic || n == 1), { "ObjetProprietes" });
    add(n >= 1 && !schematic, { "ObjetRotation45", "ObjetRotationpara", "ObjetBiseauter", "ObjetNormaliser" });
    add(!schematic, { "SelectionnerVisible", "DocumentGestionCouche" });
    add(schematic, { "DocumentNouvelleFeuille", "DocumentSupprimerlafeuille" });
    return names;
}

// Gives the name-to-handler table by reference. A handler is stored as a pointer to member, so
// calling one takes a window as well, and the same table serves every window.
const std::vector<std::pair<QString, Window_Document::MenuCommand>>& Window_Document::CommandesMenu()
{
    using W = Window_Document;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. QString comparison heeds case by default: objetMiroirVertical keeps its small
    // first letter, as in Event_EnableMenuItems.
    static const std::vector<std::pair<QString, MenuCommand>> table {
        { QStringLiteral("FichierFermer"), &W::_FichierFermer_Action },
        { QStringLiteral("FichierEnregistrer"), &W::_FichierEnregistrer_Action },
        { QStringLiteral("FichierEnregistrerSous"), &W::_FichierEnregistrerSous_Action },
        { QStringLiteral("FileSaveasPin"), &W::_FileSaveasPin_Action },
        { QStringLiteral("EditUndo"), &W::_EditUndo_Action },
        { QStringLiteral("EditCut"), &W::_EditCut_Action },
        { QStringLiteral("EditCopy"), &W::_EditCopy_Action },
        { QStringLiteral("EditPaste"), &W::_EditPaste_Action },
        { QStringLiteral("EditerDupliquer"), &W::_EditerDupliquer_Action },
        { QStringLiteral("EditClear"), &W::_EditClear_Action },
        { QStringLiteral("EditionToutSelectionner"), &W::_EditionToutSelectionner_Action },
        { QStringLiteral("AbsolumentToutSelectionner"), &W::_AbsolumentToutSelectionner_Action },
        { QStringLiteral("EditionDeselectionner"), &W::_EditionDeselectionner_Action },
        { QStringLiteral("EditionInverser"), &W::_EditionInverser_Action },
        { QStringLiteral("Selectionncouchedetravail"), &W::_Selectionncouchedetravail_Action },
        { QStringLiteral("SelectionnerVisible"), &W::_SelectionnerVisible_Action },
        { QStringLiteral("ObjetProprietes"), &W::_ObjetProprietes_Action },
        { QStringLiteral("ObjetDeplacer"), &W::_ObjetDeplacer_Action },
        { QStringLiteral("ObjetRotation90"), &W::_ObjetRotation90_Action },
        { QStringLiteral("ObjetRotation270"), &W::_ObjetRotation270_Action },
        { QStringLiteral("ObjetRotation45"), &W::_ObjetRotation45_Action },
        { QStringLiteral("ObjetRotationpara"), &W::_ObjetRotationpara_Action },
        { QStringLiteral("ObjetBiseauter"), &W::_ObjetBiseauter_Action },
        { QStringLiteral("ObjetNormaliser"), &W::_ObjetNormaliser_Action },
        { QStringLiteral("ObjetMiroirHoriz"), &W::_ObjetMiroirHoriz_Action },
        { QStringLiteral("objetMiroirVertical"), &W::_objetMiroirVertical_Action },
        { QStringLiteral("ObjetAssembler"), &W::_ObjetAssembler_Action },
        { QStringLiteral("ObjetDesassembler"), &W::_ObjetDesassembler_Action },
        { QStringLiteral("DocumentPurger"), &W::_DocumentPurger_Action },
        { QStringLiteral("DocumentNumeroterLesTextes"), &W::_DocumentNumeroterLesTextes_Action },
        { QStringLiteral("DocumentGestionCouche"), &W::_DocumentGestionCouche_Action },
        { QStringLiteral("DocumentNouvelleFeuille"), &W::_DocumentNouvelleFeuille_Action },
        { QStringLiteral("DocumentSupprimerlafeuille"), &W::_DocumentSupprimerlafeuille_Action },
        { QStringLiteral("DocumentTaille"), &W::_DocumentTaille_Action },
        { QStringLiteral("DocumentAppercu"), &W::_DocumentAppercu_Action },
        { QStringLiteral("DocumentNomenclature"), &W::_DocumentNomenclature_Action },
    };
    return table;
}

// Needed after a change that can reach the view that is not active, such as clearing a selection
// that spans both.
void Window_Document::redrawBothViews(Redraws layers)
{
    Dessiner(layers, View::Schematic);
    Dessiner(layers, View::Board);
}

// Runs a change inside the document's own edit(), which is told what the change touches.
// MyDocument is dereferenced without a test, so callers check it first. Inside the lambda, edit is
// the parameter and not the document's method; it is captured by reference and so must be run
// before applyEdit returns.
void Window_Document::applyEdit(const DocumentChange& what, const std::function<void(Class_Document&)>& edit)
{
    MyDocument->edit([&] { edit(*MyDocument); }, what);
}

// --- File ---

// As the window's close box: the close request decides whether the document
// goes (the application asks about unsaved changes and forgets the document),
// and only then does the window close.
bool Window_Document::_FichierFermer_Action()
{
    if (!Event_CancelClose())
        Close();
    return false;
}

bool Window_Document::_FichierEnregistrer_Action()
{
    if (MyDocument != nullptr)
        MyDocument->Fichier_Enregistrer();
    return false;
}

// A saved document is no longer modified; a cancelled one keeps its flag.
bool Window_Document::_FichierEnregistrerSous_Action()
{
    if (MyDocument != nullptr)
        MyDocument->Fichier_Enregistrer(Class_Document::SaveTarget::ChosenFile);
    return false;
}

// The save dialog took the keyboard: the active view gets it back, so that
// the keys reach the window again.
bool Window_Document::_FileSaveasPin_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Enregistrer_Pastille();
    focusCanvas(CoteActif());
    return false;
}

// --- Edit ---

bool Window_Document::_EditUndo_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Annuler();
    return false;
}

bool Window_Document::_EditCut_Action()
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return false;
    // Copy comes before delete: once Selection_Supprimer has run, the selected objects are no
    // longer there to copy.
    Selection_Copier();
    MyDocument->Selection_Supprimer();
    return false;
}

bool Window_Document::_EditCopy_Action()
{
    Selection_Copier();
    return false;
}

bool Window_Document::_EditPaste_Action()
{
    Objets_Coller();
    return false;
}

bool Window_Document::_EditerDupliquer_Action()
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return false;
    MyDocument->Selection_Dupliquer();
    return false;
}

bool Window_Document::_EditClear_Action()
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return false;
    MyDocument->Selection_Supprimer();
    return false;
}

bool Window_Document::_EditionToutSelectionner_Action()
{
    if (MyDocument == nullptr)
        return false;
    // The call names no side: objects selected earlier in the other view must not stay in the new
    // selection.
    MyDocument->Selection_Desselectionner();
    // The two flags are schematic and board, and CoteActif() makes one of them true: from the
    // schematic view the call is (true, false).
    MyDocument->Selectionner_Tout(CoteActif() == View::Schematic, CoteActif() == View::Board);
    redrawBothViews(Redraw::Document | Redraw::Temporary);
    return false;
}

bool Window_Document::_AbsolumentToutSelectionner_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Desselectionner();
    // Both flags are true whatever the active view, which is the whole difference from
    // _EditionToutSelectionner_Action.
    MyDocument->Selectionner_Tout(true, true);
    redrawBothViews(Redraw::Document | Redraw::Temporary);
    return false;
}

// Unselect, Associate, Dissociate and Cleanse redraw as Select all does, so
// the views never show a selection that has gone.
bool Window_Document::_EditionDeselectionner_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Desselectionner();
    redrawBothViews(Redraw::Document | Redraw::Temporary);
    return false;
}

bool Window_Document::_EditionInverser_Action()
{
    if (MyDocument == nullptr)
        return false;
    // No deselection comes first here, unlike in the other selecting commands: inverting needs the
    // present selection as its input. It works on the active view alone, so one view is redrawn.
    MyDocument->Selectionner_Inverser(CoteActif());
    Dessiner(Redraw::Document | Redraw::Temporary, CoteActif());
    return false;
}

// -2: the current sheet, or the work layer in the board view.
bool Window_Document::_Selectionncouchedetravail_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Desselectionner();
    MyDocument->Selectionner_Couche(-2, false, CoteActif());
    Dessiner(Redraw::Document | Redraw::Temporary, CoteActif());
    return false;
}

bool Window_Document::_SelectionnerVisible_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Desselectionner();
    MyDocument->Selectionner_Couche(-1, true, CoteActif());
    Dessiner(Redraw::Document | Redraw::Temporary, CoteActif());
    return false;
}

// --- Object ---

bool Window_Document::_ObjetProprietes_Action()
{
    // Goes through the tool dispatcher and not straight to the document. Action_Preparer returns
    // early when there is no document, so no test is needed here.
    Action_Preparer(ToolCode::SelectionProperties);
    return false;
}

bool Window_Document::_ObjetDeplacer_Action()
{
    // Nothing moves yet: this arms an action that waits for clicks, and 2 is how many points it
    // needs, the start and the end of the displacement. The rotations and mirrors below pass 1,
    // for a centre or an axis.
    ActionRetardee_Preparer(
        DelayedAction::Move, 2, QStringLiteral("Click 2 points for a vectorial displacement."), CoteActif());
    return false;
}

bool Window_Document::_ObjetRotation90_Action()
{
    ActionRetardee_Preparer(DelayedAction::Rotate90, 1, QStringLiteral("Click on rotation center."), CoteActif());
    return false;
}

bool Window_Document::_ObjetRotation270_Action()
{
    ActionRetardee_Preparer(DelayedAction::Rotate270, 1, QStringLiteral("Click on rotation center."), CoteActif());
    return false;
}

bool Window_Document::_ObjetRotation45_Action()
{
    ActionRetardee_Preparer(DelayedAction::Rotate45, 1, QStringLiteral("Click on rotation center."), CoteActif());
    return false;
}

bool Window_Document::_ObjetRotationpara_Action()
{
    ActionRetardee_Preparer(DelayedAction::RotateByAngle, 1, QStringLiteral("Click on rotation center."), CoteActif());
    return false;
}

bool Window_Document::_ObjetBiseauter_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Biseauter();
    return false;
}

// Property 13 turns board texts of 180 degrees or more back by a half turn.
bool Window_Document::_ObjetNormaliser_Action()
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return false;
    // The change is declared as the selected objects of the board, matching the board texts that
    // property 13 acts on. An edit that touches more needs a wider declaration with it.
    applyEdit(DocumentChange(DocumentChange::SelectedObjects, View::Board),
        [](Class_Document& doc) { doc.Selection_ModifObjets(13, 0); });
    return false;
}

bool Window_Document::_ObjetMiroirHoriz_Action()
{
    ActionRetardee_Preparer(DelayedAction::MirrorHorizontal, 1,
        QStringLiteral("Click to define vertical axis of horizontal symmetry."), CoteActif());
    return false;
}

bool Window_Document::_objetMiroirVertical_Action()
{
    ActionRetardee_Preparer(DelayedAction::MirrorVertical, 1,
        QStringLiteral("Click to define vertical axis of vertical symmetry."), CoteActif());
    return false;
}

bool Window_Document::_ObjetAssembler_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Assembler();
    return false;
}

bool Window_Document::_ObjetDesassembler_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Selection_Dissocier();
    return false;
}

// --- Document ---

bool Window_Document::_DocumentPurger_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->Purger();
    return false;
}

bool Window_Document::_DocumentNumeroterLesTextes_Action()
{
    if (MyDocument == nullptr)
        return false;
    MethodesGlobales::Message(LANGAGE::Langue(QStringLiteral("The \"?\" will be replaced by new numeros"), WinName));
    MyDocument->NumeroterLesTextes();
    return false;
}

bool Window_Document::_DocumentGestionCouche_Action()
{
    PrefDocOpener::open(1);
    return false;
}

// The snapshot holds the sheet names: Undo takes the new sheet away.
bool Window_Document::_DocumentNouvelleFeuille_Action()
{
    if (MyDocument == nullptr)
        return false;
    // The number is read before the sheet is added. If lastSheetIndex() gives 2 at that point, the
    // untranslated name is "New sheet 2".
    const QString name
        = LANGAGE::Langue(QStringLiteral("New sheet "), WinName) + QString::number(MyDocument->lastSheetIndex());
    // Copied before the edit: afterwards ListeFeuilles holds the new name too, and Undo would find
    // nothing to take away.
    const QStringList sheets = MyDocument->ListeFeuilles;
    applyEdit(DocumentChange(DocumentChange::SheetsAndLayers, View::Schematic),
        [&name](Class_Document& doc) { doc.AjouterFeuille(name); });
    // Set after the edit because the edit is what takes the snapshot; an earlier assignment would
    // go to whatever DocSauve held before it.
    MyDocument->DocSauve->savedSheets = sheets;
    return false;
}

// Asked first. The deletion's own snapshot is taken with the sheet's objects
// still there; with the sheet names added, Undo brings the sheet back whole.
bool Window_Document::_DocumentSupprimerlafeuille_Action()
{
    // The last sheet cannot be deleted: with one name in the list the command ends before the
    // question.
    if (MyDocument == nullptr || MyDocument->ListeFeuilles.size() < 2)
        return false;
    const QString question = LANGAGE::Langue(QStringLiteral("Delete the current sheet and its objects ?"), WinName);
    // An unset hook counts as a yes, so the deletion then goes ahead without a question.
    if (ConfirmerHook && !ConfirmerHook(question))
        return false;
    const QStringList sheets = MyDocument->ListeFeuilles;
    MyDocument->SupprimerFeuille(MyDocument->FeuilleEnCours);
    MyDocument->DocSauve->savedSheets = sheets;
    return false;
}

bool Window_Document::_DocumentTaille_Action()
{
    PrefDocOpener::open(0);
    return false;
}

bool Window_Document::_DocumentAppercu_Action()
{
    if (MyDocument == nullptr)
        return false;
    MyDocument->CreerAppercu(true);
    // The preview is built first and opened only when it exists: a null Appercu or an unset hook
    // ends the command quietly.
    if (OuvrirAppercuHook && !MyDocument->Appercu.isNull())
        OuvrirAppercuHook(MyDocument->Appercu);
    return false;
}

bool Window_Document::_DocumentNomenclature_Action()
{
    if (OuvrirNomenclatureHook)
        OuvrirNomenclatureHook();
    return false;
}
