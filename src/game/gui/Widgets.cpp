/*
 * Builds the common pieces of windows and screens from display objects and named textures. The
 * functions keep no state: those that take a Sprite add a new child to it, and those that take a
 * Graphics append to its drawing, so the order of calls is the order of the layers. The panel
 * function shows how they combine: it lays down a tile, then hands the well to drawGradient, the
 * inner edges to drawRule and the outline to drawRim. The asset group passed in must hold the
 * texture names asked for here.
 */
#include "game/gui/Widgets.h"

#include "engine/assets/AssetManager.h"
#include "engine/render/ColorMatrixFilter.h"
#include "game/GameConfig.h"
#include "game/assets/GradientTextures.h"
#include "game/gui/GUIAssets.h"

namespace Widgets {

namespace {
constexpr Color RIM_INK = 0x14171B;
constexpr Color RIM_STEEL = 0x8793A1;
constexpr double ARROW_MARGIN = 6;
constexpr double TILE_RADIUS = 8;
}  // namespace

std::shared_ptr<Quad> dimmer(Sprite& parent, double alpha) {
    auto layer = parent.add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, 0x000000, alpha);
    DisplayFactory::pivotToCenter(*layer);
    return layer;
}

void centreOnStage(DisplayObject& object) {
    object.setPosition(GameConfig::GAME_W / 2, GameConfig::GAME_H / 2);
}

std::shared_ptr<TextField> label(Sprite& parent, const Rect& box, std::string_view text,
                                 double size, Color color, HAlign align) {
    // The width and height lose their fractions while the position keeps them: a box 92.5 wide
    // gives a field of 92.
    return DisplayFactory::getTextField(&parent, int(box.width), int(box.height), text, box.x,
                                        box.y, AssetsData::DEFAULT_TTF_FONT, size, color, align);
}

std::shared_ptr<TextField> leftLabel(Sprite& parent, const Rect& box, std::string_view text) {
    return label(parent, box, text, AssetsData::DEFAULT_FONT_SIZE, 0xFFFFFF, HAlign::Left);
}

std::shared_ptr<Image> picture(Sprite& parent, const AssetManager& assets, const std::string& name,
                               Vec2 centre) {
    auto image =
        DisplayFactory::getImage(&parent, assets.requireTexture(name), centre.x, centre.y, true);
    image->setName(name);
    return image;
}

std::shared_ptr<Button> button(Sprite& parent, const AssetManager& assets, const std::string& name,
                               Vec2 centre, Callback<> triggered) {
    auto made = DisplayFactory::getButton(&parent, assets.requireTexture(name), nullptr, centre.x,
                                          centre.y, true, 0, 0, std::move(triggered));
    made->setName(name);
    return made;
}

std::shared_ptr<Button> edgeArrow(Sprite& parent, const AssetManager& assets, int step,
                                  Callback<> triggered) {
    auto arrow = button(parent, assets, "arrow_btn", {}, std::move(triggered));
    // Replaces the name that button() took from the texture, which both arrows share.
    arrow->setName(step < 0 ? "left_btn" : "right_btn");
    // The step is both the side and the mirror factor, so it must be -1 or 1; another value would
    // shift and stretch the arrow. An arrow 40 wide has its centre 26 inside the edge, 20 for its
    // half and 6 for the margin.
    arrow->setX(step * (GameConfig::GAME_W / 2 - arrow->width() / 2 - ARROW_MARGIN));
    arrow->setScaleX(step);
    return arrow;
}

void band(Sprite& parent, const AssetManager& assets, double edge, double inner) {
    const double right = GameConfig::GAME_W / 2;
    Graphics& graphics = parent.add<Shape>()->graphics();
    // The two heights may come in either order: 160 and 120 both ways give a tile 40 high that
    // starts at 120.
    DisplayFactory::drawRect(graphics, GameConfig::GAME_W, std::abs(edge - inner),
                             assets.requireTexture("gui_tile"), {}, 0, -right,
                             std::min(edge, inner));
    // The rule's direction turns its shadow away from the band.
    const double from = edge < inner ? -right : right;
    drawRule(graphics, assets.requireTexture("gui_line"), {from, inner}, {-from, inner});
}

