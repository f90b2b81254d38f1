#pragma once

/// How the program asks the C library for memory. Pictures, sounds and the graphics driver's copies
/// of textures come and go in blocks of megabytes with every screen. Left to itself, the library
/// raises the size from which it maps blocks of their own after each large one is freed, so the
/// next pictures land in the shared heap, where a small block above them keeps their pages resident
/// long after they are gone.
namespace Memory {

/// From now on, every block of LARGE_BLOCK bytes or more has pages of its own, which go back to
/// the system the moment it is freed, and threads share a few heaps. Calling it again does nothing
/// more.
void returnLargeBlocksAtOnce();

inline constexpr int LARGE_BLOCK = 256 * 1024;

/// The heaps that threads share at most.
inline constexpr int HEAPS = 2;

}  // namespace Memory
