/*
 * Measures, levels, trims and encodes samples. Level scales by what Peak and Loudness find, while
 * TrimSilence compares with an absolute floor, so a sound must be levelled first for the floor to
 * mean the same as in others.
 */
#include "bake/audio/wave.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/byte_stream.h"

namespace Bake {

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Keeps a running sum of squares, adding the newest and dropping the one that leaves the window.
// With a window of 2, the samples 0, 0.6, 0.8 give at most 0.36 + 0.64 = 1, and so 0.71. A sound
// shorter than the window is measured as if padded with silence.
float Loudness(const Samples& samples, size_t window) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Level(Samples& samples, float target, size_t window) {
    constexpr float kCeiling = 0.89f;
    const float peak = Peak(samples);
    // Silence has no gain that could level it, and would divide by zero.
    if (peak == 0) return;
    const float gain = std::min(target / Loudness(samples, window), kCeiling / peak);
    for (float& sample : samples) sample *= gain;
}

void TrimSilence(Samples& samples, float floor) {
    constexpr size_t kFade = SampleCount(0.01f);
    const auto loud =
        std::ranges::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    // If nothing is above the floor the search ends at rend, and at most the length of the fade is
    // left.
    const size_t end = std::min(samples.size(), static_cast<size_t>(samples.rend() - loud) + kFade);
    samples.resize(end);
    for (size_t i = 0; i < std::min(kFade, end); ++i) samples[end - 1 - i] *= static_cast<float>(i) / kFade;
}

std::vector<std::uint8_t> EncodeWav(const Samples& samples, int channels) {
    constexpr std::uint16_t kPcm = 1, kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto frameBytes = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));

    ByteWriter file;
    file.WriteAll(std::string_view("RIFF"));
    // 36 bytes stand between this field and the samples: 4 of "WAVE", 24 of format and 8 of data
    // heading.
    file.Write<std::uint32_t>(36 + dataBytes);
    file.WriteAll(std::string_view("WAVEfmt "));
    file.Write<std::uint32_t>(16);
    file.Write(kPcm);
    file.Write(static_cast<std::uint16_t>(channels));
    file.Write<std::uint32_t>(kSampleRate);
    file.Write<std::uint32_t>(kSampleRate * frameBytes);
    file.Write(frameBytes);
    file.Write(kBits);
    file.WriteAll(std::string_view("data"));
    file.Write(dataBytes);
    for (const float sample : samples)
        file.Write(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    return file.Finish();
}

}  // namespace Bake
