/*
 * Hands out numbered jobs to child processes and collects their bytes. The memory is mapped as
 * shared before the first fork, so the parent sees what a child writes; ordinary memory would be a
 * private copy. Each job writes to its own slot, so no locking is needed.
 */
#include "playtest/Parallel.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "game/gfx/data/GFXStorage.h"
#include "playtest/Player.h"

std::vector<std::vector<std::byte>> bytesInParallel(int count, int jobs, std::size_t size,
                                                    const std::function<void(int, void*)>& work) {
    // Both factors must be above 0, since mmap refuses an empty mapping.
    const std::size_t total = count * size;
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("Cannot share memory with a process");
    const auto unmap = [total](std::byte* memory) { munmap(memory, total); };
    const std::unique_ptr<std::byte, decltype(unmap)> shared(static_cast<std::byte*>(mapped),
                                                             unmap);
    const auto slot = [&](int index) { return shared.get() + index * size; };

    std::vector<std::vector<std::byte>> results(count);
    std::map<pid_t, int> running;
    // Starts children until `jobs` are running, then waits for one to end before starting the
    // next.
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < jobs) {
            const int index = next++;
            // A run that missed art has failed, though it wrote its result.
            running[startProcess([&] {
                work(index, slot(index));
                return GFXStorage::missing.empty() ? 0 : 1;
            })] = index;
            continue;
        }
        int status = 0;
        // `wait` returns whichever child ends first, so the caller must have no other children
        // running.
        const auto ended = running.extract(wait(&status));
        if (!ended) throw std::runtime_error("Lost track of a process");
        const int index = ended.mapped();
        // A failed job keeps its empty vector.
        if (status == 0) results[index].assign(slot(index), slot(index + 1));
    }
    return results;
}
