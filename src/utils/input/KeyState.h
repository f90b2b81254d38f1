/*
 * Holds one table of key states for the whole program, which stays empty until activate connects
 * it to a stage.
 */
#pragma once

#include <map>

class Stage;

/// Which desktop keys are held.
class KeyState {
public:
    static inline std::map<int, bool> STATE;

    static void activate(Stage& source);

    static bool isDown(int keyCode) {
        // Unlike the index operator, find adds no entry for a key that was never pressed.
        const auto found = STATE.find(keyCode);
        return found != STATE.end() && found->second;
    }
};
