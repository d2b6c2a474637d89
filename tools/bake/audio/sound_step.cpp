/*
 * Bakes the sound effects in one job, from a text file of groups and recipes. Cookbook reads the
 * statements in file order; a "for" ties the open recipe to the game's sounds whose names match
 * its patterns, and needs its group to be defined above it. The job then writes the group file
 * from the resulting effects and synthesises a WAV for each. The effects point into the Cookbook,
 * so it must outlive them.
 */
#include <fnmatch.h>

#include <algorithm>
#include <deque>

#include "bake/audio/audio_steps.h"
#include "bake/audio/synth.h"
#include "sound/sound_catalogue.h"

namespace Bake {
namespace {

constexpr char kEffectsFile[] = "sound/effects.txt";

struct Effect {
    std::string name;
    // Points into Cookbook's recipes_, so layers written after the "for" count as well.
    const std::vector<Statement>* layers;
    Take take;
    std::string group;
    float volume;
};

struct Group {
    int voices;
    float volume;
};

// The variants of an action, whose names end in 1, 2 and 3, must be audibly apart: the game cannot shift a pitch.
Take VariedTake(const std::string& name, const Statement& use) {
    constexpr Take kVariants[] = {{1, 1}, {0.88f, 1.14f}, {1.13f, 0.88f}};
    const Take& variant = kVariants[name.ends_with('2') ? 1 : name.ends_with('3') ? 2 : 0];
    // A "for" with pitch 1 and stretch 1 gives "hit2" a pitch of 0.88 and 1.14 times the length.
    // The seed comes from the name, not from the place in the file.
    return {use.Number("pitch", 1) * variant.pitch, use.Number("stretch", 1) * variant.stretch,
            HashOfString(name.c_str())};
}

class Cookbook {
public:
    explicit Cookbook(const Path& file) {
        std::vector<Statement>* recipe = nullptr;
        for (const Statement& s : ReadStatements(file)) {
            if (s.keyword.Text() == "group") {
                groups_[s.Word(0).Text()] = {s.Named("voices").Integer(), s.Named("volume").Number()};
            } else if (s.keyword.Text() == "recipe") {
                recipe = &recipes_.emplace_back();
                heads_.push_back(s);
            } else if (!recipe) {
                s.Fail("this must follow a \"recipe\"");
            } else if (s.keyword.Text() == "for") {
                Use(*recipe, s);
            } else {
                // Whatever keyword is left is taken for a layer's instrument; it is not checked
                // until Synthesise.
                recipe->push_back(s);
            }
        }
        // A recipe that no sound takes is a slip: its "for" is missing or misspelt.
        for (size_t i = 0; i < recipes_.size(); ++i) {
            // Compares addresses, so two recipes with equal layers are told apart.
            if (std::ranges::count(effects_, &recipes_[i], &Effect::layers) == 0)
                heads_[i].Fail("this recipe is for no sound");
        }
    }

    const std::vector<Effect>& Effects() const { return effects_; }

    std::string GroupFile() const {
        std::string text = "CIwResGroup\n{\n";
        for (const Effect& effect : effects_) text += "./sfx/" + effect.name + ".wav\n";
        text += "}\n";
        for (const Effect& effect : effects_) {
            text += "CIwSoundSpec\n{\nname " + effect.name + "\nvol " + std::to_string(effect.volume) + "\n}\n";
        }
        for (const auto& [name, group] : groups_) {
            text += "CIwSoundGroup\n{\nname " + name + "\nmaxPolyphony " + std::to_string(group.voices) + "\n";
            for (const Effect& effect : effects_) text += effect.group == name ? "addSpec " + effect.name + "\n" : "";
            text += "}\n";
        }
        return text;
    }

private:
    void Use(const std::vector<Statement>& layers, const Statement& use) {
        use.AllowOnly({"group", "pitch", "stretch", "volume"});
        const auto group = groups_.find(use.Named("group").Text());
        if (group == groups_.end()) use.Fail("there is no such group");

        for (const SourceValue& pattern : use.words) {
            // A pattern that adds nothing is refused below, which catches a misspelt name.
            const size_t before = effects_.size();
            for (const std::string_view known : Sound::kSoundResourceNames) {
                const std::string name(known);
                if (fnmatch(pattern.Text().c_str(), name.c_str(), 0) != 0) continue;
                // This also catches two patterns of one statement that overlap, such as "hit*" and
                // "hit1".
                if (std::ranges::count(effects_, name, &Effect::name) > 0) pattern.Fail(name + " has a recipe already");
                effects_.push_back({name, &layers, VariedTake(name, use), group->first,
                                    group->second.volume * use.Number("volume", 1)});
            }
            if (effects_.size() == before) pattern.Fail("the game has no sound \"" + pattern.Text() + "\"");
        }
    }

    // A deque, since adding at its end leaves the earlier recipes where they are; in a vector they
    // could move, and `recipe` and Effect::layers would dangle.
    std::deque<std::vector<Statement>> recipes_;
    // The opening statement of the recipe at the same index, kept to place a failure.
    std::vector<Statement> heads_;
    std::map<std::string, Group> groups_;
    std::vector<Effect> effects_;
};

}  // namespace

std::vector<Job> PlanSound(const Content& content) {
    // The names are compiled into the tool, not read from the input file, so the settings are
    // where a change to them shows.
    std::string names;
    for (const std::string_view name : Sound::kSoundResourceNames) names += name;
    return {{.name = "effects", .inputs = {kEffectsFile}, .settings = names, .seconds = 2, .run = [=](Output& output) {
                 const Cookbook cookbook(content.FullPath(kEffectsFile));
                 output.Write("Sound/sound.group", cookbook.GroupFile());
                 for (const Effect& effect : cookbook.Effects()) {
                     output.Write("Sound/sfx/" + effect.name + ".wav",
                                  EncodeWav(Synthesise(*effect.layers, effect.take), 1));
                 }
             }}};
}

}  // namespace Bake
