#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Pieces of work shared among oneTBB's threads, the calling thread among
// them, so that walks over a big board wait on the memory at once.
namespace ParallelWork {

// Runs work(i, t) for every i below count on this many threads in all, this
// one included (t is the thread's number, this one's 0, for what each
// thread keeps to itself), and returns when every piece is done; rethrows
// what a piece threw. A thread that cannot start leaves its share to the
// others.
void forEach(size_t threads, size_t count, const std::function<void(size_t piece, size_t thread)>& work);

// The threads a big walk uses: one for each CPU the process may use.
size_t threads();

// Pieces of work apart from one another, run on this many threads in all.
using Pieces = std::vector<std::function<void()>>;
void run(size_t threads, const Pieces& pieces);

} // namespace ParallelWork
