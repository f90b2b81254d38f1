#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

struct XmlElement;

/// An emitter's settings and its picture, which any number of systems may share. Lengths are in
/// stage units, times in seconds and angles in radians. See docs/formats.md.
struct ParticleOptions {
    /// Each particle draws its own value, at most `variance` to either side.
    struct Range {
        double value = 0;
        double variance = 0;
    };

    /// From 0 to 1 each.
    struct Tint {
        double red = 1, green = 1, blue = 1, alpha = 1;
    };

    /// Throws a ContentError that names `fileName` if the XML is no emitter or the texture is null.
    static std::shared_ptr<ParticleOptions> fromXml(const XmlElement& emitter, TexturePtr texture,
                                                    const std::string& fileName = "emitter");

    TexturePtr texture;
    int maxParticles = 0;  ///< Also sets the rate: this many are emitted in a mean lifetime.
    double duration = -1;  ///< Negative for no end.
    bool additive = false;
    Vec2 gravity;
    double drag = 0;  ///< The rate, per second, at which speed decays.
    Range life, angle, speed, offsetX, offsetY, startSize, endSize, rotation, spin;
    std::vector<Tint> tints;  ///< Spread evenly over a particle's life; never empty.
};
