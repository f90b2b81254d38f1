/*
 * Builds the ground, landscape shapes and decor of a level, both what is seen and what is solid. A
 * ground line is cut into runs at its hollows, and each run becomes one polygon of a static body.
 * Decor becomes a still, switchable or animated picture and is put in the front or the landscape
 * layer, where two running counts keep the "dec_" pictures beneath the rest.
 */
#include "game/race/creator/SceneryBuilder.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/obj/DecorActivatable.h"
#include "game/race/obj/LandscapeShape.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/DecorAnimView.h"
#include "game/race/view/DecorView.h"
#include "game/race/view/RaceViewCurrent.h"
#include "utils/MyMath.h"

using physics::BodyType;

namespace {

bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

/// Null when the art is missing.
std::shared_ptr<Image> makeDecorView(const DecorRecord& record) {
    // Tested before the id, so an animation never becomes switchable, whatever id it has.
    if (contains(record.name, "_anim")) {
        const Textures& frames = GFXStorage::getTextures(record.name);
        if (frames.empty()) return nullptr;
        const auto clip = std::make_shared<DecorAnimView>(frames);
        RaceValues::animatable.push_back(clip);
        return clip;
    }
    const TexturePtr texture = GFXStorage::getTexture(record.name);
    if (!texture) return nullptr;
    // The default id of -1 makes a plain picture; 0 and above can be switched.
    if (record.id < 0) return std::make_shared<DecorView>(texture);
    const auto decor = std::make_shared<DecorActivatable>(texture, record.id);
    RaceValues::addSwitchable(decor);
    return decor;
}

}  // namespace

// The count is static and would otherwise go on from the previous build.
SceneryBuilder::SceneryBuilder(physics::Space& space, IRaceView& view) : space(space), view(view) {
    LandscapeShape::layer0len = 0;
}

void SceneryBuilder::createGroundPather(const GroundRecord& record) {
    if (record.physic) {
        const physics::BodyPtr body = createGroundBody(record);
        // Fewer than two distinct points in a row give no shape, and then the line, the fill and
        // the camera path are left out too.
        if (body->shapeCount() == 0) return;
        body->align();
        body->setSpace(&space);
    }
    if (record.shape || record.line) {
        // Starts at 0, so a line wholly above its origin gives 0: heights of -40 and -10 give 0,
        // 30 and 120 give 120.
        double maxY = 0;
        for (const Vec2 vertex : record.vertices) maxY = std::max(maxY, vertex.y);
        view.addGround(record.x, record.y, record.vertices, record.line, record.shape, maxY,
                       record.lineId);
    }
    if (record.camera) {
        std::vector<Vec2> path = record.vertices;
        // Vertices are relative to the record, the camera path is in world units; a positive
        // offset lowers it, as y points down.
        for (Vec2& point : path) point += {record.x, record.y + record.cameraOffsetY};
        view.addCameraPath(std::move(path));
    }
}

physics::BodyPtr SceneryBuilder::createGroundBody(const GroundRecord& record) {
    const auto body = physics::Body::create(BodyType::Static, record.position());
    body->addTag(CbTypes::GROUND);
    userData(*body).isGround = true;

    std::vector<Vec2> line = record.vertices;
    // Repeated neighbours would make edges of no length, which have no direction.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    if (line.size() < 2) return body;

    // The line is cut at the bottom of every hollow, along the bisector of the two normals.
    const std::span<const Vec2> points = line;
    std::size_t runStart = 0;
    double previous = (line[1] - line[0]).angle();
    // With y down, a quarter turn from an edge that runs right points into the ground.
    double firstEdge = previous + PI / 2;
    for (std::size_t i = 2; i < line.size(); ++i) {
        const double angle = (line[i] - line[i - 1]).angle();
        // A negative turn is a hollow. An edge at 30 degrees followed by one at -30 turns by -60,
        // and the cut is 30 - 30 + 90 = 90 degrees, straight down.
        if (const double turn = MyMath::normalizeAngle(angle - previous); turn < 0) {
            const double cut = previous + turn / 2 + PI / 2;
            addGroundShape(*body, record, points.subspan(runStart, i - runStart), firstEdge, cut);
            firstEdge = cut;
            // The bottom point ends one run and starts the next, and both use the same cut, so
            // their sides meet without a gap. A hollow at point 2 is found at i = 3 and gives
            // points 0 to 2, then a run from 2.
            runStart = i - 1;
        }
        previous = angle;
    }
    addGroundShape(*body, record, points.subspan(runStart), firstEdge, previous + PI / 2);
    return body;
}

void SceneryBuilder::addGroundShape(physics::Body& body, const GroundRecord& record,
                                    std::span<const Vec2> run, double firstEdge, double lastEdge) {
    // One direction for both sides makes them parallel and replaces the cut angles.
    if (record.directed) firstEdge = lastEdge = toRadians(record.direction);
    // The buffer is reused, and `assign` drops the previous run. Three surface points make an
    // outline of five.
    outline.assign(1, run.front() + Vec2::polar(record.thick, firstEdge));
    outline.insert(outline.end(), run.begin(), run.end());
    outline.push_back(run.back() + Vec2::polar(record.thick, lastEdge));

    physics::ShapeDef def{Materials::GROUND, Filters::GROUND};
    if (record.customMaterial) {
        def.material.dynamicFriction = std::max(record.dyFriction, 0.0);
        def.material.staticFriction = std::max(record.stFriction, 0.0);
    }
    body.addPolygon(outline, def);
}

void SceneryBuilder::createLandscapeShape(const LandscapeRecord& record) {
    std::make_shared<LandscapeShape>()->create(record);
    if (!record.physic) return;
    RacePhysics::createPolyBody(record.position(), record.vertices, Materials::GROUND,
                                Filters::GROUND, BodyType::Static)
        ->setSpace(&space);
}

void SceneryBuilder::createDecor(const DecorRecord& record) {
    const std::string& name = record.name;
    const auto decor = makeDecorView(record);
    // Without art the whole record is skipped, even the solid box of "dec_start".
    if (!decor) return;
    RaceViewCurrent::setTransform(*decor, record, GFXStorage::pivotOf(name));

    if (name == "dec_start") {
        // Undoes the scale from `setTransform`: here width and height size the solid box, not the
        // picture.
        decor->setScale(1);
        const BoxRecord box{record, record.width.value_or(0), record.height.value_or(0)};
        if (box.width > 0 && box.height > 0) {
            LevelCreator::createRectBody(BodyType::Static, Filters::GROUND, false, box)
                ->setSpace(&space);
        }
    }

    const bool front = record.front || name == "mars_crater_c_act" || contains(name, "_front");
    Sprite& layer = *view.getContainer(front ? RaceViewCurrent::FRONT_DECOR_LAYER
                                             : RaceViewCurrent::LANSCAPE_LAYER);
    if (name.starts_with("dec_")) {
        // Inserted after the "dec_" pictures already in this layer and below whatever was
        // appended: with a count of 2, the next goes to index 2. This holds as long as nothing
        // else is inserted beneath them.
        layer.addChildAt(decor, front ? commonFrontCount++ : groundCount++);
    } else {
        layer.addChild(decor);
    }
}
