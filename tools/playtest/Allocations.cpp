#include "playtest/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long count = 0;
}

long allocationCount() {
    return count;
}

// The address sanitizer brings its own operators, whose checks are worth more than the count.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++count;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif
