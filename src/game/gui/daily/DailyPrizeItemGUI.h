#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
struct XmlElement;

/// One day's card of the daily bonus, from its top left corner.
class DailyPrizeItemGUI : public Sprite {
public:
    enum class State { Past, Current, Future };

    static constexpr const char* FILE_NAME = "data/daily.xml";

    DailyPrizeItemGUI(const XmlElement& item, State state, const AssetManager& assets);

    int prize = 0;          ///< Diamonds.
    bool roulette = false;  ///< The day also opens the free boxes.
};
