/*
 * Keeps the table of held keys current from the stage's key signals.
 */
#include "utils/input/KeyState.h"

#include "engine/display/Stage.h"

void KeyState::activate(Stage& source) {
    source.keyDownSignal.add(+[](int code) { STATE[code] = true; });
    source.keyUpSignal.add(+[](int code) { STATE[code] = false; });
}
