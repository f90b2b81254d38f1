/*
 * Hands out indices from an atomic counter to the calling thread and to workers, whose number over
 * all calls, nested ones too, is bounded by one shared count of free cores.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

namespace {

std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool takeCore() {
    if (--freeCores >= 0) return true;
    ++freeCores;
    return false;
}

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto workOnce = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        // A worker starts only while an index is left over for it: with a count of 4 and next at
        // 0, at most three start beside the caller.
        while (next + workers.size() + 1 < count && takeCore()) {
            workers.emplace_back([&] {
                while (workOnce()) {
                }
                ++freeCores;
            });
        }
    } while (workOnce());
    // Joins the workers, so that errors is complete before it is read.
    workers.clear();

    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace bake
