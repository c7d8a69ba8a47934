#pragma once

#include <cstddef>
#include <functional>

// Long file, drawing, export and print loops call this once per element so
// the interface keeps painting. It runs pending events other than user input,
// at most every 50 ms. Loops that edit the model never call it: events run
// inside them could re-enter the model.
namespace EventLoop {

void yield();

// Model work queued to run once the event being handled is done (the
// background check, a window that edits the document): it starts only while
// no loop is inside yield, and waits, queued again, until the loop that
// yields has ended. Paint and the other events a yield runs go on meanwhile.
void queue(std::function<void()> work);

// Whether a loop is inside yield now: an event that would start model work
// (a window closing its document) queues it instead.
bool yielding();

// While one lives, yield runs no events: for work done inside Qt's own
// delivery of an event, where a window deleted by the events run (one closed
// before the event loop started) may still be in Qt's hands.
class HoldEvents {
public:
    HoldEvents();
    ~HoldEvents();
    HoldEvents(const HoldEvents&) = delete;
    HoldEvents& operator=(const HoldEvents&) = delete;
};

// Loops over many small objects (a redraw, an export) call yield once every
// this many: one object costs far less than reading the clock.
inline constexpr size_t ObjectsBetweenYields = 64;

} // namespace EventLoop
