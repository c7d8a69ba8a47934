#pragma once

// The heap of a program that edits big boards: each edit frees and takes
// again megabytes (the copies kept for its Undo, the maps of the lists'
// places). Given back to the system at each free, they come back as fresh
// pages that the system zeroes at their first touch, a good part of an
// edit's time. Called once, first thing.
namespace HeapSettings {

void keepFreedMemory();

} // namespace HeapSettings
