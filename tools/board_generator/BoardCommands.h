#pragma once

#include "core/View.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// The editing commands a user gives on the generated board, each as the
// window's command runs it in the document (its undo snapshot, the edit and
// the nets it changes), on a fixed area: the components of columns 0 to 7
// and rows 0 to 7, with what joins them, in either view.
namespace BoardCommands {

// The area, in micrometres: left, right, top, bottom.
inline constexpr int32_t BoardArea[4] = { 15000, 137500, 15000, 95000 };
inline constexpr int32_t SchematicArea[4] = { 25000, 420000, 15000, 159500 };

// The layers of a new document the commands move objects to.
inline constexpr int32_t CopperTop = 2;
inline constexpr int32_t CopperBottom = 3;

// The rubber band over the area, from no selection.
void selectArea(Class_Document& doc, View side);
// The object alone selected.
void selectOnly(Class_Document& doc, ZeSuperObjet& object);
// The arrow key, steps times: the selection moves by steps grid steps.
void arrowKey(Class_Document& doc, View side, int32_t steps);

struct Command {
    std::string name;
    std::function<void(Class_Document&, View)> run;
};

// Duplicate, arrow key, a mouse drag of ten steps, rotate, mirror, delete,
// group, ungroup, another sheet or copper layer, new properties, purge and
// numbering. The document needs a second sheet for the sheet command.
const std::vector<Command>& all();

// The component of the given rank in the object list.
ZeSuperObjet& component(Class_Document& doc, size_t rank);
// A track drawn on the top copper from one point to another, as the track
// tool hands it over; the track, in the document.
ZeSuperObjet& drawTrack(Class_Document& doc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Every object of one document pasted into another, as the paste places them.
void pasteInto(Class_Document& target, const Class_Document& source);

// What a designer does between the commands, in turn from the board as the
// generator makes it: a symbol moved off its wires and the move undone, a
// track drawn over a ratsnest line and deleted, a component deleted and
// undone, a component's pads grown over their neighbours and undone, a
// sheet and a layer deleted, a whole check. The view is not used.
const std::vector<Command>& routingSteps();

} // namespace BoardCommands
