#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/data/vo/RouletteItemVO.h"

class TextField;

/// The free boxes: one tap draws and grants a prize, the next closes. Its owner places it at the
/// stage's centre.
class RouletteGUIRnedo : public Sprite {
public:
    /// The prize that a number in [0, 1) picks by the weights; the first if none has any.
    static const RouletteItemVO& pick(std::span<const RouletteItemVO> prizes, double chance);

    void show(std::vector<RouletteItemVO> prizes);
    void updateTitle(const std::string& text);
    void dispose() override;

    Signal<RouletteGUIRnedo*> closeSignal;

private:
    void build();
    void open(DisplayObject& box);
    void reveal(const RouletteItemVO& prize, Vec2 from);

    std::string title = "Free Boxes";
    std::vector<RouletteItemVO> items;  // empty once a prize is granted
    std::shared_ptr<TextField> titleText;
    std::shared_ptr<TextField> bottomText;
    Juggler clock;
    bool closeArmed = false;
};
