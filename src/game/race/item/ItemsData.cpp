/*
 * Asks the trap, bomb, missile and sheep pools for five items each ahead of a race, and clears the
 * same four afterwards. Bolt and shield have no pool here.
 */
#include "game/race/item/ItemsData.h"

#include "game/race/item/BombItem.h"
#include "game/race/item/MissileItem.h"
#include "game/race/item/SheepItem.h"
#include "game/race/item/TrapItem.h"

void ItemsData::fillItemPools() {
    constexpr int POOL_SIZE = 5;
    TrapItem::setupPool(POOL_SIZE);
    BombItem::setupPool(POOL_SIZE);
    MissileItem::setupPool(POOL_SIZE);
    SheepItem::setupPool(POOL_SIZE);
}

void ItemsData::clearItems() {
    TrapItem::clearAll();
    BombItem::clearAll();
    MissileItem::clearAll();
    SheepItem::clearAll();
}
