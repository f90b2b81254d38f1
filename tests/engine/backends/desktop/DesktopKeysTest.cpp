#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/backends/desktop/DesktopBackend.h"
#include "game/race/item/ItemsData.h"
#include "support/CarTest.h"
#include "utils/input/KeyState.h"

namespace {

enum class Action { BackTilt, FrontTilt, Brake, Boost, UseItem };

/// What the desktop makes of a key pressed on the keyboard, by its place there.
std::vector<std::optional<KeyInput>> typed(const std::vector<SDL_Scancode>& keys) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::optional<KeyInput>> inputs;
    {
        DesktopBackend desktop("Keys");
        while (desktop.pollInput()) {
        }
        for (const SDL_Scancode key : keys) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.scancode = key;
            SDL_PushEvent(&event);
            std::optional<KeyInput> input;
            while (const auto next = desktop.pollInput()) {
                if (const auto* pressed = std::get_if<KeyInput>(&*next)) input = *pressed;
            }
            inputs.push_back(input);
        }
    }
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    return inputs;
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
    const std::vector<Case> cases{
        {SDL_SCANCODE_A, Action::BackTilt},  {SDL_SCANCODE_LEFT, Action::BackTilt},
        {SDL_SCANCODE_D, Action::FrontTilt}, {SDL_SCANCODE_RIGHT, Action::FrontTilt},
        {SDL_SCANCODE_S, Action::Brake},     {SDL_SCANCODE_DOWN, Action::Brake},
        {SDL_SCANCODE_Z, Action::Boost},     {SDL_SCANCODE_N, Action::Boost},
        {SDL_SCANCODE_X, Action::UseItem},   {SDL_SCANCODE_SPACE, Action::UseItem},
    };
    std::vector<SDL_Scancode> keys;
    for (const Case& each : cases) keys.push_back(each.key);
    const auto inputs = typed(keys);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto [key, action] = cases[i];
        const char* name = SDL_GetScancodeName(key);
        ASSERT_TRUE(inputs[i]) << name << " reaches the game";
        const int code = inputs[i]->code;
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
    const auto inputs = typed({SDL_SCANCODE_R});
    ASSERT_TRUE(inputs[0]);
    EXPECT_EQ(inputs[0]->code, 'R');
}
