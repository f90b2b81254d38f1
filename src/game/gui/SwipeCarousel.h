#pragma once

#include <map>

#include "engine/display/Sprite.h"

class AssetManager;
class Button;

/// A row of cards around its origin, the chosen one between its two smaller neighbours, that arrows
/// and swipes move through. While it is on the stage, a swipe counts anywhere on the screen.
class SwipeCarousel : public Sprite {
public:
    /// A finger must travel further than this, in stage units.
    static constexpr double SWIPE_DISTANCE = 64;

    /// The touches that are down no longer count as swipes.
    void forgetSwipes() { swipeStarts.clear(); }

protected:
    /// The arrows, "left_btn" and "right_btn", stand at the edges of the screen, level with the
    /// origin.
    explicit SwipeCarousel(const AssetManager& assets);

    /// The player asks for the previous (-1) or the next (1) card, whether there is one or not.
    virtual void onStep(int step) = 0;

    /// Puts a card `offset` places right of the middle, and tells whether it is shown there.
    bool placeCard(DisplayObject& card, int offset);

    /// Also brings the arrows to the front.
    void showArrows(bool left, bool right);

    /// Lets each arrow take the touches of a rectangle centred on it.
    void setArrowTouchSize(Vec2 size);

private:
    std::shared_ptr<Button> addArrow(const AssetManager& assets, int step);
    void onStageTouch(const Touch& touch);

    std::shared_ptr<Button> leftArrow;
    std::shared_ptr<Button> rightArrow;
    std::map<int, double> swipeStarts;  // touch id -> stage x
};
