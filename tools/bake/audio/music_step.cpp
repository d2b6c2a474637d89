/*
 * Plans one job for each score and carries it out with two command line tools. The score is
 * written out as MIDI, played by fluidsynth into raw floats, fitted to its length, levelled and
 * encoded by lame. The tools read and write their files in one scratch folder. Samples are
 * interleaved, so a length in the buffer is a count of frames times kChannels.
 */
#include <cstring>

#include "bake/audio/audio_steps.h"
#include "bake/audio/score.h"
#include "bake/audio/wave.h"
#include "bake/pipeline/tool.h"

namespace Bake {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kChannels = 2;

void WriteBytes(const Path& file, const std::vector<std::uint8_t>& bytes) {
    WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Samples Perform(const Path& file, const Score& score, const ScratchFolder& folder) {
    WriteBytes(folder / "score.mid", score.midi);
    RunTool(file, {"fluidsynth", "-niq", "-C0", "-r", std::to_string(kSampleRate), "-o", "synth.reverb.room-size=0.7",
                   "-o", "synth.reverb.level=0.7", "-T", "raw", "-O", "float", "-F", folder / "take.raw", kSoundFont,
                   folder / "score.mid"});
    const std::string raw = ReadFile(folder / "take.raw");
    // The raw take has no header, so its size alone gives the number of samples.
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

// In a loop the last notes ring on into the first bar, so that the seam cannot be heard.
void Finish(Samples& samples, const Score& score) {
    // Cuts to whole frames before multiplying by the channels, which keeps left and right in step.
    const size_t length = static_cast<size_t>(score.seconds * kSampleRate) * kChannels;
    const size_t ringOut = SampleCount(kRingOutSeconds) * kChannels;
    samples.resize(length + ringOut);
    for (size_t i = 0; i < ringOut; ++i) {
        samples[length + i] *= 1 - static_cast<float>(i) / ringOut;
        // A loop must last at least as long as its ring-out, or these sums would run into the
        // ring-out itself.
        if (score.loops) samples[i] += samples[length + i];
    }
    if (score.loops) samples.resize(length);
}

void BakeTrack(const Path& file, Output& output) {
    constexpr float kLoudness = 0.17f;

    const ScratchFolder folder;
    const Score score = ReadScore(file);
    Samples samples = Perform(file, score, folder);
    if (Peak(samples) == 0) throw BakeError(file, "it came out silent");
    Finish(samples, score);
    // Comes after Finish, so that the overlap at the start of a loop counts towards the loudness.
    Level(samples, kLoudness, SampleCount(1) * kChannels);

    // LAME's own header tells the decoder how much padding to drop, which keeps a loop gapless.
    WriteBytes(folder / "track.wav", EncodeWav(samples, kChannels));
    RunTool(file, {"lame", "--quiet", "-V", "4", folder / "track.wav", folder / "track.mp3"});
    output.Write("Music/" + file.stem().string() + ".mp3", ReadFile(folder / "track.mp3"));
}

}  // namespace

std::vector<Job> PlanMusic(const Content& content) {
    std::vector<Job> jobs;
    for (const Path& source : content.List("music", ".score")) {
        // The capture copies content and source, so a job can run after this call has returned.
        jobs.push_back(
            {.name = source.stem(), .inputs = {source, kSoundFont}, .seconds = 3, .run = [=](Output& output) {
                 BakeTrack(content.FullPath(source), output);
             }});
    }
    return jobs;
}

}  // namespace Bake
