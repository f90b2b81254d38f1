#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "engine/geometry/Rect.h"
#include "engine/geometry/Vec2.h"
#include "engine/render/Bitmap.h"

struct _XDisplay;

/// An X server of the test's own, in memory, with a player's hands on it: the mouse and keys
/// through the server's test extension, and the focus moved as a window manager moves it.
class VirtualDisplay {
public:
    using Window = unsigned long;

    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// The value of DISPLAY for a program to open its windows here.
    const std::string& name() const { return displayName; }

    /// The screen as a player sees it, opaque.
    Bitmap screenshot();

    void moveMouse(Vec2 at);
    void pressMouse(bool down);
    /// A left click there, held for a little while, as a hand clicks.
    void click(Vec2 at);
    /// A key by its X name, such as "space" or "Left".
    void key(const std::string& name, bool down);
    void tapKey(const std::string& name);

    /// The top window that the process has mapped, if it has one yet.
    std::optional<Window> windowOf(pid_t pid);
    void focus(Window window);
    /// Gives the focus to a window of the display's own, as a click on another program would.
    void focusElsewhere();
    /// Where the window stands on the screen, and its size.
    Rect frame(Window window);
    /// Gives the window another size, in place, as a tiling window manager or a move to another
    /// monitor does.
    void resize(Window window, int width, int height);
    /// Asks the window to close, as a window manager's close button or Alt+F4 asks.
    void askToClose(Window window);

private:
    void stop();
    void sync();

    pid_t server = -1;
    std::string displayName;
    _XDisplay* display = nullptr;
    Window elsewhere = 0;
};
