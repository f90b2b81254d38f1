#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/backends/desktop/DesktopBackend.h"
#include "game/race/item/ItemsData.h"
#include "playtest/Player.h"
#include "support/CarTest.h"
#include "utils/input/KeyState.h"

namespace {

enum class Action { BackTilt, FrontTilt, Brake, Boost, UseItem };

/// The key code that the desktop makes of a key pressed on the keyboard, by its place there; 0 if
/// it makes none. The window comes and goes in a process of its own, as the program's does.
int typed(SDL_Scancode key) {
    return inOwnProcess([key] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DesktopBackend desktop("Keys");
        while (desktop.pollInput()) {
        }
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = key;
        SDL_PushEvent(&event);
        int code = 0;
        while (const auto input = desktop.pollInput()) {
            if (const auto* pressed = std::get_if<KeyInput>(&*input)) code = pressed->code;
        }
        return code;
    });
}

class DesktopKeys : public CarTest {
protected:
    /// What the action does to a car that stands, and then holds it for a while: the spin in the
    /// air for a tilt, the speed for the brake and the boost, and 1 for an item that went.
    double effect(Action action, const std::function<void(bool)>& hold) {
        openStanding({}, {}, {{"unlimBoost", true}});
        KeyState::activate(sim.stage());
        car().setDrive(true);
        if (action == Action::BackTilt || action == Action::FrontTilt) place(car(), {0, -3000});
        if (action == Action::UseItem) car().addItem(ItemsData::TRAP);
        hold(true);
        world.run(action == Action::UseItem ? 0.1 : 0.5);
        hold(false);
        PlayerController::releaseAll();
        switch (action) {
            case Action::BackTilt:
            case Action::FrontTilt:
                return car().chassis()->angularVelocity();
            case Action::Brake:
            case Action::Boost:
                return car().chassis()->velocity().x;
            case Action::UseItem:
                return car().itemId == Car::NO_ITEM;
        }
        return 0;
    }

    /// The same through the race's own control, where it has one.
    double controlEffect(Action action) {
        static const std::map<Action, bool*> CONTROLS{
            {Action::BackTilt, &PlayerController::back_tilt},
            {Action::FrontTilt, &PlayerController::front_tilt},
            {Action::Brake, &PlayerController::brake},
            {Action::Boost, &PlayerController::boost}};
        if (action == Action::UseItem) return 1;  // the item's button always uses it
        return effect(action, [&](bool down) { *CONTROLS.at(action) = down; });
    }
};

}  // namespace

// The keys of the README's table of controls.
TEST_F(DesktopKeys, EachKeyOfTheControlsDoesWhatItsButtonDoes) {
    struct Case {
        SDL_Scancode key;
        Action action;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, Action::BackTilt},  {SDL_SCANCODE_LEFT, Action::BackTilt},
        {SDL_SCANCODE_D, Action::FrontTilt}, {SDL_SCANCODE_RIGHT, Action::FrontTilt},
        {SDL_SCANCODE_S, Action::Brake},     {SDL_SCANCODE_DOWN, Action::Brake},
        {SDL_SCANCODE_Z, Action::Boost},     {SDL_SCANCODE_N, Action::Boost},
        {SDL_SCANCODE_X, Action::UseItem},   {SDL_SCANCODE_SPACE, Action::UseItem},
    };
    for (const auto [key, action] : cases) {
        const char* name = SDL_GetScancodeName(key);
        const int code = typed(key);
        ASSERT_NE(code, 0) << name << " reaches the game";
        const double byKey = effect(action, [&](bool down) { sim.key(code, down); });
        const double byControl = controlEffect(action);
        const double idle = effect(action, [](bool) {});
        // A key reaches the car a frame after a button.
        EXPECT_NEAR(byKey, byControl, 0.15 * std::abs(byControl)) << name;
        EXPECT_GT(std::abs(byKey - idle), 0.5) << name << " makes a difference";
    }
}

// It restarts the race from the pause window, which the shipped program's test shows.
TEST(DesktopKeyCodes, TheRestartKeyReachesTheGameAsR) {
    EXPECT_EQ(typed(SDL_SCANCODE_R), 'R');
}
