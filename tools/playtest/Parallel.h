#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// Runs `work(0)` to `work(count - 1)`, each in a process of its own and `jobs` at a time, and
/// gives the `size` bytes that each wrote; none from one that threw or crashed.
std::vector<std::vector<std::byte>> bytesInParallel(int count, int jobs, std::size_t size,
                                                    const std::function<void(int, void*)>& work);

/// The same for functions that return plain data.
template <class Result>
std::vector<std::optional<Result>> inParallel(int count, int jobs,
                                              const std::function<Result(int)>& work) {
    static_assert(std::is_trivially_copyable_v<Result>);
    const auto write = [&](int index, void* memory) { new (memory) Result(work(index)); };
    std::vector<std::optional<Result>> results;
    for (const auto& bytes : bytesInParallel(count, jobs, sizeof(Result), write)) {
        auto& result = results.emplace_back();
        if (!bytes.empty()) std::memcpy(&result.emplace(), bytes.data(), sizeof(Result));
    }
    return results;
}

/// The same for one function.
template <class Result>
std::optional<Result> resultOfOwnProcess(const std::function<Result()>& work) {
    return inParallel<Result>(1, 1, [&](int) { return work(); }).front();
}
