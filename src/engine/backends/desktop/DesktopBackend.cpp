/*
 * Runs the program on a desktop through SDL. The constructor starts video, opens a borderless
 * window of the desktop's size and then tries the sound device, which may be missing. Input flows
 * from SDL's queue through pollInput() to translate(), which turns fingers, the left mouse button,
 * keys and window events into the engine's own input. waitForFrame() paces the program by the
 * steady clock and present() shows what was drawn. Sound runs apart from this, in a callback that
 * asks the mixer for samples.
 */
#include "engine/backends/desktop/DesktopBackend.h"

#include <SDL.h>

#include <ctime>
#include <thread>

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/GlWindow.h"

namespace {

// Whole nanoseconds: a rate of 60 would give 16,666,666.
constexpr std::chrono::nanoseconds FRAME{1'000'000'000 / BuildSettings::FRAME_RATE};
constexpr int FRAMES_TO_CATCH_UP = 3;
constexpr int IDLE_WAKE_MS = 200;  // SDL notices SIGTERM only when it wakes
// Real fingers get ids of 0 or more in translate(), so -1 cannot clash with one.
constexpr int MOUSE_FINGER = -1;
constexpr int SOUND_BUFFER_FRAMES = 1024;

// Copies a string that SDL allocated and frees the original. Null becomes an empty string.
std::string takeText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

// Letters go by their place on the keyboard, so that they are where the hand expects them.
std::optional<int> keyCodeOf(SDL_Scancode key) {
    // SDL numbers the letter keys in a row, so the third one, SDL_SCANCODE_C, gives 'A' + 2 = 'C'.
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return 'A' + (key - SDL_SCANCODE_A);
    // SDL places 0 after 9, not before 1, so 0 needs its own entry in the table below.
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return '1' + (key - SDL_SCANCODE_1);
    constexpr std::pair<SDL_Scancode, int> OTHERS[] = {
        {SDL_SCANCODE_0, '0'},
        {SDL_SCANCODE_RETURN, KeyCode::ENTER},
        {SDL_SCANCODE_LSHIFT, KeyCode::SHIFT},
        {SDL_SCANCODE_LCTRL, KeyCode::CONTROL},
        {SDL_SCANCODE_ESCAPE, KeyCode::ESCAPE},
        {SDL_SCANCODE_SPACE, KeyCode::SPACE},
        {SDL_SCANCODE_LEFT, KeyCode::LEFT},
        {SDL_SCANCODE_UP, KeyCode::UP},
        {SDL_SCANCODE_RIGHT, KeyCode::RIGHT},
        {SDL_SCANCODE_DOWN, KeyCode::DOWN},
        {SDL_SCANCODE_AC_BACK, KeyCode::BACK},
    };
    for (const auto& [scancode, code] : OTHERS) {
        if (scancode == key) return code;
    }
    return std::nullopt;
}

std::optional<Input> windowEvent(int event) {
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED) return AppEvent::Activate;
    if (event == SDL_WINDOWEVENT_FOCUS_LOST) return AppEvent::Deactivate;
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED) return AppEvent::Resize;
    if (event == SDL_WINDOWEVENT_CLOSE) return AppEvent::Quit;
    return std::nullopt;
}

}  // namespace

DesktopBackend::DesktopBackend(const std::string& title) {
    // Otherwise SDL could echo a touch as a mouse event, or a mouse event as a touch, and one
    // press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("Cannot reach the display");
    // Without a display SDL falls back on drawing to memory, where nobody could play.
    if (SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display to open a window on");
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) throwSdlError("Cannot measure the screen");
    window = std::make_unique<GlWindow>(title.c_str(), ScreenSize{mode.w, mode.h},
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_BORDERLESS);
    // The clock sets the pace. Vertical sync only prevents tearing, and must not hold it back.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= BuildSettings::FRAME_RATE - 1 ? 1 : 0);
    openSound();
}

// The order matters: closing the device ends the callbacks into the mixer, and the window must go
// while SDL is still running.
DesktopBackend::~DesktopBackend() {
    if (soundDevice) SDL_CloseAudioDevice(soundDevice);
    window.reset();
    SDL_Quit();
}

