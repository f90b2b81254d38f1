/*
 * Encodes a whole sound with LAME in one go: set up, encode, flush what the encoder still holds,
 * then fill in the header. The handle closes itself, on a throw as well.
 */
#include "bake/sound/Mp3Writer.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {

Bytes encodeMp3(const std::vector<Wave>& channels, int sampleRate) {
    // LAME fills shared tables whenever an encoder is set up.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, channels.size());
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, 4);
    if (lame_init_params(lame) < 0) throw std::runtime_error("LAME refuses its settings");

    const int frames = channels[0].size();
    Bytes mp3(frames * 5 / 4 + 2 * 7200);  // LAME's worst case, for encoding and for flushing
    // With a single channel, front and back are the same wave.
    const int body = lame_encode_buffer_ieee_float(
        lame, channels.front().data(), channels.back().data(), frames, mp3.data(), mp3.size());
    // A negative body is an error code and is passed on, so one test below covers both calls.
    const int rest = body < 0 ? body : lame_encode_flush(lame, &mp3[body], mp3.size() - body);
    if (rest < 0) throw std::runtime_error("LAME failed to encode");
    mp3.resize(body + rest);
    // Overwrites the frame that LAME reserved at the start. It must follow the flush, when the
    // totals are known.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    return mp3;
}

}  // namespace bake
