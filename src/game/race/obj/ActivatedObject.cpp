/*
 * Lends a pooled coin to one place in the level while that place is active. Collection disables
 * further loans until a reset.
 */
#include "game/race/obj/ActivatedObject.h"

#include "engine/app/Log.h"
#include "game/race/obj/CoinObject.h"

void ActivatedObject::create(const CoinRecord& obj, Pool& coins) {
    params = obj;
    pool = &coins;
    enabled = true;
}

void ActivatedObject::activate() {
    // A repeated call must not take a second coin.
    if (!enabled || object) return;
    if (pool->empty()) {
        Log::warn("ActivatedObject::activate>>NOT ENOUGH OBJECTS IN POOL");
        return;
    }
    object = std::move(pool->back());
    pool->pop_back();
    object->activate(params, false, {this, &ActivatedObject::useCallback});
}

void ActivatedObject::deactivate() {
    if (!object) return;
    object->deactivate();
    // The exchange also empties the slot, which permits the next loan.
    pool->push_back(std::exchange(object, nullptr));
}

void ActivatedObject::dispose() {
    enabled = false;
    pool = nullptr;
    object = nullptr;
}
