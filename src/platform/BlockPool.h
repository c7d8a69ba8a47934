#pragma once

#include <cstddef>

// Small blocks carved from large slabs that the system backs with huge
// pages where it can. A big board is hundreds of thousands of objects; read
// into a process just started, each page of the heap they fill costs a
// page fault, which took more time than the read itself. From slabs of
// 2 MiB the same objects cost a few hundred faults. Each block is freed on
// its own and kept for the next block of its size class; the slabs stay
// with the process. Any thread may allocate and free.
//
// Under AddressSanitizer every block is an allocation of its own, so that
// a use after free is still caught.
namespace BlockPool {

void* allocate(std::size_t size);
// size: what allocate was asked for the block.
void release(void* block, std::size_t size) noexcept;
// The bytes of the blocks the pool has handed out and not had back (under
// AddressSanitizer, those asked for).
std::size_t bytesInUse();

} // namespace BlockPool
