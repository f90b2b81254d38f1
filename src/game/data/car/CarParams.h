#pragma once

#include <string>
#include <vector>

class Value;
struct CarUpgrades;

/// The physical parameters of a car, as its JSON file gives them. Lengths are in pixels with y
/// down from the chassis centre, times in seconds, frequencies in hertz.
struct CarParams {
    struct Gear {
        double speed;
        double torque;
    };

    /// Copies the members of a car file into the fields of their names. An unknown key, or a value
    /// of the wrong kind or beyond 1e8 either way, is logged and skipped. Throws a ContentError
    /// that names `fileName` if the file holds no object or its gear lists do not match.
    void setData(const Value& obj, const std::string& fileName = "car parameters");
    /// Every field that a file can set.
    Value getData() const;

    void applyUpgrades(const CarUpgrades& upgrades);

    /// Empty for a car without a gearbox.
    std::vector<Gear> gears() const;

    double bodyW = 64;
    double bodyH = 32;
    double bodyDensity = 1;
    int bodyMassType = 0;  ///< 0: half the mass over each axle; otherwise all in the middle.
    double wheelDx = 32;   ///< From the centre to each axle.

    double wheelBackR = 16;
    double wheelBackDensity = 1;
    double axisBackY = 2;  ///< Where the wheel's slide begins, and how far it goes.
    double axisBackLen = 30;
    double damperBackY = 0;  ///< The spring's anchor, length, frequency and damping ratio.
    double damperBackLen = 32;
    double damperBackFreq = 10;
    double damperBackDamp = 1;

    double wheelFrontR = 16;
    double wheelFrontDensity = 1;
    double axisFrontY = 0;
    double axisFrontLen = 32;
    double damperFrontY = 2;
    double damperFrontLen = 30;
    double damperFrontFreq = 10;
    double damperFrontDamp = 1;

    int wd = 2;              ///< The driven wheels: 0 back, 1 front, otherwise both.
    double maxSpeed = 1000;  ///< At the rim of the driven wheels.
    double torque = 1000;
    double flipTorque = 1000;
    double maxFlipSpeed = 3;  ///< Radians a second.
    double jumpForce = 1000;
    double boostForce = 1000;
    double boostMaxTime = 2;

    std::string transSpeeds;  ///< Each gear's top speed and torque, with commas between.
    std::string transTorques;
    double transDelay = 0.5;  ///< No drive for this long after shifting up.
    double transAuto = 1;     ///< Above 0 the player's car shifts by itself.
    double maxTorque = 0;     ///< Without a gearbox, the torque at low speed if above `torque`.

    int skinId = 1;
    double wheelBackFriction = 2;
    double wheelFrontFriction = 2;
    int colorId = 0;
    int printId = 0;
    int modeId = 0;

    // What each level of an upgrade adds: a percentage, pixels of radius or seconds of boost.
    double maxSpeedPct = 5;
    double torquePct = 5;
    double wheelFrictionPct = 10;
    double wheelRadiusValue = 1;
    double boostValue = 1;
    double handlingPct = 5;

    // The garage takes the highest levels from the catalogue, not from here.
    double engineCount = 3;
    double handlingCount = 3;
    double boostCount = 3;
    double wheelsCount = 3;

    /// Seconds of boost that the upgrade adds to each flip's reward; in no file.
    double boostRewardDelta = 0;
};
