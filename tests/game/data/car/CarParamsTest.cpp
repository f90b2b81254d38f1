/*
 * Checks how a car's parameters are read from JSON, turned into gears, raised by upgrades and
 * copied, and how a skin's geometry is validated. Single values that do not fit are skipped or
 * limited, so that one bad number does not cost the whole car. A gearbox or geometry that
 * contradicts itself throws ContentError instead.
 */
#include "game/data/car/CarParams.h"

#include <gmock/gmock.h>

#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "game/data/car/CarsData.h"

namespace {

CarParams fromFile(std::string_view text) {
    CarParams params;
    params.setData(Json::parse(text, "cars/1"), "cars/1");
    return params;
}

}  // namespace

TEST(CarParams, AValueTakesItsFieldsTypeOrIsSkipped) {
    const CarParams params = fromFile(R"({"wd":1.9,"torque":"12.5","wings":2,"maxSpeed":"fast",
        "bodyW":null,"boostRewardDelta":4,"transSpeeds":[100,"250.5"],"transTorques":"9, 8",
        "transDelay":{},"skinId":"7","wheelFrontR":4.4e22,"wheelBackR":"-1e9"})");
    // Values are converted to the field's type: 1.9 is cut to 1 for a whole number, and numeric
    // text is accepted.
    EXPECT_EQ(std::tuple(params.wd, params.torque, params.skinId), std::tuple(1, 12.5, 7));
    // Text that is no number, null and an object leave the defaults standing. boostRewardDelta is
    // not read from a file at all, so the 4 has no effect.
    EXPECT_EQ(std::tuple(params.maxSpeed, params.bodyW, params.transDelay, params.boostRewardDelta),
              std::tuple(1000, 64, 0.5, 0));
    // Found by fuzzing: a wheel this large made the physics engine's inertia overflow.
    EXPECT_EQ(std::tuple(params.wheelFrontR, params.wheelBackR), std::tuple(16, 16));
    // An array is kept as comma-separated text, the same form in which a file may give the list
    // directly.
    EXPECT_EQ(params.transSpeeds, "100,250.5");
    EXPECT_THAT(params.gears(),
                testing::ElementsAre(testing::FieldsAre(100, 9), testing::FieldsAre(250.5, 8)));
}

TEST(CarParams, AGearboxNeedsTwoListsThatMatch) {
    // One list alone means no gearbox. Two lists of different length, an entry that is no number,
    // or a file that is not an object are errors.
    EXPECT_TRUE(fromFile(R"({"transSpeeds":"1,2"})").gears().empty());
    for (const char* text : {R"({"transSpeeds":"1,2","transTorques":"3"})",
                             R"({"transSpeeds":"1,x","transTorques":"3,4"})", "[]"}) {
        EXPECT_THROW(fromFile(text), ContentError) << text;
    }
}

TEST(CarParams, UpgradesRaiseTheirOwnParametersAndKeepTheWheelsMass) {
    CarParams params = fromFile(R"({"maxTorque":2000,"wheelFrontR":20})");
    const Value before = params.getData();
    params.applyUpgrades({});
    EXPECT_EQ(params.getData(), before);

    params.applyUpgrades({.engine = 2, .wheel = 3, .handling = 4, .boost = 1});
    // Two engine levels add a tenth, taking maxTorque from 2000 to 2200. Three wheel levels add 3
    // to the radius, 16 becoming 19. Mass grows with the radius squared, so the density falls to
    // 16²/19², or 256/361, to keep the wheel as heavy as before.
    const std::pair<double, double> results[] = {
        {params.maxSpeed, 1100},          {params.torque, 1100},
        {params.maxTorque, 2200},         {params.flipTorque, 1200},
        {params.maxFlipSpeed, 3.6},       {params.boostMaxTime, 3},
        {params.boostRewardDelta, 1},     {params.wheelBackR, 19},
        {params.wheelFrontR, 23},         {params.wheelBackDensity, 256.0 / 361},
        {params.wheelBackFriction, 2.6},  {params.wheelFrontDensity, 400.0 / 529},
        {params.wheelFrontFriction, 2.6},
    };
    for (const auto& [actual, expected] : results) EXPECT_DOUBLE_EQ(actual, expected);

    CarParams copy;
    copy.setData(params.getData());
    EXPECT_EQ(copy.getData(), params.getData());
    // getData leaves boostRewardDelta out, so a copy made through it starts again at 0 although
    // the two data values are equal.
    EXPECT_EQ(copy.boostRewardDelta, 0);
}

TEST(CarsData, GeometryIsCheckedAsItIsRead) {
    // Only the joints vary and the rest is valid, so a throw can be put down to them: at least one
    // is required, with both coordinates.
    const auto read = [](const std::string& joints) {
        CarsData::readGeometry(Json::parse(R"({"3":{"parts":[{"x":1,"y":2,"w":3,"h":4,"r":5}],
            "art":[{"id":2,"x":0,"y":0,"r":0}],"firepoint":{"x":-9,"y":1},"joints":)" +
                                               joints + "}}",
                                           "f"),
                               "f");
    };
    EXPECT_THROW(read("[]"), ContentError);
    EXPECT_THROW(read(R"([{"x":6}])"), ContentError);
    read(R"([{"x":6,"y":7}])");
    const CarGeometry& skin = CarsData::geometry(3);
    EXPECT_THAT(skin.parts.at(0), testing::FieldsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(skin.joints.at(0), (Vec2{6, 7}));
    // A numeric id in the file is turned into text.
    EXPECT_EQ(skin.art.at(0).id, "2");
    EXPECT_THROW(CarsData::geometry(4), ContentError);
}
