#pragma once

/// What the pause window and the level-complete window ask of the HUD.
enum class WindowAction { RESTART = 0, CLOSE = 2, PAUSE = 3 };
