/*
 * Slips itself in as the document's MyWindow on construction and puts the earlier pointer back on
 * destruction. In between, calls through MyWindow arrive here: the button reads as held, and the
 * rest go on to the earlier window or, when there was none, get a default answer or do nothing.
 * The document and the earlier window must outlive the helper, and helpers nested on one document
 * must end in reverse order.
 */
#pragma once

#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ViewState.h"
#include "ports/DocumentWindow.h"
#include "ports/Redraw.h"

// The pointer's button held down in the document's window for the helper's
// life, as during a drag; the window the document had answers the rest.
class ButtonDown final : public DocumentWindow {
public:
    explicit ButtonDown(Class_Document& document)
        : document(document)
        , previous(document.MyWindow)
    {
        // previous was read in the initialiser list, before this write; read afterwards it would
        // point here and each forwarded call would recurse without end.
        document.MyWindow = this;
    }
    ~ButtonDown() override { document.MyWindow = previous; }
    ButtonDown(const ButtonDown&) = delete;
    ButtonDown& operator=(const ButtonDown&) = delete;

    bool mouseButtonDown() const override { return true; }

    int32_t Get_PasGrille(View side) const override
    {
        return previous != nullptr ? previous->Get_PasGrille(side) : ViewState::defaultGridStep(side);
    }
    void activer_Document() override
    {
        if (previous != nullptr)
            previous->activer_Document();
    }
    void setTitle(const QString& title) override
    {
        if (previous != nullptr)
            previous->setTitle(title);
    }
    void setCanvasPage(View side, ClassPage* page) override
    {
        if (previous != nullptr)
            previous->setCanvasPage(side, page);
    }
    void Zoom_Total(View side) override
    {
        if (previous != nullptr)
            previous->Zoom_Total(side);
    }
    // With no earlier window, either side counts as visible.
    bool Onglet_Visible(View side) const override { return previous == nullptr || previous->Onglet_Visible(side); }
    void Dessiner(Redraws layers, View side) override
    {
        if (previous != nullptr)
            previous->Dessiner(layers, side);
    }
    void documentChanged(const DocumentChange& change) override
    {
        if (previous != nullptr)
            previous->documentChanged(change);
    }
    View CoteActif() const override { return previous == nullptr ? View::Schematic : previous->CoteActif(); }
    void ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side) override
    {
        if (previous != nullptr)
            previous->ActionImmediate(code, points, side);
    }

private:
    Class_Document& document;
    DocumentWindow* previous;
};
