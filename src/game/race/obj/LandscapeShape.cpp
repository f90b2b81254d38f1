/*
 * Fills a polygon with a texture chosen by its depth and slots it into the landscape layer or the
 * front decor layer. A toggle hides it and may count it in the car's statistics; a reset shows it
 * again.
 */
#include "game/race/obj/LandscapeShape.h"

#include "engine/display/Sprite.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/CarStats.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/view/LevelDrawing.h"
#include "game/race/view/RaceViewCurrent.h"

void LandscapeShape::create(const LandscapeRecord& record) {
    const auto self = sharedFrom(this);
    const int depth = record.layer;
    id = record.id;
    setPosition(record.position());
    const char* texture = depth == 0 ? "road2" : depth == 3 || depth == 4 ? "road3" : "road1";
    LevelDrawing::fill(*this, record.vertices, GFXStorage::getTexture(texture));
    if (id >= 0) RaceValues::addSwitchable(self);

    Sprite& landscape = RaceViewCurrent::layer(RaceViewCurrent::LANSCAPE_LAYER);
    if (depth == 0) {
        landscape.addChildAt(self, 0);
        ++layer0len;
    } else if (depth == 1 || depth == 3) {
        // A new shape goes in below the earlier ones of its group: A and B of depth 0, then C and
        // D of depth 1, end up as B, A, D, C from the bottom.
        landscape.addChildAt(self, layer0len);
    } else {
        RaceViewCurrent::layer(RaceViewCurrent::FRONT_DECOR_LAYER).addChildAt(self, 0);
    }
}

void LandscapeShape::activate() {
    CarStats* stats = RaceValues::carStats;
    // Tested before hiding, so a second toggle in the same race does not count the shape twice.
    if (visible() && stats && stats->hidden) ++stats->counter;
    setVisible(false);
}
