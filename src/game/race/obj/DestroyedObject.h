#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/LoosePart.h"
#include "interfaces/IUpdated.h"

class FlightAnim;
class MovieClip;
struct Hit;

/// A prop that breaks when the player drives into it: its parts fly off, or its birds take wing.
class DestroyedObject : public Sprite, public IUpdated {
public:
    /// Also places the prop in its layer.
    void create(const DestroyedRecord& obj);

    void update(double time) override;
    void reset() override;
    void dispose() override;

private:
    void createBase();
    void createParts(DestroyedRecord::Kind kind);
    void createBirds();
    void processCollide(const Hit& hit);

    int type = 0;
    physics::BodyPtr body;
    std::vector<LoosePart> parts;
    std::string_view sfxName;
    bool collided = false;  // hit, and not yet done with its flight

    std::shared_ptr<MovieClip> baseFrames;  // whole, then broken
    std::shared_ptr<MovieClip> idleAnim;    // shown in place of the parts until the hit
    std::shared_ptr<FlightAnim> flight;
    Callback<> onFlightComplete{this, [this] { collided = false; }};
};
