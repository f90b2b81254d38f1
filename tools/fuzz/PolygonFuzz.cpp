// Outlines of any shape through triangulation and decomposition.

#include <bit>
#include <cstdlib>

#include "engine/geometry/Polygon.h"
#include "fuzz/Fuzzing.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const std::size_t maxCorners = input.byte() % 16;

    // Small whole numbers make repeated points, straight runs and touching edges likely; raw
    // doubles bring in the huge, the tiny and the non-finite.
    Polygon::Outline outline;
    const bool raw = mode & 1;
    while (!input.empty()) {
        if (raw) {
            std::uint64_t bits[2] = {};
            for (auto& part : bits) {
                for (int i = 0; i < 8; ++i) part = part << 8 | input.byte();
            }
            outline.push_back({std::bit_cast<double>(bits[0]), std::bit_cast<double>(bits[1])});
        } else {
            const int x = static_cast<std::int8_t>(input.byte());
            const int y = static_cast<std::int8_t>(input.byte());
            outline.push_back({x * 10.0, y * 10.0});
        }
    }

    const std::vector<int> triangles = Polygon::triangulate(outline);
    require(triangles.size() % 3 == 0);
    for (const int index : triangles) require(index >= 0 && index < std::ssize(outline));

    Polygon::isConvex(outline);
    for (const Polygon::Outline& piece : Polygon::decompose(outline, maxCorners)) {
        require(piece.size() >= 3 && piece.size() <= std::max<std::size_t>(maxCorners, 3));
        require(Polygon::isConvex(piece));
        require(Polygon::signedArea(piece) > 0);
    }
    return 0;
}
