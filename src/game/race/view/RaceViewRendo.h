#pragma once

#include <array>
#include <memory>

#include "game/race/view/CameraPathes.h"
#include "game/race/view/RaceCamera.h"
#include "game/race/view/RaceViewCurrent.h"

class BgView;

/// The race view: made once, filled by every build and emptied by every close.
class RaceViewRendo : public IRaceView {
public:
    RaceViewRendo();

    void setup() override;
    void addCameraPath(std::vector<Vec2> points) override;
    void addFinish(const FinishRecord& record) override;
    void addGround(double x, double y, const std::vector<Vec2>& points, bool drawLine,
                   bool drawShape, double maxY, int lineId) override;
    void setParent(Sprite& parent) override;
    void cameraTween(bool value) override { raceCamera.tweening = value; }
    void update(double time, double targetX, double targetY, double speed) override;
    void clearAll() override;

    /// The race layer is empty after `clearAll`, and stays where it is until the next race.
    void removeFromParent() override {}
    Sprite* getContainer(int id) override;
    bool inCamera(double x, double y) const override { return raceCamera.inCamera(x, y); }

    RaceCamera raceCamera;

private:
    std::shared_ptr<BgView> bgView;
    std::shared_ptr<Sprite> raceLayer;
    std::array<std::shared_ptr<Sprite>, RaceViewCurrent::LAYER_COUNT> layers;
    CameraPathes cameraPathes;
};
