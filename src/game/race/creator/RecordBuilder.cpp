/*
 * Turns records, one at a time, into objects of the race. `build` picks the `create` for the
 * record's type, which hands its object to the physics space, the view or the lists in RaceValues,
 * or notes a position for the cars. Build order matters, since a toggle looks for objects that are
 * already registered and later records overwrite some shared values. `finish` comes after the last
 * record.
 */
#include "game/race/creator/RecordBuilder.h"

#include "game/race/RaceValues.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/obj/BombObject.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/obj/CoinObject.h"
#include "game/race/obj/DestroyedObject.h"
#include "game/race/obj/ItemBoxObject.h"
#include "game/race/obj/OnceCollideObject.h"
#include "game/race/obj/Plank.h"
#include "game/race/obj/ShopObject.h"
#include "game/race/obj/TntObject.h"
#include "game/race/obj/Toggle.h"
#include "game/race/particles/ExplodeAnim.h"
#include "game/race/particles/TntParticles.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/view/RaceViewCurrent.h"

// A type added to LevelRecord that fits no `create` stops this from compiling.
void RecordBuilder::build(const LevelRecord& record) {
    std::visit([this](const auto& kind) { create(kind); }, record);
}

void RecordBuilder::finish() {
    ExplodeAnim::addToPool(TntObject::maxGroupLen);
    TntParticles::addToPool(TntObject::maxGroupLen);
    Sprite& front = *view.getContainer(RaceViewCurrent::FRONT_LAYER);
    for (auto* queue : {&RaceViewCurrent::frontDecor, &RaceViewCurrent::frontAnim}) {
        // The queues are static, so they are emptied as they are read, or their objects would turn
        // up again in the next build. Decor is added before the animations and lies beneath them.
        for (const auto& object : std::exchange(*queue, {})) front.addChild(object);
    }
}

// With several such records, the last one counts.
void RecordBuilder::create(const PlayerStartRecord& record) {
    carsData.player = record.position();
    RaceValues::startX = record.x;
}

void RecordBuilder::create(const BotStartRecord& record) {
    carsData.bots.push_back(record.position());
}

// No pointer is kept here, so whatever is to keep the plank alive must take hold of it inside
// `create`.
void RecordBuilder::create(const PlankRecord& record) {
    std::make_shared<Plank>()->create(record, space);
}

void RecordBuilder::create(const ZoneEnterRecord& record) {
    RaceValues::zones.push_back({record.x, record.y});
}

// Makes a static sensor, tagged before it enters the space, and returns it so that the caller can
// fill in its data.
physics::BodyPtr RecordBuilder::createZone(const BoxRecord& record, physics::Tags tag) {
    const auto body =
        LevelCreator::createRectBody(physics::BodyType::Static, Filters::SENSOR, true, record);
    body->addTag(tag);
    body->setSpace(&space);
    return body;
}

void RecordBuilder::create(const BotZoneRecord& record) {
    // Indexed by `Kind`, so the order must be that of the enum: Brake is 2 and finds ZONE_BRAKE.
    constexpr std::array TAG_OF_KIND{CbTypes::ZONE_BOOST, CbTypes::ZONE_JUMP, CbTypes::ZONE_BRAKE,
                                     CbTypes::ZONE_TILT};
    BodyData& data = userData(*createZone(record, TAG_OF_KIND[static_cast<int>(record.kind)]));
    data.cars = record.cars;
    data.chance = record.chance;
    data.backChance = record.backChance;
    data.frontChance = record.frontChance;
}

void RecordBuilder::create(const FinishRecord& record) {
    // A delay of 0 or less makes an ordinary finish, whose body carries no delay.
    if (record.delay > 0) {
        userData(*createZone(record, CbTypes::ZONE_FINISH_DELAYED)).delay = record.delay;
    } else {
        createZone(record, CbTypes::ZONE_FINISH);
    }
    view.addFinish(record);
    RaceValues::finishX = record.x;
}

void RecordBuilder::create(const ToggleRecord& record) {
    // HintGUI's numbers, which the race cannot include: the gui is built over it.
    constexpr int NO_HINT = -1, FLIP_HINT = 1, JUMP_HINT = 7;
    const int hint = record.hint.value_or(NO_HINT);
    // A toggle with neither a hint nor anything to switch is dropped, and leaves the two flags
    // below alone. What it switches must have been registered before it.
    if (hint == NO_HINT && RaceValues::activatablesOf(record.id).empty()) return;
    // Both flags are set by each toggle that gets here, so the last one decides: hint 1 hides tilt
    // and shows jump again, hint 7 does the reverse.
    RaceValues::hideTilt = hint == FLIP_HINT;
    RaceValues::hideJump = hint == JUMP_HINT;
    std::make_shared<Toggle>()->create(record);
}

void RecordBuilder::create(const CameraZoneRecord& record) {
    std::make_shared<CameraZone>()->create(record);
}

void RecordBuilder::create(const CoinRecord& record) {
    const auto coin = std::make_shared<CoinObject>();
    coin->create(objectsLayer());
    RaceValues::reseted.push_back(coin);
    coin->activate(record, true);
    ++RaceValues::totalCoins;
    // Read after `activate`, the first call that gives the coin its record. The cast drops any
    // fraction coin by coin, not from the sum.
    RaceValues::totalMoney += static_cast<int>(coin->value);
}

void RecordBuilder::create(const TntRecord& record) {
    const auto crate = objectsLayer().add<TntObject>();
    crate->create(record, space);
    RaceValues::updated.push_back(crate);
}

void RecordBuilder::create(const ShopRecord& record) {
    const auto shop = objectsLayer().add<ShopObject>();
    shop->create(record);
    RaceValues::updated.push_back(shop);
}

void RecordBuilder::create(const DestroyedRecord& record) {
    const auto prop = std::make_shared<DestroyedObject>();
    prop->create(record);
    RaceValues::updated.push_back(prop);
}

void RecordBuilder::create(const OnceCollideRecord& record) {
    const auto prop = std::make_shared<OnceCollideObject>();
    prop->create(record);
    RaceValues::reseted.push_back(prop);
}

void RecordBuilder::create(const ItemBoxRecord& record) {
    std::make_shared<ItemBoxObject>()->create(record);
}

void RecordBuilder::create(const BombRecord& record) {
    std::make_shared<BombObject>()->create(record);
}

// Looked up on each call; the view must already have this layer.
Sprite& RecordBuilder::objectsLayer() const {
    return *view.getContainer(RaceViewCurrent::OBJECTS_LAYER);
}
