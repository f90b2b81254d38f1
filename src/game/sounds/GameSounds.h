#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry/Vec2.h"
#include "sound/SoundManager.h"

class AssetManager;

/// A sound bank: the sounds loaded for some screens, played by name. A name that it does not hold
/// does nothing.
class GameSounds {
public:
    /// While false, `playSnd` skips every sound that does not loop.
    static inline bool sfx = true;
    static inline bool hardwareSfx = false;

    static void harwareSetup();
    static void updateGlobalSFX();

    virtual ~GameSounds() = default;

    /// Takes all sounds out of the loader; once until `release`.
    virtual void init(AssetManager& assets);
    virtual void release();

    /// Sounds go on playing while they are switched off, unheard.
    virtual void setSfx(bool on);
    void deactivate();
    void activate();

    /// With a source, it is at full volume within half of `maxDistance` from the listener and fades
    /// to nothing over the other half.
    void playSnd(std::string_view name, std::optional<Vec2> source = {}, double maxDistance = 0);
    void stopSnd(std::string_view name, bool resume = false);
    void resumeSnd(std::string_view name);

    /// Null for a name that the bank does not hold.
    std::shared_ptr<Snd> find(std::string_view name) const;

    bool inited = false;

    /// Gives the listener's present position; it should hold a handle to what it follows.
    std::function<Vec2()> listener;

protected:
    /// Starts the named music, looping, and returns it.
    std::shared_ptr<Snd> startTrack(std::string_view name);

    SoundManager tracksMgr;
    SoundManager sfxMgr;
    std::vector<std::string> names;  ///< In the loader's order.

private:
    std::map<std::string, std::shared_ptr<Snd>, std::less<>> sounds;
    std::map<std::string, double, std::less<>> positions;  // milliseconds
};