void window(Sprite& parent, const AssetManager& assets, const Rect& area, double topBand,
            double bottomBand) {
    const auto shape = parent.add<Shape>();
    // drawWindow is given sizes but no position, so the shape itself moves to the corner of the
    // area.
    shape->setPosition(area.x, area.y);
    GUIAssets::drawWindow(shape->graphics(), area.width, area.height, topBand, bottomBand,
                          assets.requireTexture("gui_tile"), assets.requireTexture("gui_line"),
                          assets.requireTexture("v_line"), 0x000000);
}

void itemPanel(Sprite& parent, double width, double height) {
    Graphics& graphics = parent.add<Shape>()->graphics();
    graphics.lineStyle(1.5, RIM_INK);
    graphics.beginFill(AssetsData::ITEM_BG_COLOR, AssetsData::ITEM_BG_ALPHA);
    graphics.drawRoundRect(0, 0, width, height, TILE_RADIUS);
    graphics.endFill();
}

void setGrey(DisplayObject& object, bool grey) {
    // Going back to colour clears the filter; one that the object had before it was greyed does
    // not return.
    grey ? object.setFilter(ColorMatrixFilter::saturation(-1)) : object.clearFilter();
}

std::shared_ptr<Shape> panel(Sprite& parent, const AssetManager& assets, const Rect& area,
                             double topBand, double bottomBand) {
    auto shape = parent.add<Shape>();
    Graphics& graphics = shape->graphics();
    DisplayFactory::drawRect(graphics, area.width, area.height, assets.requireTexture("gui_tile"),
                             {}, PANEL_RADIUS, area.x, area.y);
    // The bands must leave some height between them, because the gradient is made for the rest:
    // 200 with bands of 36 and 0 leaves 164.
    const Rect well{area.x, area.y + topBand, area.width, area.height - topBand - bottomBand};
    // Where a band is left out, the well's corners fall on the panel's own, and square ones would
    // stick out past the rounding.
    const bool reachesCorners = topBand == 0 || bottomBand == 0;
    drawGradient(graphics, GradientTextures::background(well.height), well,
                 reachesCorners ? PANEL_RADIUS : 0);

    const TexturePtr line = assets.requireTexture("gui_line");
    if (topBand > 0) drawRule(graphics, line, {well.x, well.y}, {well.right(), well.y});
    if (bottomBand > 0) {
        drawRule(graphics, line, {well.right(), well.bottom()}, {well.x, well.bottom()});
    }
    // Last, so that the rim covers the outer edges of the tile and the well and the ends of the
    // rules.
    drawRim(graphics, area, PANEL_RADIUS);
    return shape;
}

// The gradient must exist and have a height, since the scale divides by it. One 100 high over an
// area 50 high is scaled by 0.52.
void drawGradient(Graphics& graphics, const TexturePtr& gradient, const Rect& area, double radius) {
    // A unit longer at each end, so that the edges never reach round to the other end's colour.
    const Matrix fit = Matrix::translation(0, area.y - 1) *
                       Matrix::scaling(1, (area.height + 2) / gradient->height());
    graphics.beginTextureFill(gradient, fit);
    graphics.drawRoundRect(area.x, area.y, area.width, area.height, radius);
    graphics.endFill();
}

void drawFrame(Graphics& graphics, const TexturePtr& frame, const TexturePtr& background,
               const Rect& area, double thickness) {
    drawGradient(graphics, frame, area, TILE_RADIUS);
    // Must follow the frame, which stays visible only where this leaves it bare. A thickness of 4
    // gives inner corners of 8 - 2 = 6.
    drawGradient(graphics, background, area.inflated(-thickness), TILE_RADIUS - thickness / 2);
}

void drawRule(Graphics& graphics, const TexturePtr& line, Vec2 from, Vec2 to) {
    // The stroke is as thick as the texture is high, which keeps the texture at its own size
    // across the line.
    graphics.lineTexture(line->height(), line);
    graphics.moveTo(from.x, from.y);
    graphics.lineTo(to.x, to.y);
    // Without this, shapes drawn later into the same graphics would be outlined with the rule.
    graphics.noLine();
}

void drawRim(Graphics& graphics, const Rect& area, double radius) {
    // Both strokes follow one outline, so the wide ink goes first: steel 3 wide over ink 7 wide
    // leaves 2 of ink on either side.
    for (const auto& [color, thickness] : {std::pair{RIM_INK, 7.0}, {RIM_STEEL, 3.0}}) {
        DisplayFactory::drawRect(graphics, area.width, area.height, {}, color, radius, area.x,
                                 area.y, thickness);
    }
}

}  // namespace Widgets
