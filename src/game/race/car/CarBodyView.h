#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "interfaces/IDisposable.h"

class Image;
class ParticleSystem;
struct CarGeometry;

/// The picture of a chassis with its decorations and its shield. It also owns the pictures of the
/// dangling parts and the boost fire, which lie beside it in the race's layers.
class CarBodyView : public Sprite, public IDisposable {
public:
    static std::shared_ptr<CarBodyView> get(int skinId) {
        return std::make_shared<CarBodyView>(skinId);
    }
    explicit CarBodyView(int skinId);

    /// Moves the boost fire's emitter to the car's fire point.
    void update();

    /// Switches the boost fire; only a change acts.
    void setBoost(bool on);
    void startBoost(double seconds);

    /// The particles in flight live out their time.
    void stopBoost();

    void setShield(bool on);
    bool shielded() const;
    void applyAlpha(double alpha);

    /// Bobs the body image. No race asks for it.
    void applySwing(double swingPhase);

    /// Takes the view, the parts and the fire off the display for good.
    void stop();
    void dispose() override;

    const int skinId;
    std::vector<std::shared_ptr<Image>> parts;
    std::shared_ptr<ParticleSystem> rocketSystem;

private:
    void addDecorations(const CarGeometry& geometry);

    std::shared_ptr<Image> image;
    std::shared_ptr<Image> shieldImage;
    Vec2 firepoint;
    bool _boost = false;
};
