#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/geometry/Vec2.h"
#include "engine/render/Bitmap.h"

class Renderer;
struct DrawState;

/// A typeface that text fields find by its name. Its measures are in ems.
class Font {
public:
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< On the baseline.
    };

    /// The outline, where a face has one, is the font's own.
    struct Style {
        double size;
        Color color;
    };

    static void add(const std::string& name, std::shared_ptr<Font> font);

    /// An unknown name gives the font that was added first; with no font at all, null.
    static std::shared_ptr<Font> find(const std::string& name);

    virtual ~Font() = default;

    /// From this letter to the next, kerning included.
    virtual double advance(char32_t code, char32_t next) = 0;
    virtual double capHeight() const = 0;

    virtual void draw(Renderer& renderer, const DrawState& state, std::span<const Letter> letters,
                      const Style& style) = 0;
};
