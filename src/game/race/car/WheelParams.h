/*
 * Picks one wheel's values out of the car's parameters, so that wheel code need not ask which end
 * it is at.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "game/data/car/CarParams.h"

/// The share of a car's parameters that concerns its back or its front wheel.
struct WheelParams {
    static WheelParams of(const CarParams& p, bool isBack) {
        if (isBack) {
            // Values are matched to the fields by position, so both lists must keep the order of
            // the declarations. A wheelDx of 60 puts the back anchors at x -60 and the front ones
            // at 60.
            return {p.wheelBackR,        p.wheelBackDensity,
                    p.wheelBackFriction, {-p.wheelDx, p.axisBackY},
                    p.axisBackLen,       {-p.wheelDx, p.damperBackY},
                    p.damperBackLen,     {p.damperBackFreq, p.damperBackDamp}};
        }
        return {p.wheelFrontR,        p.wheelFrontDensity,
                p.wheelFrontFriction, {p.wheelDx, p.axisFrontY},
                p.axisFrontLen,       {p.wheelDx, p.damperFrontY},
                p.damperFrontLen,     {p.damperFrontFreq, p.damperFrontDamp}};
    }

    double radius;
    double density;
    double friction;
    Vec2 axisAnchor;
    double axisLength;
    Vec2 damperAnchor;
    double damperLength;
    physics::Spring damper;
};
