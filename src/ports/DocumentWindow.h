#pragma once

#include "core/View.h"
#include "ports/DelayedAction.h"
#include "ports/DocumentChange.h"
#include "ports/Redraw.h"

#include <QString>

#include <cstdint>
#include <vector>

class ClassPage;

// What the document and its objects ask of the document's editing window.
// The window implements it and clears the document's MyWindow when it goes.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // Grid step in micrometres of the schematic view or the board view.
    virtual int32_t Get_PasGrille(View side) const = 0;
    // Redraws the window and brings it to the front with the keyboard.
    virtual void activer_Document() = 0;

    // The window's title; the document's name.
    virtual void setTitle(const QString&) { }
    // The page frame the schematic canvas or the board canvas
    // draws; owned by the document, which hands the new one at every change.
    virtual void setCanvasPage(View, ClassPage*) { }
    // Fits the schematic view or the board view to its whole
    // page, scrolled to the origin, and redraws it.
    virtual void Zoom_Total(View) { }
    // Closes the window; the document is going.
    virtual void Close() { }

    // Whether the schematic view or the board view is shown:
    // connectivity of a hidden view is not computed.
    virtual bool Onglet_Visible(View) const { return true; }

    // Redraws the asked layers (grid background, objects, selection and tool
    // in progress) of the schematic canvas or the board canvas.
    virtual void Dessiner(Redraws, View) { }
    // An edit of the document is made, or a change of what it shows: the
    // views it names are redrawn, the layers it touches only. The window
    // merges what one user action announces into one redraw per view.
    virtual void documentChanged(const DocumentChange& change)
    {
        for (const View side : { View::Schematic, View::Board }) {
            if (const Redraws layers = change.layers(side); !!layers)
                Dessiner(layers, side);
        }
    }
    // The view being worked in.
    virtual View CoteActif() const { return View::Schematic; }
    // Whether the pointer's button is down in a view: the nets of a drag
    // wait for its release.
    virtual bool mouseButtonDown() const { return false; }

    // Performs a delayed action with its clicked points, [x, y] for one
    // click and [x1, y1, x2, y2] for two, in the view side the action was
    // armed in; the click-collecting object of the tool in progress calls it.
    virtual void ActionImmediate(DelayedAction, const std::vector<int32_t>&, View) { }
};
