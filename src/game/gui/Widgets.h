#pragma once

#include <string_view>

#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "game/assets/AssetsData.h"
#include "utils/rendo/DisplayFactory.h"

class AssetManager;

/// The pieces that windows and screens are put together from, so that they all look alike.
namespace Widgets {

inline constexpr double DIMMED = 0.8;
inline constexpr double PANEL_RADIUS = 10;

/// A black layer over the whole stage that takes every touch, for a parent at the stage's centre.
std::shared_ptr<Quad> dimmer(Sprite& parent, double alpha = DIMMED);

/// Puts an object's origin at the centre of the stage.
void centreOnStage(DisplayObject& object);

/// A text in the bold italic face.
std::shared_ptr<TextField> label(Sprite& parent, const Rect& box, std::string_view text,
                                 double size = AssetsData::DEFAULT_FONT_SIZE,
                                 Color color = 0xFFFFFF, HAlign align = HAlign::Center);
std::shared_ptr<TextField> leftLabel(Sprite& parent, const Rect& box, std::string_view text);

/// A picture or a button of the group, centred on a point and named after its texture.
std::shared_ptr<Image> picture(Sprite& parent, const AssetManager& assets, const std::string& name,
                               Vec2 centre);
std::shared_ptr<Button> button(Sprite& parent, const AssetManager& assets, const std::string& name,
                               Vec2 centre, Callback<> triggered);

/// "left_btn" (`step` -1) or "right_btn" (1) at that edge of the screen, level with the parent's
/// origin, for a parent at the screen's centre.
std::shared_ptr<Button> edgeArrow(Sprite& parent, const AssetManager& assets, int step,
                                  Callback<> triggered);

/// A band of "gui_tile" across the screen, from the height of the screen's `edge` to a rule of
/// "gui_line" at `inner`, for a parent at the stage's centre.
void band(Sprite& parent, const AssetManager& assets, double edge, double inner);

/// A black window in the frame of `GUIAssets::drawWindow`.
void window(Sprite& parent, const AssetManager& assets, const Rect& area, double topBand,
            double bottomBand);

/// The translucent ground of a counter or a tile, from the parent's origin.
void itemPanel(Sprite& parent, double width, double height);

/// Shows an object in black and white, or in its colours again.
void setGrey(DisplayObject& object, bool grey);

/// A rounded panel of "gui_tile", with a grey well between a top and a bottom band and a rule of
/// "gui_line" along each. A band of 0 is left out.
std::shared_ptr<Shape> panel(Sprite& parent, const AssetManager& assets, const Rect& area,
                             double topBand, double bottomBand);

/// Fills a rounded rectangle with a vertical gradient, stretched over its height.
void drawGradient(Graphics& graphics, const TexturePtr& gradient, const Rect& area,
                  double radius = 0);
/// A rounded tile of two gradients: the frame, and the background `thickness` inside it.
void drawFrame(Graphics& graphics, const TexturePtr& frame, const TexturePtr& background,
               const Rect& area, double thickness);
void drawRule(Graphics& graphics, const TexturePtr& line, Vec2 from, Vec2 to);

/// The inked steel edge around a window.
void drawRim(Graphics& graphics, const Rect& area, double radius = 3);

}  // namespace Widgets
