#include "platform/BlockPool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

constexpr std::size_t Granule = 16;
constexpr std::size_t LargestPooled = 1024;
constexpr std::size_t SlabBytes = std::size_t { 2 } << 20;

struct FreeBlock {
    FreeBlock* next;
};

// A slab of SlabBytes aligned on its size, so that the system can back it
// with one huge page.
char* newSlab()
{
    void* mapped = mmap(nullptr, 2 * SlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + SlabBytes - 1) & ~(SlabBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + 2 * SlabBytes; end > aligned + SlabBytes)
        munmap(reinterpret_cast<void*>(aligned + SlabBytes), end - aligned - SlabBytes);
    auto* slab = reinterpret_cast<char*>(aligned);
    madvise(slab, SlabBytes, MADV_HUGEPAGE);
    return slab;
}

class Pool {
public:
    void* allocate(std::size_t size)
    {
        const std::size_t sizeClass = classOf(size);
        const std::lock_guard lock(mutex);
        inUse += (sizeClass + 1) * Granule;
        if (FreeBlock* block = freeBlocks[sizeClass]) {
            freeBlocks[sizeClass] = block->next;
            // The blocks freed by a document that went are cold: reading the
            // next one's link now spares the next allocation a wait on memory.
            __builtin_prefetch(block->next);
            return block;
        }
        const std::size_t bytes = (sizeClass + 1) * Granule;
        // What is left of the slab, less than one block, stays unused.
        if (next == nullptr || static_cast<std::size_t>(end - next) < bytes) {
            next = newSlab();
            end = next + SlabBytes;
        }
        void* block = next;
        next += bytes;
        return block;
    }

    void release(void* block, std::size_t size) noexcept
    {
        const std::size_t sizeClass = classOf(size);
        const std::lock_guard lock(mutex);
        inUse -= (sizeClass + 1) * Granule;
        freeBlocks[sizeClass] = new (block) FreeBlock { freeBlocks[sizeClass] };
    }

    std::size_t bytesInUse()
    {
        const std::lock_guard lock(mutex);
        return inUse;
    }

private:
    static std::size_t classOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

    std::mutex mutex;
    std::array<FreeBlock*, LargestPooled / Granule> freeBlocks {};
    char* next = nullptr;
    char* end = nullptr;
    std::size_t inUse = 0;
};

// The same count for the blocks of their own that the sanitizers take, so
// that what is in use can be followed there too.
std::atomic<std::size_t> unpooledInUse { 0 };

// Never destroyed: objects held by statics may be freed after every static is gone.
Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

} // namespace

namespace BlockPool {

void* allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled)
        return ::operator new(size);
    if (!pooled) {
        void* block = ::operator new(size);
        unpooledInUse += size;
        return block;
    }
    return pool().allocate(size);
}

void release(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(block);
        return;
    }
    if (!pooled) {
        ::operator delete(block);
        unpooledInUse -= size;
        return;
    }
    pool().release(block, size);
}

std::size_t bytesInUse()
{
    return pooled ? pool().bytesInUse() : unpooledInUse.load();
}

} // namespace BlockPool
