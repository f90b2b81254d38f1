#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/formats/Bytes.h"

struct mpg123_handle_struct;

/// Decodes an MP3 in memory piece by piece, without the encoder's padding. The bytes must outlive
/// it.
class Mp3Reader {
public:
    explicit Mp3Reader(ByteView mp3);
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    /// 1 or 2; 0 when the bytes are not an MP3 at SAMPLE_RATE, and nothing else may be called.
    int channels() const { return channelCount; }

    /// The length in frames, counted by a walk through the file.
    int countFrames();

    void seek(int frame);

    /// Returns the frames read, fewer than fit only at the end.
    int read(std::span<std::int16_t> samples);

private:
    struct Input {
        ByteView bytes;
        std::int64_t position = 0;
    };

    Input input;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle;
    int channelCount = 0;
};