// Failure here is not fatal. The mixer learns whether there is an output, and the program goes on
// in silence.
void DesktopBackend::openSound() {
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = STEREO;
    format.samples = SOUND_BUFFER_FRAMES;
    // SDL gives the size in bytes and the mixer wants a count of floats: 1024 frames of two
    // channels are 8192 bytes, or 2048 floats. SDL calls this on its audio thread.
    format.callback = [](void*, Uint8* bytes, int size) {
        Mixer::instance().render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Allowing no changes makes SDL convert to the device's format, so the callback can rely
        // on floats at SAMPLE_RATE. The device opens paused and stays silent until it is unpaused
        // below.
        soundDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    Mixer::instance().setHasOutput(soundDevice != 0);
    if (soundDevice) {
        SDL_PauseAudioDevice(soundDevice, 0);
    } else {
        Log::warn("No sound device, so the game is silent:", SDL_GetError());
    }
}

std::string DesktopBackend::executableFolder() {
    return takeText(SDL_GetBasePath());
}

std::string DesktopBackend::saveFolder(const std::string& programName) {
    return takeText(SDL_GetPrefPath("", programName.c_str()));
}

void DesktopBackend::showError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

ScreenSize DesktopBackend::screenSize() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window->handle(), &size.width, &size.height);
    return size;
}

void DesktopBackend::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window->handle(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopBackend::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopBackend::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::warn("Cannot open an address:", SDL_GetError());
}

std::optional<Input> DesktopBackend::pollInput() {
    // Goes past events that mean nothing to the engine, so an empty result means that the queue
    // has run dry.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto input = translate(event)) return input;
    }
    return std::nullopt;
}

// SDL reports the mouse in window units, while the engine wants pixels of the drawable. If a
// window 1000 units wide has 2000 pixels, x = 300 becomes 600. The ratio of the widths serves both
// axes.
Vec2 DesktopBackend::mouseToPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window->handle(), &width, nullptr);
    return Vec2{double(x), double(y)} * screenSize().width / width;
}

std::optional<Input> DesktopBackend::translate(const SDL_Event& event) {
    // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1920 wide is
    // pixel 960. The mask cuts the 64-bit id to 31 bits, which keeps it from being negative.
    const auto finger = [&](TouchPhase phase) {
        const auto [width, height] = screenSize();
        return TouchInput{static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF),
                          phase,
                          {event.tfinger.x * double(width), event.tfinger.y * double(height)}};
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
            return finger(TouchPhase::Began);
        case SDL_FINGERMOTION:
            return finger(TouchPhase::Moved);
        case SDL_FINGERUP:
            return finger(TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return TouchInput{MOUSE_FINGER,
                              event.button.state ? TouchPhase::Began : TouchPhase::Ended,
                              mouseToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is down, so a Moved may come without a Began.
            return TouchInput{MOUSE_FINGER, TouchPhase::Moved,
                              mouseToPixels(event.motion.x, event.motion.y)};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto code = keyCodeOf(event.key.keysym.scancode)) {
                return KeyInput{*code, event.type == SDL_KEYDOWN};
            }
            break;
        case SDL_WINDOWEVENT:
            return windowEvent(event.window.event);
        case SDL_RENDER_DEVICE_RESET:
            return AppEvent::ContextLost;
        case SDL_QUIT:
            return AppEvent::Quit;
    }
    return std::nullopt;
}

void DesktopBackend::waitForFrame(bool idle) {
    // An idle program sleeps until an event comes. A timeout only starts the next wait, and the
    // null argument leaves the event in the queue for pollInput().
    while (idle && !SDL_WaitEventTimeout(nullptr, IDLE_WAKE_MS)) {
    }
    const Time now = std::chrono::steady_clock::now();
    // A short delay is made up by frames that do not sleep. After more than three frames, about 50
    // ms at a rate of 60, the schedule restarts from now instead of rushing through the backlog.
    if (now > nextFrame + FRAMES_TO_CATCH_UP * FRAME) nextFrame = now;
    std::this_thread::sleep_until(nextFrame);
    nextFrame += FRAME;
}

void DesktopBackend::present() {
    SDL_GL_SwapWindow(window->handle());
}

// The steady clock does not jump when the system's time is set, unlike the one in epochSeconds().
double DesktopBackend::runTimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

double DesktopBackend::epochSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The offset that holds at the given moment, daylight saving included: 3600 for one hour east of
// UTC. It is 0 if the conversion fails.
double DesktopBackend::utcOffsetSeconds(double epochSeconds) const {
    const auto time = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    return localtime_r(&time, &local) ? double(local.tm_gmtoff) : 0;
}
