/*
 * Writes small group files and checks what the loader makes of them: which effects exist, their
 * paths, volumes, pitches and groups, and what is logged. Text is read from front to back, so a
 * block can only refer to effects listed before it. Included .itx files are read at the place
 * where they are named.
 */
#include "sound/sound_resource_loader.h"

#include "platform/audio/sound_group.h"
#include "platform/audio/sound_spec.h"
#include "support/platform_fixture.h"

namespace {

class GroupFile : public Testing::PlatformTest {
protected:
    bool Load(std::string_view text) {
        // Each load overwrites the same file, while the loader stays the same throughout a test.
        assets.Write("Sound/sound.group", text);
        return loader.LoadFromFile("Sound\\sound.group");
    }
    CIwSoundSpec* Effect(const char* name) { return loader.soundByResource(name); }

    CIwSoundResourceLoader loader;
};

TEST_F(GroupFile, ListsFilesAndSetsTheirVolumesAndGroups) {
    // The second a.wav is passed over because the name is already taken, so only two files are
    // preloaded.
    assets.Write("Sound/more.itx", "CIwResGroup{./b.wav\r\n./other/a.wav}CIwSoundSpec{name b\r\nvol 0.25\r\n}");
    ASSERT_TRUE(Load(R"(// effects
        CIwResGroup anything {
            name "sounds"
            "./sfx//a.wav[x=2,duration=300,duration=1]"
            ./more.itx
        }
        CIwSomethingElse { name a }
        CIwSoundSpec { name "a"
            pitchMin 0.5 the rest of a line is ignored
            pitchMax 2 }
        CIwSoundGroup { name g
            maxPolyphony 2
            killOldest true
            killOldest false
            addSpec a
            addSpec b
            addSpec nothing }
        CIwSoundGroup { name h
            addSpec b }
        // no line feed after this)"));

    const CIwSoundSpec& a = *Effect("a");
    EXPECT_EQ(a.filePath, "Sound/sfx/a.wav");
    // Of two durations the first counts.
    EXPECT_EQ(a.duration, 300);
    EXPECT_EQ(a.volume.At(0.5f), 1);
    // The value halfway between 0.5 and 2 is 1.25.
    EXPECT_EQ(a.pitch.At(0.5f), 1.25f);
    EXPECT_EQ(a.group->maxPolyphony, 2);
    // A later false does not undo the true.
    EXPECT_TRUE(a.group->killOldest);

    const CIwSoundSpec& b = *Effect("b");
    EXPECT_EQ(b.volume.At(0.5f), 0.25f);
    // Both groups add b and the last one keeps it, with the default limit of 4 voices.
    EXPECT_EQ(b.group->maxPolyphony, 4);
    EXPECT_FALSE(b.group->killOldest);
    EXPECT_EQ(host->audio.preloaded.size(), 2u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GroupFile, AnEffectNamedBeforeItsFileStaysWithoutOne) {
    ASSERT_TRUE(Load("CIwSoundSpec { name a } CIwResGroup { ./a.wav }"));
    EXPECT_EQ(Effect("a"), nullptr);
    ASSERT_TRUE(Load("CIwResGroup { ./a.wav }"));
    EXPECT_NE(Effect("a"), nullptr) << "a new load starts afresh";
}

TEST_F(GroupFile, AFaultIsLoggedOnceAndKeepsWhatCameBeforeIt) {
    using namespace std::string_literals;
    // Each case follows a good block that lists a. The included file names itself twice, yet that
    // gives one log line. A missing include is logged but does not fail the load. A null character
    // ends the text, so b is not seen.
    const struct {
        std::string rest;
        bool succeeds;
        size_t logLines;
    } kCases[] = {
        {"CIwResGroup { ./b.wav", false, 1},
        {"CIwResGroup", false, 1},
        {"  { ./b.wav }", false, 1},
        {"CIwResGroup { ./loop.itx\n./b.wav }", false, 1},
        {"CIwResGroup { ./absent.itx }", true, 1},
        {"\0CIwResGroup { ./b.wav }"s, true, 0},
    };
    assets.Write("Sound/loop.itx", "CIwResGroup { ./loop.itx\n./loop.itx }");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rest);
        log.lines.clear();
        EXPECT_EQ(Load("CIwResGroup { ./a.wav }" + c.rest), c.succeeds);
        EXPECT_EQ(log.lines.size(), c.logLines);
        EXPECT_NE(Effect("a"), nullptr);
        EXPECT_EQ(Effect("b"), nullptr);
    }
}

}  // namespace
