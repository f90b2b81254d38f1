#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/backends/headless/services/ScriptedServices.h"

class GlWindow;

/// A machine without a window, a sound card or a clock: time passes by one frame whenever one is
/// asked for, and input is whatever was injected.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(ScreenSize size);
    ~HeadlessBackend() override;

    /// Arrives with the next frame.
    void inject(const Input& input) { inputs.push_back(input); }

    /// Makes a graphics context, which nothing needs until a frame is drawn.
    void startGraphics();

    /// Destroys the graphics context, as a phone may, and tells the app with the next frame.
    void loseContext();

    double startDate = 1767268800;  ///< Epoch seconds at run time 0: noon on 1 January 2026.
    double utcOffset = 0;
    std::optional<ScreenSize> immersiveSize;
    bool drawsEveryFrame = false;
    bool recordsSound = false;

    std::vector<float> recordedSound;  ///< Stereo frames at SAMPLE_RATE.
    std::vector<std::string> openedUrls;
    bool fullScreen = false;
    bool keptAwake = false;

    ScreenSize screenSize() const override { return screen; }
    void setFullScreen(bool on) override { fullScreen = on; }
    std::optional<ScreenSize> enterImmersiveMode() override { return immersiveSize; }
    void keepAwake() override { keptAwake = true; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    ScriptedServices& services() override { return deviceServices; }
    std::optional<Input> pollInput() override;
    void waitForFrame(bool idle) override;
    bool draws() const override { return drawsEveryFrame; }
    void present() override;
    bool runsInRealTime() const override { return false; }
    double runTimeSeconds() const override;
    double epochSeconds() const override { return startDate + runTimeSeconds(); }
    double utcOffsetSeconds(double) const override { return utcOffset; }

private:
    ScreenSize screen;
    long frames = 0;
    std::deque<Input> inputs;
    std::unique_ptr<GlWindow> window;
    ScriptedServices deviceServices;
};
