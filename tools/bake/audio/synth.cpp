#include "bake/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Bake {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float operator()() {
        state_ = state_ * 1664525 + 1013904223;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * 0x1p-31f;
    }

private:
    std::uint32_t state_;
};

// A state-variable filter, which stays stable however fast its frequency moves.
class BandPass {
public:
    float operator()(float input, float hertz, float q) {
        const float g = std::tan(kTau / 2 * std::min(hertz / kSampleRate, 0.45f));
        const float band = (g * (input - low_) + band_) / (1 + g * (g + 1 / q));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        return band / q;
    }

private:
    float band_ = 0, low_ = 0;
};

class Oscillator {
public:
    // From 0 to 1.
    float Advance(float hertz) { return phase_ = std::fmod(phase_ + hertz / kSampleRate, 1.f); }

private:
    float phase_ = 0;
};

// Glides evenly through `values` as `progress` runs from 0 to 1.
float Glide(std::span<const float> values, float progress) {
    const float at = progress * static_cast<float>(values.size() - 1);
    const size_t from = std::min(static_cast<size_t>(at), values.size() - 1),
                 to = std::min(from + 1, values.size() - 1);
    return values[from] * std::pow(values[to] / values[from], at - static_cast<float>(from));
}

// One sounding of a layer, before its envelope.
struct Note {
    const Statement& layer;
    std::vector<float> hertz;
    float pitch;
    size_t length;
    WhiteNoise& noise;

    // `sample(frequency, progress)` gives each sample in turn.
    template <class Sample>
    Samples Generate(Sample sample) const {
        Samples samples(length);
        for (size_t i = 0; i < length; ++i) {
            const float progress = static_cast<float>(i) / static_cast<float>(length);
            samples[i] = sample(Glide(hertz, progress), progress);
        }
        return samples;
    }
};

// A sine: thumps and whistles. Drive squares it into a buzz.
Samples Tone(const Note& note) {
    const float drive = note.layer.Number("drive", 1);
    Oscillator oscillator;
    return note.Generate(
        [&](float hertz, float) { return std::tanh(drive * std::sin(kTau * oscillator.Advance(hertz))); });
}

// Air, fire and dust.
Samples Hiss(const Note& note) {
    const float q = note.layer.Number("q", 1);
    BandPass first, second;
    return note.Generate([&](float hertz, float) { return second(first(note.noise(), hertz, q), hertz, 0.6f); });
}

// Embers, splinters and falling stones: `rate` ticks a second, each at a pitch of its own.
Samples Crackle(const Note& note) {
    const float chance = note.layer.Number("rate", 60) / kSampleRate, q = note.layer.Number("q", 4);
    BandPass filter;
    float burst = 0, detune = 1;
    return note.Generate([&](float hertz, float) {
        if (std::abs(note.noise()) < chance) {
            burst = 0.65f + 0.35f * note.noise();
            detune = std::exp2(0.8f * note.noise());
        }
        burst *= 0.992f;
        return filter(burst * note.noise(), hertz * detune, q);
    });
}

// A struck body, told by its overtones. The higher ones die first.
template <std::array kOvertones>
Samples Struck(const Note& note) {
    std::array<Oscillator, kOvertones.size()> oscillators;
    return note.Generate([&](float hertz, float progress) {
        float sum = 0;
        for (size_t i = 0; i < kOvertones.size(); ++i) {
            const auto rank = static_cast<float>(i);
            if (hertz * kOvertones[i] > kSampleRate / 2.2f) break;
            sum += std::sin(kTau * oscillators[i].Advance(hertz * kOvertones[i])) * std::exp(-1.6f * rank * progress) /
                   (1 + 0.5f * rank);
        }
        return sum;
    });
}

// A bow string: a burst of noise that circles in a delay line and mellows.
Samples Pluck(const Note& note) {
    Samples string(std::max<size_t>(SampleCount(1 / note.hertz.front()), 2));
    for (float& point : string) point = note.noise();
    size_t at = 0;
    float mellowed = 0;
    return note.Generate([&](float, float) {
        mellowed += 0.3f * (string[at] - mellowed);
        string[at] = mellowed;
        at = (at + 1) % string.size();
        return mellowed;
    });
}

