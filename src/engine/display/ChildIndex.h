#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Rect.h"

/// Where the children of a container may paint, in strips across its x axis, so that a draw visits
/// only those near the view. A child is known by its place among the children; one that cannot say
/// where it paints, or spans much of the container, is visited always.
class ChildIndex {
public:
    /// `painted[i]` is where child i may paint, in the container's units.
    explicit ChildIndex(const std::vector<std::optional<Rect>>& painted);

    /// The child may paint elsewhere: `where` is asked again before the next search.
    void stale(int child) {
        if (entries[child].stale) return;
        entries[child].stale = true;
        staleOnes.push_back(child);
    }

    /// The children that may paint in the view, in their order. `where(i)` gives a stale child's
    /// new place.
    template <class Where>
    const std::vector<int>& near(const Rect& view, Where where) {
        for (const int child : staleOnes) {
            remove(child);
            place(child, where(child));
            entries[child].stale = false;
        }
        staleOnes.clear();
        return search(view);
    }

private:
    struct Entry {
        int first = 0, last = -1;  // strips; none for a child that is always visited
        bool always = false;
        bool stale = false;
        unsigned seen = 0;
    };

    int stripAt(double x) const;
    void place(int child, const std::optional<Rect>& painted);
    void remove(int child);
    const std::vector<int>& search(const Rect& view);

    double origin = 0, stripWidth = 1;
    std::vector<std::vector<int>> strips;
    std::vector<int> always;
    std::vector<Entry> entries;
    std::vector<int> staleOnes;
    std::vector<int> found;
    unsigned searches = 0;
};
