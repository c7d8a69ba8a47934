// Linked into the program and its command-line tools, whose heap is
// mimalloc's (ondes_heap): it asks the system for its memory in huge pages
// where the system offers them. Each fresh 4 KiB page costs a page fault,
// and reading a big board touches tens of thousands of them; in 2 MiB pages
// the same read costs a few hundred.
//
// Set before main, once the main thread holds its first segment of the heap
// (32 MiB): mimalloc keeps that one, and each other thread's first, in small
// pages, and takes huge pages from a thread's second segment on. A small
// board's heap, and a thread that holds little, then take no 2 MiB page for
// a few KiB; a big board's heap beyond its first 32 MiB takes huge pages.

#include <mimalloc.h>

namespace {

const bool hugePages = [] {
    mi_option_enable(mi_option_large_os_pages);
    return true;
}();

} // namespace
