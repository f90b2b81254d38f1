#pragma once

#include <variant>

#include "engine/geometry/Vec2.h"

/// Codes of the keys that are not letters or digits, whose code is their upper-case character.
namespace KeyCode {
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int BACK = 16777238;
}  // namespace KeyCode

enum class TouchPhase { Began, Moved, Ended };

/// A finger, or the mouse while its button is down, in screen pixels.
struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// A key pressed or released, by its `KeyCode`.
struct KeyInput {
    int code = 0;
    bool down = false;
    bool consumed = false;  ///< Set by a listener of the App to keep the key from the stage.
};

/// What else the platform tells the app.
enum class AppEvent { Activate, Deactivate, Resize, ContextLost, Quit };

using Input = std::variant<TouchInput, KeyInput, AppEvent>;
