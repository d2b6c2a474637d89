// Sound as numbers, and as a WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Bake {

// Enough for everything below 16 kHz, which is all that the encoder keeps of the music, at under three quarters of
// the size of a compact disc's rate. The mixer converts to the rate of the device as it loads.
constexpr int kSampleRate = 32000;

// From -1 to 1; stereo is interleaved.
using Samples = std::vector<float>;

constexpr size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

float Peak(const Samples& samples);
// The root mean square of the loudest `window` samples in a row, which is close to how loud a sound seems.
float Loudness(const Samples& samples, size_t window);
// Brings the loudness to `target`, or as near as the peak allows.
void Level(Samples& samples, float target, size_t window);

// Ends the sound once it stays below `floor`, fading out over a few milliseconds so that the cut cannot click.
void TrimSilence(Samples& samples, float floor);

// 16 bits.
std::vector<std::uint8_t> EncodeWav(const Samples& samples, int channels);

}  // namespace Bake
