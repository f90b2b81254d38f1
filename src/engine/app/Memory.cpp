#include "engine/app/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory::returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // Setting the threshold also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // Each heap of its own that a loading or drawing thread is given keeps what it once held.
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}
