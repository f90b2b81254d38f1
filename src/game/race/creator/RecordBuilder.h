/*
 * Declares the builder that takes each record of a level to the `create` for its type. Scenery and
 * joints go to two helpers that live as long as the builder, so what they count or pair carries
 * over from record to record; the other kinds are made by the builder itself.
 */
#pragma once

#include "game/race/creator/JointBuilder.h"
#include "game/race/creator/SceneryBuilder.h"

class Sprite;
struct StartPoints;

/// Makes and registers what each kind of record stands for, during one build.
class RecordBuilder {
public:
    // Space, view and start points are kept by reference and must outlive the builder. Making the
    // scenery helper also resets the static count of landscape shapes.
    RecordBuilder(physics::Space& space, IRaceView& view, StartPoints& carsData)
        : space(space), view(view), carsData(carsData), scenery(space, view), joints(space) {}

    void build(const LevelRecord& record);

    /// Fills the explosion pools and the front layer, once every record is built.
    void finish();

private:
    // Does nothing, so a level with an unknown class still builds.
    void create(const UnknownRecord&) {}
    void create(const GroundRecord& record) { scenery.createGroundPather(record); }
    void create(const LandscapeRecord& record) { scenery.createLandscapeShape(record); }
    void create(const DecorRecord& record) { scenery.createDecor(record); }
    void create(const JointRecord& record) { joints.createJoint(record); }
    void create(const PlayerStartRecord& record);
    void create(const BotStartRecord& record);
    void create(const PlankRecord& record);
    void create(const ZoneEnterRecord& record);
    void create(const BotZoneRecord& record);
    void create(const FinishRecord& record);
    void create(const ToggleRecord& record);
    void create(const CameraZoneRecord& record);
    void create(const CoinRecord& record);
    void create(const TntRecord& record);
    void create(const ShopRecord& record);
    void create(const DestroyedRecord& record);
    void create(const OnceCollideRecord& record);
    void create(const ItemBoxRecord& record);
    void create(const BombRecord& record);

    // The body is already in the space when it is returned.
    physics::BodyPtr createZone(const BoxRecord& record, physics::Tags tag);
    Sprite& objectsLayer() const;

    physics::Space& space;
    IRaceView& view;
    StartPoints& carsData;
    SceneryBuilder scenery;
    JointBuilder joints;
};
