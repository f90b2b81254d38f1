#pragma once

#include "sound/SoundManagerBase.h"

/// The manager of the sound banks, which can be filled again after it was disposed.
class SoundManager : public SoundManagerBase {
public:
    using SoundManagerBase::SoundManagerBase;

    void dispose() override {
        SoundManagerBase::dispose();
        sounds.clear();
    }
};
