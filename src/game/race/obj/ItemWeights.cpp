/*
 * Turns a list of weights into shares that add up to 1, then draws an item by walking the running
 * sum of shares until it passes the random number.
 */
#include "game/race/obj/ItemWeights.h"

#include <algorithm>
#include <numeric>

#include "game/data/NumberList.h"

ItemWeights::ItemWeights(std::string_view text) {
    if (text.empty()) {
        probablies.fill(1);
    } else {
        const auto weights = parseNumberList(text);
        for (std::size_t id = 0; id < std::min(weights.size(), probablies.size()); ++id) {
            probablies[id] = std::max(weights[id].value_or(0), 0.0);
        }
    }
    const double sum = std::accumulate(probablies.begin(), probablies.end(), 0.0);
    if (sum == 0) return;
    for (double& weight : probablies) weight /= sum;
}

int ItemWeights::pick(double random, bool withoutShield) const {
    const double shield = probablies[ItemsData::SHIELD];
    const bool skipShield = withoutShield && shield < 1;
    // Shrinks the draw to the shares that remain: with a shield share of 0.25, a random 0.8
    // becomes 0.6 out of 0.75.
    const double drawn = random * (skipShield ? 1 - shield : 1);
    double sum = 0;
    for (int id = 0; id < ItemsData::COUNT; ++id) {
        if (skipShield && id == ItemsData::SHIELD) continue;
        sum += probablies[id];
        // The strict comparison keeps an item of share 0 from being drawn, even when the draw is
        // 0.
        if (sum > drawn) return id;
    }
    return ItemsData::BOLT;
}
