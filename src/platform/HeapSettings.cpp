#include "platform/HeapSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapSettings {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Up to 64 MB freed at the top of the heap stay for the next edit, and
    // blocks under 32 MB come from the heap rather than a mapping of their own.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

} // namespace HeapSettings
