/*
 * Builds checked particle settings from an emitter element. Small local helpers read the numbers
 * and ranges and throw a ContentError when a rule is broken, so a caller gets complete options or
 * an exception. The checks on the element and the texture come first because later steps depend on
 * them.
 */
#include "engine/particles/ParticleOptions.h"

#include <charconv>

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"

namespace {

constexpr int MOST_PARTICLES = 10000;
constexpr double SHORTEST_LIFE = 0.001;

}  // namespace

std::shared_ptr<ParticleOptions> ParticleOptions::fromXml(const XmlElement& emitter,
                                                          TexturePtr texture,
                                                          const std::string& fileName) {
    const auto require = [&](bool holds, const std::string& reason) {
        if (!holds) throw ContentError(fileName, reason);
    };
    const auto number = [&](const XmlElement& element, const std::string& name, double fallback) {
        // An absent attribute takes the fallback, but one that is present and unreadable throws.
        require(element.number(name) || !element.attribute(name), name + " is not a number");
        return element.number(name).value_or(fallback);
    };
    const auto range = [&](const char* name, Range fallback = {}, double unit = 1) {
        const XmlElement* found = emitter.child(name);
        // The fallback is returned without applying unit, so it must already be in the stored
        // unit.
        if (!found) return fallback;
        return Range{number(*found, "value", 0) * unit, number(*found, "variance", 0) * unit};
    };
    require(emitter.name == "emitter", "is not an emitter");
    require(texture != nullptr, "has no picture");

    auto options = std::make_shared<ParticleOptions>();
    // An absent or unreadable count becomes 0, which the check below rejects.
    options->maxParticles = emitter.integer("maxParticles").value_or(0);
    require(options->maxParticles > 0 && options->maxParticles <= MOST_PARTICLES,
            "maxParticles must be from 1 to " + std::to_string(MOST_PARTICLES));
    options->duration = number(emitter, "duration", -1);
    options->additive = emitter.attribute("blend") == "add";
    options->gravity = {number(emitter, "gravityX", 0), number(emitter, "gravityY", 0)};
    options->drag = std::max(0.0, number(emitter, "drag", 0));

    options->life = range("life");
    // Even the shortest life, value less variance, must reach SHORTEST_LIFE: 1 with a variance of
    // 0.5 passes, 1 with 1 throws.
    require(options->life.value - std::abs(options->life.variance) >= SHORTEST_LIFE,
            "<life> must be above its variance");
    options->speed = range("speed");
    options->offsetX = range("offsetX");
    options->offsetY = range("offsetY");
    options->startSize = range("startSize", {texture->width()});
    // Read after startSize, which it falls back on.
    options->endSize = range("endSize", options->startSize);
    options->angle = range("angle", {}, toRadians(1));
    options->rotation = range("rotation", {}, toRadians(1));
    options->spin = range("spin", {}, toRadians(1));

    for (const XmlElement* color : emitter.childrenNamed("color")) {
        const std::string text = color->attribute("value").value_or("#FFFFFF");
        const char* end = text.data() + text.size();
        unsigned rgb = 0;
        // Seven characters and a parse that reaches the end together mean exactly six hex digits.
        require(text.size() == 7 && text[0] == '#' &&
                    std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
                "a colour must be #RRGGBB");
        // #FF8000 gives 1, 128 / 255 and 0.
        options->tints.push_back({(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                                  (rgb & 0xFF) / 255.0, number(*color, "alpha", 1)});
    }
    if (options->tints.empty()) options->tints.emplace_back();
    // Moved only now, since startSize still needed the texture's width.
    options->texture = std::move(texture);
    return options;
}
