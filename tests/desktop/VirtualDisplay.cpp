/*
 * Runs an Xvfb server as a child process, connects to it as an X client, and turns the test's
 * calls into X requests: faked input, focus, resizing, a close message, and pixels read from the
 * root window. The constructor learns the display number through a pipe, and stop() ends both the
 * connection and the child, for the destructor and for a constructor that fails midway. Xlib
 * reports a refused request later, through onError, which keeps it in requestError; sync() waits
 * until the server has handled everything sent, then throws what was kept.
 */
#include "desktop/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

constexpr int SERVER_PATIENCE_MS = 20'000;
constexpr auto HOLD = std::chrono::milliseconds(120);  // several frames of the game

// The number that the server writes on the descriptor once it takes connections.
std::string readDisplayNumber(int descriptor) {
    std::string number;
    pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
    char letter = 0;
    // The patience counts anew for each byte. If the server exits or cannot be run, the pipe ends,
    // read gives 0 and the loop stops at once. For display 99 the bytes are '9', '9' and a
    // newline, which gives "99".
    while (poll(&wanted, 1, SERVER_PATIENCE_MS) == 1 && read(descriptor, &letter, 1) == 1) {
        if (letter == '\n') return number;
        number += letter;
    }
    throw std::runtime_error("Xvfb did not start");
}

// The first error of a request of the test's own, which the next sync() reports.
std::string requestError;

// Xlib's own handler ends the process, which would leave the server and the game running. A
// window of the game's may be gone by the time the test asks about it, which is no error.
int onError(Display* display, XErrorEvent* error) {
    // Only the first error is kept, since later ones may just follow from it.
    if (error->error_code == BadWindow || !requestError.empty()) return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    requestError = std::string(text) + " (request " + std::to_string(error->request_code) + ')';
    return 0;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    const std::string descriptor = std::to_string(ends[1]);
    server = fork();
    if (server == 0) {
        close(ends[0]);
        // Nor does the server outlive a test that dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", nullptr);
        // Reached only if execlp fails. _exit skips the exit handlers and buffered output that the
        // child copied from the test process.
        _exit(127);
    }
    // This must come before the read: while this process holds a writing end too, the pipe never
    // ends, and a server that died would cost the whole patience.
    close(ends[1]);
    try {
        if (server < 0) throw std::runtime_error("Cannot start Xvfb");
        displayName = ':' + readDisplayNumber(ends[0]);
        XSetErrorHandler(onError);
        display = XOpenDisplay(displayName.c_str());
        if (!display) throw std::runtime_error("Cannot open the display " + displayName);
        int unused = 0;
        if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused)) {
            throw std::runtime_error("The display has no test extension");
        }
    } catch (...) {
        close(ends[0]);
        // A destructor does not run for an object whose constructor throws, so the child has to be
        // ended here.
        stop();
        throw;
    }
    close(ends[0]);

    // The window lies outside the screen, so no screenshot shows it, but it has to be mapped, as X
    // refuses the focus to a window that is not viewable. override_redirect keeps window managers
    // from handling it.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    elsewhere =
        XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapWindow(display, elsewhere);
    sync();
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

void VirtualDisplay::stop() {
    // The connection closes first, because Xlib ends the process when it finds its server gone.
    if (display) XCloseDisplay(display);
    display = nullptr;
    // After a failed fork the value is -1, which kill would take for every process it may signal.
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    server = -1;
}

void VirtualDisplay::sync() {
    // False keeps the events in the queue.
    XSync(display, False);
    if (!requestError.empty()) {
        throw std::runtime_error("The display refused a request: " +
                                 std::exchange(requestError, {}));
    }
}

Bitmap VirtualDisplay::screenshot() {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes size{};
    XGetWindowAttributes(display, root, &size);
    XImage* image = XGetImage(display, root, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("Cannot read the screen");
    Bitmap picture(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // At a depth of 24 a pixel holds red, green and blue from the high byte down: 0x336699
            // gives 0x33, 0x66, 0x99.
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* out = picture.at(x, y);
            out[0] = (pixel >> 16) & 0xFF;
            out[1] = (pixel >> 8) & 0xFF;
            out[2] = pixel & 0xFF;
            out[3] = 0xFF;
        }
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDisplay::moveMouse(Vec2 at) {
    // The -1 stands for the screen the pointer is on. Fractions are cut off, so 12.9 becomes 12.
    XTestFakeMotionEvent(display, -1, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    sync();
}

void VirtualDisplay::pressMouse(bool down) {
    XTestFakeButtonEvent(display, Button1, down, 0);
    sync();
}

void VirtualDisplay::click(Vec2 at) {
    moveMouse(at);
    // Each pause spans several frames, so the game can see the pointer arrive, the button go down
    // and the button come up as separate steps.
    std::this_thread::sleep_for(HOLD);
    pressMouse(true);
    std::this_thread::sleep_for(HOLD);
    pressMouse(false);
    std::this_thread::sleep_for(HOLD);
}

void VirtualDisplay::key(const std::string& name, bool down) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    // An unknown name and a symbol that no key of this keyboard carries both end as code 0.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (!code) throw std::runtime_error("The display has no key " + name);
    XTestFakeKeyEvent(display, code, down, 0);
    sync();
}

void VirtualDisplay::tapKey(const std::string& name) {
    key(name, true);
    std::this_thread::sleep_for(HOLD);
    key(name, false);
    std::this_thread::sleep_for(HOLD);
}

std::optional<VirtualDisplay::Window> VirtualDisplay::windowOf(pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are searched, where a program's top windows stand as long
    // as no window manager wraps them in frames.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        // A window may vanish after the query; the call then gives 0, onError ignores the
        // BadWindow, and the search goes on.
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &left, &value) == Success &&
            value) {
            // Xlib hands over items of format 32 as longs, even where a long has 64 bits, hence
            // the cast.
            if (items == 1 && format == 32 && *reinterpret_cast<long*>(value) == pid) {
                found = children[i];
            }
            XFree(value);
        }
    }
    if (children) XFree(children);
    return found;
}

void VirtualDisplay::focus(Window window) {
    // If the window disappears while focused, the focus falls to whatever is under the pointer.
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    sync();
}

void VirtualDisplay::focusElsewhere() {
    focus(elsewhere);
}

Rect VirtualDisplay::frame(Window window) {
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0;
    int y = 0;
    // The window's own corner is translated to the root, as the attributes give a position
    // relative to the parent.
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        throw std::runtime_error("The window is gone");
    }
    return {double(x), double(y), double(attributes.width), double(attributes.height)};
}

void VirtualDisplay::resize(Window window, int width, int height) {
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    sync();
}

void VirtualDisplay::askToClose(Window window) {
    XEvent event{};
    // This is only a message, so the program closes by its own path and can still save. With an
    // empty event mask it goes to the client that created the window.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    sync();
}
