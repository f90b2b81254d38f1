#include "playtest/shots/Shots.h"

void shootMenu(Shots& game) {
    game.boot();
    game.wait(1);
    game.take("menu");
    game.tap("sett_btn");
    game.take("options");
    game.tap("sfx_btn");
    game.take("options-sound-off");
    game.tap("credits_btn");
    game.take("credits");
}
