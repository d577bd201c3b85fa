/*
 * Defines the C allocation functions anew: each adds one to a count kept per thread and passes the
 * request on to glibc's own __libc_ functions. As the blocks still come from glibc's heap, its
 * free() needs no replacement.
 */
#include "bench/HeapCount.h"

#include <cerrno>
#include <cstddef>

namespace {
thread_local long count = 0;
}

long allocationCount() { return count; }

// The sanitizers bring a heap of their own; under them nothing is counted.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++count;
    return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) noexcept {
    ++count;
    return __libc_calloc(items, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // Counts as one request even if the block stays where it is.
    ++count;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++count;
    return __libc_memalign(alignment, size);
}

// Adds nothing itself, because aligned_alloc already counts the block.
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    *block = aligned_alloc(alignment, size);
    return *block ? 0 : ENOMEM;
}
}
#endif
