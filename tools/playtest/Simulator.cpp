/*
 * Runs the app on a headless backend and plays it through touches and the display tree. Touches
 * are queued on the backend and take effect as frames run, so gestures alternate between the two.
 * Searches walk the visible objects from back to front and keep the last match, which is the
 * frontmost.
 */
#include "playtest/Simulator.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/app/AppFolder.h"
#include "engine/app/Random.h"
#include "engine/app/Store.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
#include "game/Main.h"

namespace {

namespace fs = std::filesystem;

// Adds a parent before its children, depth first. A hidden object returns at once, which leaves
// out everything inside it.
void collectShown(DisplayObject& object, std::vector<DisplayObject*>& out) {
    if (!object.visible()) return;
    out.push_back(&object);
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collectShown(*child, out);
    }
}

}  // namespace

Simulator::Simulator(const Options& options) : backend(options.size), app(backend) {
    // The seed and both folders are set before the stage starts, so that whatever starts with it
    // already finds them.
    Random::seed(options.seed);
    Store::setFolder(options.saveFolder);
    AppFolder::setRoot(options.appFolder.empty() ? bakedAppFolder() : options.appFolder);
    Main::startStage(app, options.size);
}

std::string Simulator::bakedAppFolder() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "app").string();
}

void Simulator::frames(int count) {
    for (int i = 0; i < count; ++i) app.frame();
}

void Simulator::wait(double seconds) {
    frames(static_cast<int>(std::lround(seconds * app.frameRate())));
}

bool Simulator::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is measured on the backend's clock, whereas `wait` converts seconds into a number
    // of frames.
    const double end = backend.runTimeSeconds() + seconds;
    while (!condition()) {
        if (backend.runTimeSeconds() >= end) return false;
        app.frame();
    }
    return true;
}

void Simulator::touch(TouchPhase phase, Vec2 position, int finger) {
    backend.inject(TouchInput{finger, phase, stage().screenMatrix().apply(position)});
}

void Simulator::tap(Vec2 position) {
    touch(TouchPhase::Began, position);
    // The finger stays down for two frames, so the press is handled before the release; a tap
    // takes three frames in all.
    frames(2);
    touch(TouchPhase::Ended, position);
    frames(1);
}

void Simulator::tap(std::string_view name) {
    const DisplayObject* object = find(name);
    if (!object) throw std::runtime_error("Nothing named " + std::string(name) + " is shown");
    tap(*object);
}

void Simulator::swipe(Vec2 from, Vec2 to, double seconds) {
    // At 60 frames a second, 0.5 seconds gives 30 moves. At least one is made, so a swipe of no
    // duration still travels; the last move lands exactly on `to`.
    const int steps = std::max(1, static_cast<int>(seconds * app.frameRate()));
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        touch(TouchPhase::Moved, from + (to - from) * i / steps);
    }
    touch(TouchPhase::Ended, to);
    frames(1);
}

std::vector<DisplayObject*> Simulator::shown() {
    std::vector<DisplayObject*> objects;
    collectShown(stage(), objects);
    return objects;
}

DisplayObject* Simulator::find(std::string_view name) {
    DisplayObject* found = nullptr;
    for (DisplayObject* object : shown()) {
        if (object->name() == name) found = object;
    }
    return found;
}

TextField* Simulator::findText(std::string_view part) {
    TextField* found = nullptr;
    for (DisplayObject* object : shown()) {
        auto* field = dynamic_cast<TextField*>(object);
        if (field && field->text().find(part) != std::string::npos) found = field;
    }
    return found;
}

bool Simulator::reachable(const DisplayObject& object) {
    // A hit on a child of the object counts as reaching it, while a hit on something that covers
    // it does not.
    return object.contains(stage().hitTest(object.globalBounds().center()));
}

Bitmap Simulator::screenshot() {
    backend.startGraphics();
    app.draw();
    return app.renderer().readPixels();
}

void Simulator::saveScreenshot(const std::string& pngPath) {
    // Made absolute first, because a bare name such as "a.png" has an empty parent path.
    fs::create_directories(fs::absolute(pngPath).parent_path());
    screenshot().savePng(pngPath);
}
