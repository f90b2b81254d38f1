/*
 * Turns a switch's meaning round for a picture: activating hides it, deactivating or resetting
 * shows it. The id stays fixed so the picture can be matched.
 */
#pragma once

#include "engine/display/Image.h"
#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"

/// A decor picture that a toggle hides.
class DecorActivatable : public Image, public IActivatable, public IReseted {
public:
    DecorActivatable(TexturePtr texture, int id) : Image(std::move(texture)), id(id) {}

    void activate() override { setVisible(false); }
    void deactivate() override { setVisible(true); }
    void reset() override { setVisible(true); }
    void dispose() override { Image::dispose(); }

    const int id;
};
