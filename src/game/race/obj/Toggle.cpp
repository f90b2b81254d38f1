/*
 * Turns the contacts of cars with an area into calls on the targets registered under its id. A
 * one-shot toggle leaves the space when it is activated and stays out until a reset, while an
 * on/off toggle counts the player's contacts and deactivates when the last one ends.
 */
#include "game/race/obj/Toggle.h"

#include "game/race/RaceValues.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "interfaces/IActivatable.h"

void Toggle::create(const ToggleRecord& record) {
    id = record.id;
    deactivated = record.off;
    body = LevelCreator::createRectBody(physics::BodyType::Static, Filters::TOGGLE, true, record);
    body->setRotation(toRadians(record.rotation));
    // TOGGLE reports the begins and TOGGLE_OFF the ends, so a one-shot toggle hears nothing of a
    // car leaving.
    body->addTag(deactivated ? CbTypes::TOGGLE | CbTypes::TOGGLE_OFF : CbTypes::TOGGLE);

    BodyData& data = userData(*body);
    data.bot = record.bot;
    data.hint = record.hint;
    data.collideCallback = {this, [this](const Hit& hit) { activate(hit.isBot); }};
    data.collideCallbackOff = {this, &Toggle::deactivate};
    body->setSpace(&RacePhysics::currentSpace());
    RaceValues::reseted.push_back(sharedFrom(this));
}

void Toggle::activate(bool isBot) {
    for (const auto& target : RaceValues::activatablesOf(id)) target->activate();
    if (!deactivated) body->setSpace(nullptr);
    // Bots are not counted, because the listener for ends takes only the player's parts.
    if (!isBot) ++sensCount;
}

void Toggle::deactivate() {
    // With four begins counted, the ends pass through 3, 2 and 1, and only the one that reaches 0
    // switches the targets off.
    if (--sensCount != 0) return;
    for (const auto& target : RaceValues::activatablesOf(id)) target->deactivate();
}

void Toggle::reset() {
    // Leaving the world forgets the open contacts, whose ends would upset the new count.
    body->setSpace(nullptr);
    body->setSpace(&RacePhysics::currentSpace());
    sensCount = 0;
}

void Toggle::dispose() {
    if (!body) return;
    clearUserData(*body);
    body->setSpace(nullptr);
    body = nullptr;
}
