/*
 * Sorts children into vertical strips by the x range they may paint, and answers a view with the
 * children of the strips it crosses. Origin and strip width are fixed at construction; later moves
 * only take a child out of its old strips and put it into new ones. The answer may hold children
 * that miss the view, as y is not looked at.
 */
#include "engine/display/ChildIndex.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NARROWEST_STRIP = 256;  // units of the container
constexpr int MOST_STRIPS = 1024;
constexpr int WIDEST_CHILD = 16;  // strips; wider children are visited always

bool finite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.right());
}

}  // namespace

ChildIndex::ChildIndex(const std::vector<std::optional<Rect>>& painted) : entries(painted.size()) {
    double left = INFINITY, right = -INFINITY;
    for (const auto& rect : painted) {
        if (!rect || !finite(*rect)) continue;
        left = std::min(left, rect->x);
        right = std::max(right, rect->right());
    }
    // With no finite rectangle there is still one strip, which stripAt needs.
    if (left > right) left = right = 0;
    origin = left;
    // A range of 1000 units gives 4 strips of 256; one of 512000 gives strips of 500.
    stripWidth = std::max(NARROWEST_STRIP, (right - left) / MOST_STRIPS);
    strips.resize(static_cast<std::size_t>((right - left) / stripWidth) + 1);
    for (std::size_t child = 0; child < painted.size(); ++child) {
        place(static_cast<int>(child), painted[child]);
    }
}

// Children and views beyond the ends are both clamped to the end strips, so a child that moves
// outside the first range is still found.
int ChildIndex::stripAt(double x) const {
    const double strip = std::floor((x - origin) / stripWidth);
    return static_cast<int>(std::clamp(strip, 0.0, static_cast<double>(strips.size() - 1)));
}

void ChildIndex::place(int child, const std::optional<Rect>& painted) {
    Entry& entry = entries[child];
    entry.always = !painted || !finite(*painted) || painted->width > WIDEST_CHILD * stripWidth;
    if (entry.always) {
        always.push_back(child);
        return;
    }
    entry.first = stripAt(painted->x);
    entry.last = stripAt(painted->right());
    for (int strip = entry.first; strip <= entry.last; ++strip) strips[strip].push_back(child);
}

// Must run before place overwrites the entry, which tells the lists that hold the child. The last
// element fills the gap, so lists lose their order and search sorts.
void ChildIndex::remove(int child) {
    const Entry& entry = entries[child];
    const auto drop = [child](std::vector<int>& list) {
        const auto at = std::ranges::find(list, child);
        *at = list.back();
        list.pop_back();
    };
    if (entry.always) return drop(always);
    for (int strip = entry.first; strip <= entry.last; ++strip) drop(strips[strip]);
}

const std::vector<int>& ChildIndex::search(const Rect& view) {
    ++searches;
    found.clear();
    const auto add = [this](int child) {
        // A child in several strips is added once, because its stamp equals this search's number.
        if (entries[child].seen == searches) return;
        entries[child].seen = searches;
        found.push_back(child);
    };
    for (const int child : always) add(child);
    if (finite(view)) {
        const int last = stripAt(view.right());
        for (int strip = stripAt(view.x); strip <= last; ++strip) {
            for (const int child : strips[strip]) add(child);
        }
    } else {
        for (std::size_t child = 0; child < entries.size(); ++child) add(static_cast<int>(child));
    }
    std::ranges::sort(found);
    return found;
}
