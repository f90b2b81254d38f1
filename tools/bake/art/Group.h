#pragma once

#include "bake/Job.h"
#include "bake/art/Sheet.h"

namespace bake {

/// All that goes into one folder of the application's art.
struct Group {
    std::string name;
    std::vector<Element> sprites;
    std::vector<Element> pictures;
    std::vector<Element> layouts;
    std::vector<Element> cars;
    std::vector<Element> armatures;

    /// The atlas of the sprites and cars, and the records.
    std::vector<Output> bakeAtlasAndRecords() const;
    std::vector<Output> bakePicture(const Element& picture) const;
};

}  // namespace bake
