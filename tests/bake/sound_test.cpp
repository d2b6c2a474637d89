// The sound effects: a mistaken recipe is named with its line, and every baked effect is even, unclipped and clickless.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/audio/audio_steps.h"
#include "bake/audio/wave.h"
#include "sound/sound_catalogue.h"
#include "support/paths.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Plans the sound steps for a content folder that holds just these recipes and runs the first one
// into a second temporary folder. Planning and running both happen inside this call, so a
// BakeError from either one reaches the caller's matcher.
void BakeEffects(const std::string& recipes) {
    const Testing::TempDir content, pack;
    content.Write("sound/effects.txt", recipes);
    Output output(pack.Path(), {});
    PlanSound(Content(content.Path())).at(0).run(output);
}

TEST(SoundRecipes, AMistakeIsReportedWithItsFileAndLine) {
    const std::string group = "group ui voices=2 volume=0.5\n";
    const std::pair<std::string, std::string> kCases[] = {
        {group + "recipe\ntone 440 0.1\nfor ButtonClick1 group=menu", "effects.txt:4: there is no such group"},
        {group + "recipe\ntone 440 0.1\nfor ButtonKlick1 group=ui", "effects.txt:4: the game has no sound"},
        {group + "recipe\ntone 440 0.1\nfor ButtonClick1 group=ui\nrecipe\nfor ButtonClick1 group=ui",
         "effects.txt:6: ButtonClick1 has a recipe already"},
        {group + "recipe\ntone 440 0.1\nfor ButtonClick1 group=ui\nrecipe\ntone 220 0.1",
         "effects.txt:5: this recipe is for no sound"},
        {group + "recipe\ntone high 0.1\nfor ButtonClick1 group=ui", "effects.txt:3: \"high\" is not a number"},
        {"tone 440 0.1", "effects.txt:1: this must follow a \"recipe\""},
    };
    for (const auto& [text, complaint] : kCases) {
        EXPECT_THAT([&] { BakeEffects(text); }, ThrowsMessage<BakeError>(HasSubstr(complaint))) << text;
    }
}

// 16-bit mono, as the baker writes it.
std::vector<float> ReadWav(const std::string& bytes) {
    constexpr std::size_t kHeader = 44;
    std::vector<float> samples((bytes.size() - kHeader) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample;
        // The sample bytes are copied instead of read through a cast pointer, which would break
        // the aliasing rules.
        std::memcpy(&sample, bytes.data() + kHeader + 2 * i, 2);
        // Full scale maps to -1 up to just below 1: -32768 gives -1 and 16384 gives 0.5.
        samples[i] = sample / 32768.f;
    }
    return samples;
}

TEST(SoundEffects, AreEvenlyLoudUnclippedAndStartAndEndInSilence) {
    const auto folder = Testing::BakedAssets() / "Sound" / "sfx";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "bake the assets first: " << folder;
    float quietest = 1, loudest = 0;
    for (const std::string_view name : Sound::kSoundResourceNames) {
        const auto file = folder / (std::string(name) + ".wav");
        if (!std::filesystem::exists(file)) continue;
        SCOPED_TRACE(std::string(name));
        const std::vector<float> samples = ReadWav(ReadFile(file));
        // An assertion, because front() and back() below need at least one sample.
        ASSERT_GT(samples.size(), SampleCount(0.02f));
        EXPECT_LT(Peak(samples), 0.95f);
        EXPECT_LT(std::abs(samples.front()), 0.02f);
        // The end is held ten times tighter than the start: about 65 steps of 32768 against about
        // 655.
        EXPECT_LT(std::abs(samples.back()), 0.002f);
        // The window shrinks to the clip's length, since a clip may last between 0.02 and 0.08
        // seconds.
        const float loudness = Loudness(samples, std::min(samples.size(), SampleCount(0.08f)));
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_GT(quietest, 0);
    // A ratio bounds the spread whatever the overall level: with the quietest at 0.2, the loudest
    // must stay below 0.3.
    EXPECT_LT(loudest / quietest, 1.5f) << "from " << quietest << " to " << loudest;
}

}  // namespace
}  // namespace Bake
