#pragma once

#include "core/View.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class ClassPage;
class Class_Document;

// What the tool engine asks of the window it runs in: the document, the
// views and the pointer. The engine draws nothing: its steps return what
// the window must show. The document window implements it.
class ToolWindow {
public:
    virtual ~ToolWindow() = default;

    // The document the tools edit, or nullptr once it has gone.
    virtual Class_Document* document() const = 0;

    // The view being worked in, and making a view the active one.
    virtual View CoteActif() const = 0;
    virtual void Swap(View side) = 0;
    // Whether a view is shown: a part meant for a hidden view is placed
    // there by itself.
    virtual bool Onglet_Visible(View side) const = 0;
    // Grid step of a view in micrometres.
    virtual int32_t Get_PasGrille(View side) const = 0;
    // The page frame a view shows; nullptr before the document gave one.
    virtual const ClassPage* pageShown(View side) const = 0;

    // The view under the pointer, and where the pointer is in it, document
    // micrometres, not snapped to the grid.
    virtual View hoveredView() const = 0;
    virtual QPoint pointerPosition() const = 0;
    // The snapped point the pending objects were last carried to: a key that
    // ends a tool acts there.
    virtual QPoint followedPoint() const = 0;
    // The pending objects of a new tool stand at (0, 0): the next pointer
    // move carries them the whole way to the pointer.
    virtual void resetFollowedPoint() = 0;
    // The hand tool: a press and drag scrolls the view instead of acting.
    virtual void setHandScroll(bool on) = 0;

    // Inserts again the component file inserted last; nothing when none was.
    virtual void insertLastComponent() = 0;
};
