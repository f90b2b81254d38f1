#pragma once

/// One prize of the free boxes.
struct RouletteItemVO {
    int type = 0;  ///< A prize kind of RouletteData.
    int amount = 0;
    double probably = 0;  ///< Its weight in the draw.
};
