#pragma once

/// Which of the race's buttons are held: the HUD writes them and the player's car reads them.
struct PlayerController {
    static inline bool brake = false;
    static inline bool boost = false;
    static inline bool front_tilt = false;
    static inline bool back_tilt = false;
    static inline bool jump = false;

    static void releaseAll() { brake = boost = front_tilt = back_tilt = jump = false; }
};
