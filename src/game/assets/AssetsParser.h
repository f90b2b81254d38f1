#pragma once

#include <memory>
#include <string>
#include <vector>

#include "signals/Signal.h"

struct CarParams;
struct LevelData;

/// Loads what one race needs into GFXStorage, in four steps: the HUD's art, the theme with the
/// sounds, the cars' art, and the files of the bots that it has chosen.
class AssetsParser : public Trackable {
public:
    /// Returns true when nothing had to be loaded, on a restart. `bots` is filled by the time of
    /// `completeSignal`, and must live as long.
    bool parse(std::shared_ptr<const LevelData> level, const CarParams& player,
               std::vector<CarParams>& bots);
    void dispose();

    /// Dormant: the last step through SafeURLLoader, which goes on without a bot that fails.
    void loadBotsFrom(const std::string& folder, std::size_t index = 0);

    Signal<> guiReadySignal;
    Signal<> completeSignal;

private:
    void loadGui();
    void loadTheme();
    void loadCars();
    void loadBots();
    void addBot(const std::string& text, const std::string& path);

    std::shared_ptr<const LevelData> levelData;
    std::vector<CarParams>* botList = nullptr;
    std::vector<std::string> botsIds;
};
