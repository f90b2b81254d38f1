#pragma once

#include <vector>

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/render/Bitmap.h"

/// The root of the display tree, stretched over the screen. Every touch bubbles up to it.
class Stage : public Sprite {
public:
    /// The running App's.
    static Stage& instance();

    /// The size in stage units, and the screen pixels that it is drawn to.
    void setSize(double width, double height) { size = {width, height}; }
    void setViewport(const Rect& pixels) { view = pixels; }
    const Rect& viewport() const { return view; }

    /// Screen pixels a stage unit.
    double contentScaleFactor() const { return view.empty() ? 1 : view.width / size.x; }
    Matrix screenMatrix() const;

    Color color() const { return background; }
    void setColor(Color color) { background = color; }

    /// While stopped, frames, touches and the shared clock stand still. Stopping ends every touch
    /// and releases every key.
    void start() { isStarted = true; }
    void stop();
    bool started() const { return isStarted; }

    /// The shared animation clock.
    Juggler& juggler() { return sharedClock; }

    /// Sent every frame with the seconds passed, whether or not the listener is on the stage.
    Signal<double> enterFrameSignal;

    /// Sent with the key's code; a held key does not repeat.
    Signal<int> keyDownSignal;
    Signal<int> keyUpSignal;

    void advanceTime(double seconds);
    void handleTouch(const TouchInput& input);
    void handleKey(const KeyInput& key);

private:
    struct Finger {
        int id;
        Vec2 position;
        std::vector<std::weak_ptr<DisplayObject>> chain;  // the target, then its ancestors
    };

    void begin(int id, Vec2 position);
    void cancel(int id);
    static void deliver(const Finger& finger, Touch touch);

    Vec2 size{1, 1};
    Rect view;
    Color background = 0;
    bool isStarted = false;
    Juggler sharedClock;
    std::vector<Finger> fingers;
    std::vector<int> heldKeys;
};
