#pragma once

#include <memory>

// Frees what it is handed on a thread of its own, in the order handed, so
// that dropping a structure of many small blocks (the net tables of a big
// board) costs its owner nothing. What it frees must refer to nothing that
// another thread still uses.
namespace BackgroundDisposal {

// Takes the last owner of the garbage; frees it here once the thread has
// ended, at the end of the program.
void dispose(std::shared_ptr<void> garbage);

// Returns once everything handed so far is freed.
void drain();

} // namespace BackgroundDisposal
