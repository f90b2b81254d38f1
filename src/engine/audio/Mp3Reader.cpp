/*
 * Lets mpg123 read a byte view as if it were a file, through two callbacks that move the position
 * in `input`. The constructor restricts the output to 16-bit samples at one rate and opens the
 * stream; when that fails the channel count is 0, which callers must check first. Reads then go on
 * from the last one, or from where `seek` has put the decoder.
 */
#include "engine/audio/Mp3Reader.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/audio/AudioFormat.h"

Mp3Reader::Mp3Reader(ByteView mp3)
    : input{mp3}, handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    const auto readInput = [](void* source, void* out, size_t wanted) -> ssize_t {
        Input& in = *static_cast<Input*>(source);
        const ByteView rest = in.bytes.subspan(in.position);
        const size_t count = std::min(wanted, rest.size());
        std::copy_n(rest.begin(), count, static_cast<std::uint8_t*>(out));
        in.position += count;
        return count;
    };
    const auto seekInput = [](void* source, off_t offset, int whence) -> off_t {
        Input& in = *static_cast<Input*>(source);
        if (whence == SEEK_CUR) offset += in.position;
        if (whence == SEEK_END) offset += std::ssize(in.bytes);
        // The very end is a valid position, and a refused seek leaves the old one in place.
        if (offset < 0 || offset > std::ssize(in.bytes)) return -1;
        return in.position = offset;
    };

    mpg123_handle* decoder = handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    // With automatic resampling, a file of another rate could be converted instead of refused.
    mpg123_param(decoder, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0);
    // A frame may keep its data in this many before it, so a seek must start decoding that early.
    constexpr long RESERVOIR_FRAMES = 10;
    mpg123_param(decoder, MPG123_PREFRAMES, RESERVOIR_FRAMES, 0);
    mpg123_format_none(decoder);
    mpg123_format(decoder, SAMPLE_RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(decoder, readInput, seekInput, nullptr);
    if (mpg123_open_handle(decoder, &input) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, &channelCount, nullptr) != MPG123_OK) {
        channelCount = 0;
    }
}

int Mp3Reader::countFrames() {
    // The scan makes the length exact rather than an estimate. A length that mpg123 cannot tell is
    // negative and becomes 0.
    if (mpg123_scan(handle.get()) != MPG123_OK) return 0;
    return std::clamp<off_t>(mpg123_length(handle.get()), 0, std::numeric_limits<int>::max());
}

void Mp3Reader::seek(int frame) {
    mpg123_seek(handle.get(), frame, SEEK_SET);
}

int Mp3Reader::read(std::span<std::int16_t> samples) {
    size_t bytesRead = 0;
    mpg123_read(handle.get(), samples.data(), samples.size_bytes(), &bytesRead);
    // For example, 4096 bytes of stereo are 1024 frames.
    return bytesRead / sizeof(std::int16_t) / channelCount;
}
