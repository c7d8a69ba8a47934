#pragma once

#include "core/View.h"
#include "ports/Redraw.h"

#include <cstdint>

// What one edit of a document changed, and in which views. The document
// announces it once the edit is made; the window showing the document
// redraws the views it names, the palettes refresh what they show of it.
class DocumentChange {
public:
    enum Kind : uint8_t {
        None = 0,
        // Objects added, removed or changed, unselected ones among them.
        Objects = 1,
        // Only selected objects changed; they are drawn on the overlay alone.
        SelectedObjects = 2,
        // Which objects are selected.
        Selection = 4,
        // Net numbers, copper groups or the ratsnest.
        Nets = 8,
        // The sheet list, the current sheet or the board layers.
        SheetsAndLayers = 16,
        // A page frame or its origin, drawn in the background.
        Page = 32,
        // Which objects are highlighted (the snap target, texts found),
        // drawn with the other objects; nothing the file holds.
        Highlights = 64,
    };

    // Nothing that anyone shows (a print setup): announced to no one.
    constexpr DocumentChange() = default;
    constexpr DocumentChange(int kinds, View side)
        : kinds(static_cast<uint8_t>(kinds))
        , views(bit(side))
    {
    }
    // A change no view draws (a sheet's name): the palettes alone follow it.
    static constexpr DocumentChange notDrawn(int kinds)
    {
        DocumentChange change(kinds, View::Schematic);
        change.views = 0;
        return change;
    }
    static constexpr DocumentChange bothViews(int kinds)
    {
        DocumentChange change(kinds, View::Schematic);
        change.views |= bit(View::Board);
        return change;
    }

    constexpr bool has(Kind kind) const { return (kinds & kind) != 0; }
    constexpr bool shows(View side) const { return (views & bit(side)) != 0; }
    constexpr bool empty() const { return kinds == None; }
    constexpr bool operator==(const DocumentChange&) const = default;

    // An edit made inside another is announced with it.
    constexpr DocumentChange& operator|=(const DocumentChange& other)
    {
        kinds |= other.kinds;
        views |= other.views;
        return *this;
    }

    // The layers of a view the change touches, as a redraw asks for them:
    // the background holds the page, the objects layer the unselected
    // objects, their highlights and the ratsnest, the overlay the selection.
    Redraws layers(View side) const
    {
        if (!shows(side) || empty())
            return {};
        Redraws layers = Redraw::Temporary;
        if (has(Page) || has(SheetsAndLayers))
            layers |= Redraw::Background | Redraw::Document;
        if (has(Objects) || has(Selection) || has(Nets) || has(Highlights))
            layers |= Redraw::Document;
        return layers;
    }

private:
    static constexpr uint8_t bit(View side) { return side == View::Schematic ? 1 : 2; }

    uint8_t kinds = None;
    uint8_t views = 0;
};
