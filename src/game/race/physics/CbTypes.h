/*
 * Gives each kind of body a numbered tag for the contact listeners to match on. A body may carry
 * several, joined with |, and so may either side of a listener; the numbers must differ, or two
 * kinds could not be told apart.
 */
#pragma once

#include "engine/physics/Tags.h"

/// The tags by which the race's contact listeners recognise what touched what.
struct CbTypes {
    using Tags = physics::Tags;

    static constexpr Tags WHEEL = Tags::numbered(0);
    static constexpr Tags WHEEL_BOT = Tags::numbered(1);
    static constexpr Tags BODY_COLLIDER = Tags::numbered(2);
    static constexpr Tags BODY_COLLIDER_BOT = Tags::numbered(3);
    static constexpr Tags BODY_COLLECTOR = Tags::numbered(4);
    static constexpr Tags ZONE_BOOST = Tags::numbered(5);
    static constexpr Tags ZONE_JUMP = Tags::numbered(6);
    static constexpr Tags ZONE_BRAKE = Tags::numbered(7);
    static constexpr Tags ZONE_TILT = Tags::numbered(8);
    static constexpr Tags ZONE_FINISH = Tags::numbered(9);
    static constexpr Tags ZONE_FINISH_DELAYED = Tags::numbered(10);
    static constexpr Tags COIN = Tags::numbered(11);
    // Also tells a crate that the other body is a neighbour to link and not a car.
    static constexpr Tags TNT = Tags::numbered(12);
    static constexpr Tags DESTOYED = Tags::numbered(13);
    static constexpr Tags TOGGLE = Tags::numbered(14);
    // Carried beside TOGGLE, for the listeners of a contact's end.
    static constexpr Tags TOGGLE_OFF = Tags::numbered(15);
    static constexpr Tags ONCE_COLLIDE = Tags::numbered(16);
    static constexpr Tags ITEM_BOX = Tags::numbered(17);
    static constexpr Tags TRAP_ITEM = Tags::numbered(18);
    static constexpr Tags BOMB_ITEM = Tags::numbered(19);
    static constexpr Tags MISSILE_ITEM = Tags::numbered(20);
    static constexpr Tags SHEEP_ITEM = Tags::numbered(21);
    // Stands on the car's side of a contact, for missiles alone.
    static constexpr Tags GROUND = Tags::numbered(22);
};
