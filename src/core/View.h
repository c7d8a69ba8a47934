#pragma once

// The two views of a document window: the schematic (the upper one) and the
// board.
enum class View { Schematic, Board };

constexpr View otherView(View view)
{
    return view == View::Schematic ? View::Board : View::Schematic;
}
