#pragma once

/// Frames a second of every sound and of the output.
inline constexpr int SAMPLE_RATE = 44100;

/// A frame is a left and a right sample; buffers of floats hold them in turn.
inline constexpr int STEREO = 2;
