#include "game/race/obj/ItemWeights.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

double readWeight(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    double weight = 0;
    const char* const end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, weight).ptr == end;
    return whole && std::isfinite(weight) ? std::max(weight, 0.0) : 0;
}

}  // namespace

ItemWeights::ItemWeights(std::string_view text) {
    if (text.empty()) probablies.fill(1);
    for (std::size_t id = 0; id < probablies.size() && !text.empty(); ++id) {
        const std::string_view part = text.substr(0, text.find(','));
        probablies[id] = readWeight(part);
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    const double sum = std::accumulate(probablies.begin(), probablies.end(), 0.0);
    if (sum == 0) return;
    for (double& weight : probablies) weight /= sum;
}

int ItemWeights::pick(double random, bool withoutShield) const {
    const double shield = probablies[ItemsData::SHIELD];
    const bool skipShield = withoutShield && shield < 1;
    const double drawn = random * (skipShield ? 1 - shield : 1);
    double sum = 0;
    for (int id = 0; id < ItemsData::COUNT; ++id) {
        if (skipShield && id == ItemsData::SHIELD) continue;
        sum += probablies[id];
        if (sum > drawn) return id;
    }
    return ItemsData::BOLT;
}
