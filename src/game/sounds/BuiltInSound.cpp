/*
 * Decodes the embedded bytes found under the file's name.
 */
#include "game/sounds/BuiltInSound.h"

#include "engine/app/Embedded.h"
#include "engine/audio/Sound.h"

std::shared_ptr<Sound> BuiltInSound::decode() const {
    return Sound::decode(embeddedFile(file), file);
}
