#pragma once

#include <chrono>
#include <memory>

#include "engine/app/Backend.h"
#include "engine/backends/desktop/DesktopServices.h"

class GlWindow;
union SDL_Event;

/// A desktop through SDL: one window, the mouse as a finger, real clocks and the sound card.
class DesktopBackend : public Backend {
public:
    explicit DesktopBackend(const std::string& title);
    ~DesktopBackend() override;

    /// The folder of the executable, and the user's folder for the saves of that program; each ends
    /// with a separator, or is empty if there is none.
    static std::string executableFolder();
    static std::string saveFolder(const std::string& programName);

    /// Waits until the user has closed the box. Does nothing where there is no display.
    static void showError(const std::string& title, const std::string& message);

    ScreenSize screenSize() const override;
    void setFullScreen(bool fullScreen) override;
    std::optional<ScreenSize> enterImmersiveMode() override { return std::nullopt; }
    void keepAwake() override;
    void openUrl(const std::string& url) override;
    DesktopServices& services() override { return deviceServices; }
    std::optional<Input> pollInput() override;
    void waitForFrame(bool idle) override;
    bool draws() const override { return true; }
    void present() override;
    bool runsInRealTime() const override { return true; }
    double runTimeSeconds() const override;
    double epochSeconds() const override;
    double utcOffsetSeconds(double epochSeconds) const override;

private:
    using Time = std::chrono::steady_clock::time_point;

    void openSound();
    std::optional<Input> translate(const SDL_Event& event);
    Vec2 mouseToPixels(int x, int y) const;

    std::unique_ptr<GlWindow> window;
    DesktopServices deviceServices;
    Time started = std::chrono::steady_clock::now();
    Time nextFrame = started;
    unsigned soundDevice = 0;
};
