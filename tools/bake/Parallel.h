#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on as many cores as are free; calls may nest. When
/// all are done, the exception of the lowest index that threw is thrown again.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
