/*
 * Turns names into placed display objects, using the layout and pivot tables of GFXStorage, which
 * must be filled before the first lookup. Images and frame clips go through place, while buttons
 * come from Widgets and get their pivot afterwards. The panel functions draw into a shape that
 * they add to the parent, so calls made later lie above earlier ones. Missions and theme are read
 * from GameData at the moment of the call.
 */
#include "game/gui/ingame/HudArt.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/MovieClip.h"
#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/gui/mission/MissionGUIRendo.h"
#include "utils/MyMath.h"

namespace HudArt {
namespace {

constexpr Rect TOP_PANEL{-190, 3, 380, 138};
constexpr double HEADING_HEIGHT = 29;

Vec2 entry(const GFXStorage::Points& table, const std::string& name) {
    const auto found = table.find(name);
    // Thrown instead of falling back to a default point, so that a misspelt name does not quietly
    // put an element at the origin.
    if (found == table.end()) throw ContentError("ingame_gui.data", "no entry for " + name);
    return found->second;
}

// Returns the object with its own type, so that callers can go on to set frames or pivots without
// a cast.
template <class T>
std::shared_ptr<T> place(Sprite& parent, std::shared_ptr<T> object, const std::string& name,
                         Vec2 at) {
    object->setName(name);
    object->setPosition(at);
    // Lets a touch reach what lies beneath, such as the item button under its icon.
    object->setTouchable(false);
    parent.addChild(object);
    return object;
}

}  // namespace

const AssetManager& assets() {
    return GFXStorage::getAssetManager();
}

Vec2 position(const std::string& name) {
    return entry(GFXStorage::gui_layout, name);
}

Vec2 pivot(const std::string& name) {
    return entry(GFXStorage::gui_pivots, name);
}

Vec2 whole(Vec2 point) {
    return {MyMath::round(point.x), MyMath::round(point.y)};
}

// An unsigned distance for either side: the caller gives it the sign. It is rounded so that adding
// it to a whole position keeps that position whole.
double wideShift() {
    return MyMath::round(GameConfig::GUI_DX);
}

std::shared_ptr<Image> image(Sprite& parent, const std::string& name, Vec2 at) {
    return place(parent, GFXStorage::makeImage(name, GFXStorage::gui_pivots), name, at);
}

std::shared_ptr<Image> image(Sprite& parent, const std::string& name) {
    return image(parent, name, position(name));
}

std::shared_ptr<MovieClip> frames(Sprite& parent, const std::string& name, Vec2 at) {
    return place(parent, GFXStorage::makeClip(name, 1, GFXStorage::gui_pivots), name, at);
}

std::shared_ptr<Button> button(Sprite& parent, const std::string& name, Vec2 at,
                               Callback<> triggered) {
    auto made = Widgets::button(parent, assets(), name, at, std::move(triggered));
    // Rounded like the positions in HudControls, so that the button's corner also falls on whole
    // units at a scale of 1.
    made->setPivot(whole(pivot(name)));
    return made;
}

// The area and the heights are in the parent's coordinates. The graphics are returned so that the
// caller can draw on the same shape, as topPanel does with its rim.
Graphics& backdrop(Sprite& parent, const Rect& area, std::initializer_list<double> rules) {
    Graphics& graphics = parent.add<Shape>()->graphics();
    DisplayFactory::drawRect(graphics, area.width, area.height, assets().requireTexture("gui_tile"),
                             {}, 0, area.x, area.y);
    const TexturePtr line = assets().requireTexture("gui_line");
    for (const double y : rules) Widgets::drawRule(graphics, line, {area.x, y}, {area.right(), y});
    return graphics;
}

void title(Sprite& parent, std::string_view text) {
    // The origin is the centre of the stage, so -GAME_H / 2 is the top edge, and a box 340 wide
    // from -170 is centred.
    Widgets::label(parent, {-170, -GameConfig::GAME_H / 2, 340, 48}, text, 34,
                   AssetsData::FONT_LC_COLOR);
}

void topPanel(Sprite& parent, std::string_view heading) {
    // The panel spans 3 to 141, so the rules lie at 6 and 138.
    Widgets::drawRim(backdrop(parent, TOP_PANEL, {TOP_PANEL.y + 3, TOP_PANEL.bottom() - 3}),
                     TOP_PANEL);
    Widgets::label(parent, {TOP_PANEL.x, TOP_PANEL.y + 5, TOP_PANEL.width, HEADING_HEIGHT},
                   heading);
}

std::shared_ptr<MissionGUIRendo> badge(Sprite& parent, const MissionVO& mission, Vec2 at,
                                       double scale) {
    auto made = parent.add<MissionGUIRendo>(assets(), mission, GameData::themeId);
    made->setPosition(at);
    made->setScale(scale);
    return made;
}

void badges(Sprite& parent, Vec2 primaryAt, Vec2 secondaryAt, double scale) {
    const auto& missions = GameData::currentMissions;
    // Each mission is tested by itself: without the first, the second still takes secondaryAt and
    // does not move up.
    if (missions && missions->mission1) badge(parent, *missions->mission1, primaryAt, scale);
    if (missions && missions->mission2) badge(parent, *missions->mission2, secondaryAt, scale);
}

}  // namespace HudArt
