/*
 * Forwards script calls to an editing window, converting what a script can pass into what the
 * window takes: a Boolean becomes a View, an integer a ToolCode. Undo and the two properties go to
 * the window's document instead, which is fetched again at each call because there may be none.
 * The object holds only a reference to the window, so the window must outlive it.
 */
#include "ScriptDocument.h"

#include "core/View.h"
#include "document/Class_Document.h"
#include "window/Window_Document.h"
#include "window/tools/ToolCode.h"

namespace {

// CoteActif is the reverse mapping, so a script can pass its result straight back to the calls
// here that take a view.
View viewOf(bool schematic)
{
    return schematic ? View::Schematic : View::Board;
}

}

ScriptDocument::ScriptDocument(Window_Document& window)
    : window(window)
{
}

// A script names a tool by its number; one that names no tool runs the
// window's common first steps only, as any other unknown code does.
void ScriptDocument::Action_Preparer(int code)
{
    // The cast checks nothing: a number that matches no enumerator is still handed to the window.
    window.Action_Preparer(static_cast<ToolCode>(code));
}

void ScriptDocument::Deplacer(int x, int y)
{
    window.Deplacer_Pointeur(x, y);
}

void ScriptDocument::Action_suivante(int x, int y)
{
    // A script's click has no mouse movement before it, so the move is made here; without it the
    // window would get the click while its pointer was still at the previous position.
    Deplacer(x, y);
    window.Action_suivante(x, y);
}

void ScriptDocument::Action_Terminer()
{
    window.Action_Terminer();
}

void ScriptDocument::Action_Finir()
{
    window.Action_Finir();
}

void ScriptDocument::Action_Repeter()
{
    window.Action_Repeter();
}

void ScriptDocument::Action_Automatique(const QString& action)
{
    window.Action_Automatique(action);
}

bool ScriptDocument::CoteActif() const
{
    // Any active view other than the schematic reads as false.
    return window.CoteActif() == View::Schematic;
}

void ScriptDocument::Swap(bool schematic)
{
    window.Swap(viewOf(schematic));
}

bool ScriptDocument::Selectionner_XY(int x, int y, bool schematic)
{
    return window.Selectionner_XY(x, y, viewOf(schematic));
}

void ScriptDocument::Selectionner_Zone(bool schematic)
{
    window.Selectionner_Zone(viewOf(schematic));
}

void ScriptDocument::Selection_Translater(int dx, int dy, bool schematic)
{
    window.Selection_Translater(dx, dy, viewOf(schematic));
}

void ScriptDocument::Selection_Desselectionner()
{
    window.Selection_Desselectionner();
}

void ScriptDocument::Bouton_Effacer()
{
    window.Bouton_Effacer();
}

void ScriptDocument::Bouton_Dupliquer()
{
    window.Bouton_Dupliquer();
}

void ScriptDocument::Bouton_Rotation90()
{
    window.Bouton_Rotation90();
}

void ScriptDocument::Bouton_Rotation270()
{
    window.Bouton_Rotation270();
}

void ScriptDocument::Bouton_MiroirH()
{
    window.Bouton_MiroirH();
}

void ScriptDocument::Bouton_MiroirV()
{
    window.Bouton_MiroirV();
}

void ScriptDocument::Bouton_Associer()
{
    window.Bouton_Associer();
}

void ScriptDocument::Bouton_Dissocier()
{
    window.Bouton_Dissocier();
}

void ScriptDocument::Zoom_Total(bool schematic)
{
    window.Zoom_Total(viewOf(schematic));
}

void ScriptDocument::Zoom_Plus(bool schematic)
{
    window.Zoom_Plus(viewOf(schematic));
}

void ScriptDocument::Zoom_Moins(bool schematic)
{
    window.Zoom_Moins(viewOf(schematic));
}

void ScriptDocument::Scroll(int dx, int dy, bool schematic)
{
    // The window's Scroll takes a fourth argument that scripts cannot choose; it is passed as true
    // for each call.
    window.Scroll(dx, dy, viewOf(schematic), true);
}

// The snapshot the last change took, as Edit > Undo restores it.
void ScriptDocument::Annuler()
{
    // Without a document the call is silently ignored, so the script goes on.
    if (Class_Document* document = window.document())
        document->Annuler();
}

bool ScriptDocument::Modifie() const
{
    const Class_Document* document = window.document();
    // A window without a document counts as unmodified, so a script can read the property at any
    // time.
    return document != nullptr && document->Modifie();
}

int ScriptDocument::NmbOBJTot() const
{
    const Class_Document* document = window.document();
    // No document reads as zero objects, the same as an empty one.
    return document != nullptr ? document->NmbOBJTot() : 0;
}
