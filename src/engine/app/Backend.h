#pragma once

#include <optional>
#include <string>

#include "engine/app/Input.h"

class DeviceServices;

/// The size of the window, or of the whole screen, in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// What the App needs of the machine it runs on.
class Backend {
public:
    virtual ~Backend() = default;

    virtual ScreenSize screenSize() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;

    /// Hides the system's bars where the device can, and gives the size of the screen without them.
    virtual std::optional<ScreenSize> enterImmersiveMode() = 0;
    virtual void keepAwake() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual DeviceServices& services() = 0;

    virtual std::optional<Input> pollInput() = 0;

    /// Sleeps until the next frame is due or, when `idle`, until there is input.
    virtual void waitForFrame(bool idle) = 0;

    /// Whether every frame is drawn. If not, pictures are not decoded until they are needed.
    virtual bool draws() const = 0;
    virtual void present() = 0;

    /// Whether a load may take as many frames as the machine needs; if not, runs are repeatable.
    virtual bool runsInRealTime() const = 0;

    virtual double runTimeSeconds() const = 0;
    virtual double epochSeconds() const = 0;
    virtual double utcOffsetSeconds(double epochSeconds) const = 0;
};
