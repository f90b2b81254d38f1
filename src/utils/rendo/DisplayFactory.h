#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

class Graphics;

/// Builds display objects in one call each, and adds them to `parent` unless that is null.
class DisplayFactory {
public:
    /// What a rectangle is filled or outlined with: nothing, a colour or a texture.
    using Paint = std::variant<std::monostate, Color, TexturePtr>;

    /// The largest width and height of a text field built here.
    static inline double MAX_TF_SIZE = 854;

    static void drawRect(Graphics& graphics, double w, double h, const Paint& fill = {},
                         const Paint& line = {}, double radius = 0, double x = 0, double y = 0,
                         double thickness = 1);

    static std::shared_ptr<Button> getButton(Sprite* parent, TexturePtr upTexture,
                                             TexturePtr downTexture = nullptr, double x = 0,
                                             double y = 0, bool centred = false, double pivotX = 0,
                                             double pivotY = 0, Callback<> triggered = nullptr);

    static std::shared_ptr<Image> getImage(Sprite* parent, TexturePtr texture, double x = 0,
                                           double y = 0, bool centred = false, double pivotX = 0,
                                           double pivotY = 0, bool touchable = true);

    static std::shared_ptr<TextField> getTextField(
        Sprite* parent, int width, int height, std::string_view text = "", double x = 0,
        double y = 0, const std::string& fontName = "Verdana", double fontSize = 12,
        Color color = 0xFFFFFF, HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center,
        bool centred = false, bool touchable = false);

    static void pivotToCenter(DisplayObject& object);
};
