#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Font.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in a box, centred both ways unless told otherwise. It wraps at spaces, and is made
/// smaller where it would not fit, so it is never cut off.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text = "", std::string fontName = "",
              double fontSize = 12, Color color = 0xFFFFFF);

    const std::string& text() const { return content; }
    void setText(std::string_view text);
    void setFont(std::string fontName, double fontSize);
    double fontSize() const { return size; }
    void setFontSize(double fontSize) { setFont(face, fontSize); }
    Color color() const { return fill; }
    void setColor(Color color) { fill = color; }
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    void setBoxSize(double width, double height);

    /// What the text takes up inside the box.
    Rect textBounds();

    Rect localBounds() const override { return box; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    double overdraw() const override { return size; }

private:
    struct Row {
        std::size_t first;
        double width;
    };

    void layOut();
    bool breakIntoRows(double fontSize);

    Rect box;
    std::string content;
    std::string face;
    double size;
    Color fill;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool stale = true;
    std::shared_ptr<Font> font;
    double fittedSize = 0;
    std::vector<Font::Letter> letters;
    std::vector<Row> rows;
    Rect used;
};
