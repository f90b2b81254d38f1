/*
 * Stands in for a machine by counting frames. Each waitForFrame() moves run time and the mixer on
 * by one frame without sleeping, and pollInput() hands out the queued inputs in order. Graphics
 * start on request, or with the first frame if every frame is drawn.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include <SDL.h>

#include "BuildSettings.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/GlWindow.h"
#include "engine/render/Renderer.h"

HeadlessBackend::HeadlessBackend(ScreenSize size) : screen(size) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::startGraphics() {
    if (window) return;
    // The override priority beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("Cannot draw without a window");
    window = std::make_unique<GlWindow>("", screen, SDL_WINDOW_HIDDEN);
    // Keeps the driver loaded to the end, so that a leak checker sees what it still holds.
    SDL_GL_LoadLibrary(nullptr);
}

void HeadlessBackend::loseContext() {
    if (window) window->renewContext();
    // Goes ahead of inputs already waiting, so the app hears of the loss first.
    inputs.push_front(AppEvent::ContextLost);
}

std::optional<Input> HeadlessBackend::pollInput() {
    if (inputs.empty()) return std::nullopt;
    const Input next = inputs.front();
    inputs.pop_front();
    return next;
}

void HeadlessBackend::waitForFrame(bool) {
    ++frames;
    if (drawsEveryFrame) startGraphics();

    // One frame's share of sound: 44100 Hz at 60 frames a second would give 735 frames, or 1470
    // samples in stereo.
    constexpr int SOUND_FRAMES = SAMPLE_RATE / BuildSettings::FRAME_RATE;
    constexpr std::size_t SAMPLES = std::size_t{STEREO} * SOUND_FRAMES;
    if (recordsSound) {
        recordedSound.resize(recordedSound.size() + SAMPLES);
        Mixer::instance().render(std::span(recordedSound).last(SAMPLES));
    } else {
        Mixer::instance().skip(SOUND_FRAMES);
    }
}

void HeadlessBackend::present() {
    Renderer::finish();
}

double HeadlessBackend::runTimeSeconds() const {
    return double(frames) / BuildSettings::FRAME_RATE;
}
