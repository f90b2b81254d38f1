/*
 * Turns parallel lists of colours, ratios and alphas into the stops of a vertical gradient.
 */
#include "game/assets/GradientTextures.h"

#include "engine/display/Gradient.h"

TexturePtr GradientTextures::createTexture(std::span<const Color> colors,
                                           std::span<const double> ratios,
                                           std::span<const double> alphas, double height) {
    std::vector<Gradient::Stop> stops;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Ratios run to 255 but stops to 1, so 64 becomes about 0.25. Both other lists must be as
        // long as colors.
        stops.push_back({colors[i], alphas[i], ratios[i] / 255});
    }
    return Gradient::vertical(2, height, std::move(stops));
}
