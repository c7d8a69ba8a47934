#pragma once

// Long file, drawing, export and print loops call this once per element so
// the interface keeps painting. It runs pending events other than user input,
// at most every 50 ms. Loops that edit the model never call it: events run
// inside them could re-enter the model.
namespace EventLoop {

void yield();

} // namespace EventLoop
