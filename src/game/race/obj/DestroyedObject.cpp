/*
 * Builds a prop that breaks on its first hit and can be made whole again. Creation makes a sensing
 * body, then either a base with loose parts or a link to a bird flight that the race's props
 * share, and ends in reset, which sets the unbroken state. A hit knocks the parts off or launches
 * the flight, and update drives whichever animation belongs to the current state.
 */
#include "game/race/obj/DestroyedObject.h"

#include <algorithm>

#include "engine/display/MovieClip.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/obj/BatsAnim.h"
#include "game/race/obj/CrownAnim.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "game/sounds/RaceSounds.h"

namespace {

using Kind = DestroyedRecord::Kind;

constexpr double FPS = 30;
constexpr int CROW = 0, BATS = 1;
constexpr int WHOLE_FRAME = 0, BROKEN_FRAME = 1;

enum class Outline { Box, Hexagon };

/// How a kind of prop comes apart.
struct Design {
    Kind kind;
    int type;
    // Places of the parts from the prop's centre, before it is turned. The index in this list is
    // also the number in the part's texture name.
    std::vector<Vec2> offsets;
    Outline outline = Outline::Box;
    std::string_view sound = {};
};

const std::vector<Design> DESIGNS{
    {Kind::Cactus, 0, {{-14, -11}, {2, -22}, {17, 0}, {2, 9}}},
    {Kind::Cactus, 1, {{-14, -8}, {2, -17}, {17, 11}, {2, 13}}},
    {Kind::Mars, 0, {{1, 25}, {0, 7}, {-6, -11}, {-7, -28}}},
    {Kind::Hand, 0, {{-7, -5}}},
    {Kind::Hand, 1, {{-4, -5}}},
    {Kind::Hand, 2, {{0, -10}}},
    {Kind::Hand, 3, {{0, -6}}},
    {Kind::Hand, 4, {{-3, -37}, {-7, -65}}, Outline::Hexagon, "skelet"},
    {Kind::Ice, 0, {{-3, 13}, {-3, -5}, {-6, -26}}, Outline::Hexagon, "snowman"},
};

// Type 4 with piece "1" gives "dest_4_1".
std::string artName(int type, const std::string& piece) {
    return "dest_" + std::to_string(type) + "_" + piece;
}

/// The race's one flight of this kind. The first prop to ask queues it for the front layer.
template <class Flight>
std::shared_ptr<FlightAnim> shareFlight() {
    if (Flight::get()) RaceViewCurrent::frontAnim.push_back(Flight::current);
    return Flight::current;
}

}  // namespace

void DestroyedObject::create(const DestroyedRecord& obj) {
    type = obj.type;
    setPosition(obj.position());
    setRotation(toRadians(obj.rotation));

    body = LevelCreator::createRectBody(physics::BodyType::Static, Filters::SENS_ONLY_PLAYER, true,
                                        obj);
    // The parts get their places through the body's localToWorld, so it has to be turned before
    // createParts runs.
    body->setRotation(rotation());
    body->addTag(CbTypes::DESTOYED);
    userData(*body).type = type;
    userData(*body).collideCallback = {this, &DestroyedObject::processCollide};

    if (obj.kind == Kind::Birds) {
        createBirds();
    } else {
        // Must come before createParts, which adds the parts to this prop's parent.
        RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER).addChild(sharedFrom(this));
        if (obj.kind == Kind::Mars && type == 0) {
            idleAnim = GFXStorage::makeClip(artName(type, "anim"), FPS);
            addChild(idleAnim);
        }
        createBase();
        createParts(obj.kind);
    }
    reset();
}

void DestroyedObject::createBase() {
    const std::string name = artName(type, "base");
    // A still base wins over a clip of the same name; with neither, the prop has no base. The clip
    // isn't advanced: hits and resets pick its frame.
    if (GFXStorage::findTexture(name)) {
        addChild(GFXStorage::makeImage(name));
    } else if (!GFXStorage::findTextures(name + "_anim").empty()) {
        baseFrames = GFXStorage::makeClip(name + "_anim", FPS);
        addChild(baseFrames);
    }
}

void DestroyedObject::createParts(Kind kind) {
    const auto design = std::ranges::find_if(
        DESIGNS, [&](const Design& each) { return each.kind == kind && each.type == type; });
    // A type without a design still works, with no parts and no sound.
    if (design == DESIGNS.end()) return;

    sfxName = design->sound;
    for (const Vec2 offset : design->offsets) {
        const std::string texture = artName(type, std::to_string(parts.size()));
        auto& part = parts.emplace_back(*parent(), texture, body->localToWorld(offset), rotation());
        if (design->outline == Outline::Hexagon) {
            part.addFragmentHexagon();
        } else {
            part.addFragmentBox();
        }
    }
}

// A crow prop shows a still picture of the bird until the hit; a bats prop has nothing to show.
void DestroyedObject::createBirds() {
    if (type == CROW) {
        RaceViewCurrent::frontAnim.push_back(sharedFrom(this));
        flight = shareFlight<CrownAnim>();
        add<Image>(GFXStorage::getTexture("crown_anim00"))
            ->setPivot(GFXStorage::pivotOf("crown_anim").value_or(Vec2{}));
    } else if (type == BATS) {
        flight = shareFlight<BatsAnim>();
    }
}

void DestroyedObject::processCollide(const Hit& hit) {
    // Further contacts do nothing until a reset clears the flag.
    if (std::exchange(collided, true)) return;
    const Vec2 velocity = hit.subject.velocity();
    for (auto& part : parts) part.knockOff(velocity);
    body->setSpace(nullptr);
    if (baseFrames) baseFrames->setCurrentFrame(BROKEN_FRAME);
    if (idleAnim) idleAnim->setVisible(false);
    if (flight) {
        setVisible(false);
        flight->activate(x(), y(), this, velocity);
        // The flight may still carry the listener of a prop that launched it earlier, so that one
        // goes before this prop's is added.
        flight->completeSignal.removeAll();
        flight->completeSignal.addOnce(onFlightComplete);
    }
    if (!sfxName.empty()) RaceSounds::instance().playSnd(sfxName);
}

void DestroyedObject::update(double time) {
    if (idleAnim && !collided) idleAnim->advanceTime(time);
    // Several broken props can hold the same flight. The owner test lets the last one to launch it
    // drive it, or it would advance several times an update.
    if (flight && collided && flight->owner == this) flight->advanceTime(time);
}

void DestroyedObject::reset() {
    setVisible(true);
    collided = false;
    for (auto& part : parts) part.putBack(!idleAnim);
    if (baseFrames) baseFrames->setCurrentFrame(WHOLE_FRAME);
    if (idleAnim) idleAnim->setVisible(true);
    if (flight) flight->setVisible(false);
    // The hit took the body out, so the prop can be struck again from here on.
    body->setSpace(&RacePhysics::currentSpace());
}

void DestroyedObject::dispose() {
    body->setSpace(nullptr);
    for (auto& part : parts) part.remove();
    parts.clear();
    // Empties the member first, so a repeated dispose of this prop won't reach the shared flight
    // again.
    if (flight) std::exchange(flight, nullptr)->dispose();
    Sprite::dispose();
}
