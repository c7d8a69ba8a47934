// Linked into the program and its command-line tools, whose heap is
// mimalloc's (ondes_heap): it asks the system for its memory in huge pages
// where the system offers them. Each fresh 4 KiB page costs a page fault,
// and reading a big board touches tens of thousands of them; in 2 MiB pages
// the same read costs a few hundred. Set before main, so that the program's
// own allocations come from huge pages.

#include <mimalloc.h>
#include <sys/mman.h>

#include <cstdint>

namespace {

// mimalloc 2 holds a thread's memory in segments of 32 MiB aligned on their
// size, and commits a segment taken in small pages piece by piece. The main
// thread took one before this ran, and a read fills it first: it is opened
// whole and asked for huge pages like the later ones. Its pages cost nothing
// until they are touched.
void firstSegmentInHugePages()
{
    if (mi_version() / 100 != 2)
        return;
    constexpr std::uintptr_t SegmentBytes = std::uintptr_t { 32 } << 20;
    void* probe = mi_malloc(1);
    void* segment = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(probe) & ~(SegmentBytes - 1));
    mi_free(probe);
    if (mprotect(segment, SegmentBytes, PROT_READ | PROT_WRITE) == 0)
        madvise(segment, SegmentBytes, MADV_HUGEPAGE);
}

const bool hugePages = [] {
    mi_option_enable(mi_option_large_os_pages);
    firstSegmentInHugePages();
    return true;
}();

} // namespace
