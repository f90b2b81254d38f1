#pragma once

/// The theme whose ground fill is added to the picture behind it instead of covering it.
constexpr int WATER_THEME = 7;
