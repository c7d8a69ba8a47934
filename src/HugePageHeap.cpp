// Linked into the program and its command-line tools, whose heap is
// mimalloc's (ondes_heap): it asks the system for its memory in huge pages
// where the system offers them. Each fresh 4 KiB page costs a page fault,
// and reading a big board touches tens of thousands of them; in 2 MiB pages
// the same read costs a few hundred. Set before main, so that the program's
// own allocations come from huge pages.

#include <mimalloc.h>

namespace {

const bool hugePages = [] {
    mi_option_enable(mi_option_large_os_pages);
    // A thread's first segment would otherwise wait to be committed, in small
    // pages: the threads of a Gerber run or of a check fill theirs at once.
    mi_option_set(mi_option_eager_commit_delay, 0);
    return true;
}();

} // namespace
