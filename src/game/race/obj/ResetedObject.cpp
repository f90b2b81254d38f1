/*
 * Returns a body to its start pose and puts it in or out of its space, with the picture shown to
 * match.
 */
#include "game/race/obj/ResetedObject.h"

#include "engine/display/DisplayObject.h"
#include "game/race/physics/RacePhysics.h"

void ResetedObject::reset() {
    RacePhysics::stopBody(*body);
    // A static body keeps its present rotation; only its place is restored.
    body->setPose(start, body->isStatic() ? body->rotation() : angle);
    body->setSpace(inSpace ? space : nullptr);
    if (const auto graphic = userData(*body).graphic.lock()) graphic->setVisible(inSpace);
}

void ResetedObject::dispose() {
    body = nullptr;
    space = nullptr;
}