// A throat: a ragged buzz through the resonances of a mouth, which moves from vowel to vowel.
Samples Voice(const Note& note) {
    static constexpr struct {
        std::string_view name;
        float formants[3];
    } kVowels[] = {{"a", {780, 1200, 2600}},
                   {"e", {520, 1800, 2500}},
                   {"i", {310, 2250, 3000}},
                   {"o", {480, 830, 2500}},
                   {"u", {330, 720, 2300}}};

    // A larger creature has a larger mouth, though not in proportion to its pitch.
    const float mouth = note.layer.Number("mouth", 1) * std::sqrt(note.pitch);
    const float growl = note.layer.Number("growl", 0.3f);
    std::vector<float> formants[3];
    for (const SourceValue& vowel : note.layer.Named("vowels").Split()) {
        for (int i = 0; i < 3; ++i) formants[i].push_back(vowel.OneOf(kVowels).formants[i] * mouth);
    }

    Oscillator cords, rattle;
    BandPass resonances[3];
    float waver = 0;
    return note.Generate([&](float hertz, float progress) {
        waver += 0.004f * (note.noise() - waver);
        const float phase = cords.Advance(hertz * (1 + waver * (1 + 4 * growl)));
        const float flutter = 1 - growl * (0.5f + 0.5f * std::sin(kTau * rattle.Advance(31 + 400 * waver)));
        const float buzz = (2 * phase * phase * phase - 0.5f + (0.1f + 0.5f * growl) * phase * note.noise()) * flutter;
        float sum = 0;
        for (int i = 0; i < 3; ++i) sum += resonances[i](buzz, Glide(formants[i], progress), 6) / (1 + 0.4f * i);
        return std::tanh(sum * (2 + 8 * growl));
    });
}

constexpr struct {
    std::string_view name;
    Samples (*sound)(const Note&);
} kInstruments[] = {
    {"tone", Tone},
    {"hiss", Hiss},
    {"crackle", Crackle},
    {"pluck", Pluck},
    {"voice", Voice},
    {"wood", Struck<std::array{1.f, 2.57f, 4.21f, 6.8f}>},
    {"metal", Struck<std::array{1.f, 1.47f, 2.09f, 2.76f, 3.93f, 5.4f}>},
    {"chime", Struck<std::array{1.f, 2.01f, 3.f, 4.2f}>},
};

// Rises over `attack`, stays for `hold`, and dies away to exactly nothing.
float Envelope(float time, float attack, float hold, float length) {
    if (time < attack) return time / attack;
    const float decay = std::clamp((time - attack - hold) / std::max(length - attack - hold, 1e-3f), 0.f, 1.f);
    return std::exp(-3.5f * decay) * (1 - decay);
}

void AddLayer(Samples& mix, const Statement& layer, const Take& take, WhiteNoise& noise) {
    layer.AllowOnly(
        {"at", "attack", "hold", "gain", "repeat", "every", "q", "rate", "drive", "vowels", "mouth", "growl"});
    const auto time = [&](const char* name, float usual) {
        return std::max(0.f, layer.Number(name, usual)) * take.stretch;
    };
    const float length = layer.Word(1).Number() * take.stretch, attack = time("attack", 0.002f), hold = time("hold", 0);
    if (length <= 0 || length > 10) layer.Fail("a layer lasts up to ten seconds");

    Note note{layer, {}, take.pitch, SampleCount(length), noise};
    for (const SourceValue& hertz : layer.Word(0).Split()) {
        if (hertz.Number() < 10) hertz.Fail("frequencies start at 10");
        note.hertz.push_back(hertz.Number() * take.pitch);
    }
    for (float repeat = 0; repeat < layer.Number("repeat", 1); ++repeat) {
        const Samples sound = layer.keyword.OneOf(kInstruments).sound(note);
        const float gain = layer.Number("gain", 1) / std::max(Peak(sound), 1e-6f);
        const size_t start = SampleCount(time("at", 0) + repeat * time("every", 0));
        mix.resize(std::max(mix.size(), start + sound.size()));
        for (size_t i = 0; i < sound.size(); ++i) {
            mix[start + i] += sound[i] * gain * Envelope(static_cast<float>(i) / kSampleRate, attack, hold, length);
        }
    }
}

// A few dull reflections put the sound out of doors; then the rumble that no loudspeaker plays is taken out.
void AddAir(Samples& samples) {
    constexpr float kReflections[] = {0.031f, 0.047f, 0.073f, 0.109f};
    constexpr size_t kTail = SampleCount(0.12f), kFade = SampleCount(0.02f);

    samples.resize(samples.size() + kTail);
    const Samples dry = samples;
    float dulled = 0, offset = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float echo = 0;
        for (const float delay : kReflections)
            echo += i >= SampleCount(delay) ? dry[i - SampleCount(delay)] * 0.004f / delay : 0;
        dulled += 0.25f * (echo - dulled);
        offset += 0.004f * (dry[i] + dulled - offset);
        samples[i] = (dry[i] + dulled - offset) * std::min(1.f, static_cast<float>(dry.size() - 1 - i) / kFade);
    }
}

}  // namespace

Samples Synthesise(const std::vector<Statement>& layers, const Take& take) {
    constexpr float kLoudness = 0.18f;

    WhiteNoise noise(take.seed);
    Samples mix;
    for (const Statement& layer : layers) AddLayer(mix, layer, take, noise);
    // Rounding the sharpest peaks lets a short knock be as loud as a roar.
    const float drive = 1.6f / std::max(Peak(mix), 1e-6f);
    for (float& sample : mix) sample = std::tanh(sample * drive);
    AddAir(mix);
    Level(mix, kLoudness, SampleCount(0.08f));
    // The last of the echo, 60 dB down, is lost under any other sound.
    TrimSilence(mix, 0.001f);
    return mix;
}

}  // namespace Bake
