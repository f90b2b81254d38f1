#pragma once

class AssetManager;

/// Decides which sound files the menus and each race load.
class SfxAssetsParser {
public:
    static constexpr int TRACKS_TOTAL = 2;
    static constexpr int ENGINE_COUNT = 3;
    static constexpr int ENGINE_TOTAL = 10;

    /// Race loads so far; the music, the engine starts and the horns take turns by it.
    static inline int counter = 0;

    static void enqueueMenuSfx(AssetManager& assets);
    static void enqueueRaceSfx(AssetManager& assets, int theme);
};
