#pragma once

#include <string>

#include "game/gui/Widgets.h"

class MissionGUIRendo;
class MovieClip;
struct MissionVO;

/// Builds the pieces of the HUD and its windows from the race's art. An element's texture, pivot
/// and position share its name, and positions count from the centre of the stage.
namespace HudArt {

const AssetManager& assets();

/// A missing entry is a ContentError.
Vec2 position(const std::string& name);
Vec2 pivot(const std::string& name);

/// To the nearest whole units.
Vec2 whole(Vec2 point);

/// How far the elements at the sides move outwards on a stage wider than the layout.
double wideShift();

/// Not touchable.
std::shared_ptr<Image> image(Sprite& parent, const std::string& name, Vec2 at);
std::shared_ptr<Image> image(Sprite& parent, const std::string& name);

/// Frames that are chosen, not played. Not touchable.
std::shared_ptr<MovieClip> frames(Sprite& parent, const std::string& name, Vec2 at);

std::shared_ptr<Button> button(Sprite& parent, const std::string& name, Vec2 at,
                               Callback<> triggered = nullptr);

/// Fills an area with the tiled metal, and rules it across at each of the heights.
Graphics& backdrop(Sprite& parent, const Rect& area, std::initializer_list<double> rules);

/// The title of a window, at the top edge of the stage.
void title(Sprite& parent, std::string_view text);

/// The panel of the tips and of the objectives, which hangs centred below the parent's origin.
void topPanel(Sprite& parent, std::string_view heading);

std::shared_ptr<MissionGUIRendo> badge(Sprite& parent, const MissionVO& mission, Vec2 at,
                                       double scale);

/// The badges of those missions that the race has.
void badges(Sprite& parent, Vec2 primaryAt, Vec2 secondaryAt, double scale);

}  // namespace HudArt
