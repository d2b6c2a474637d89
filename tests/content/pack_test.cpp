// The baked pack, read by the game's own loaders: every sprite frame, picture, sub-image, sound, track and small file
// that the code or a slide show asks for is there and well formed. What the frames' anchor points must satisfy is
// checked beside the baker, and the maps' grids beside the field.
#include <SDL.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "game/field/camera_file.h"
#include "platform/audio/sound_spec.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/graphics/image.h"
#include "platform/reset.h"
#include "render/animation/animation_catalogue.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/image_format.h"
#include "render/water/water_file.h"
#include "sound/sound_catalogue.h"
#include "sound/sound_resource_loader.h"
#include "support/headless_host.h"
#include "ui/atlases.h"
#include "ui/drawing/texture.h"

namespace {

namespace Atlas = UserInterface::Atlas;
using UserInterface::UITexture;

// The sub-images that the screens draw from each atlas; a missing one would silently show the whole atlas.
const struct {
    const char* atlas;
    // Separated by spaces and split by Words. Adjacent literals are joined by the compiler, so a
    // line that another one follows must end in a space, or two ids would merge into one unknown
    // name.
    const char* ids;
    bool fillsTheScreen = false;  // Cropped in uv space, so the atlas must be square.
} kAtlases[] = {
    {Atlas::kPlayBuilder,
     "ButtonEnabledStateGreen ButtonEnabledStateBlue ButtonEnabledStatePurple ButtonSelectedStateYellow "
     "ButtonDisabledStateGray ButtonIndicatorStateRed ButtonMenuEnabled ImageGold ImageWave ImageLife IconGamePause "
     "IconGameResume IconGameSpeedQuick IconGameSpeedNormal IconAcceptQuit IconFenceUndo IconBack IconDestroy "
     "IconRepair IconUpdate IndicatorArmorFull IndicatorArmorEmpty IndicatorAttacFull IndicatorAttacEmpty "
     "MessageIconGold MessageIconScore MessageIconInfo IconTowerArcher IconTowerCrossbow IconTowerFire "
     "IconTowerDecelerate IconTowerLightning IconFenceWood"},
    {Atlas::kPlayBuilderMenu,
     "ImageCharacterMenuGame ButtonSettings IconHelp IconContinue IconRestart IconMainMenu IconGameEvent ShareIcon "
     "FacebookIcon ButtonMoreEnabled ButtonMoreSelected"},
    {Atlas::kPlayBuilderMenuWon,
     "ImageVictory ImageRatingEmpty ImageRatingFill ImprovedResultIcon IconMainMenu IconRestart IconContinue "
     "IconGameEvent ShareIcon FacebookIcon ButtonMoreEnabled ButtonMoreSelected"},
    {Atlas::kPlayBuilderMenuFailed, "ImageCharacterPanelMenuFailed ImageFailLevel IconMainMenu IconRestart"},
    {Atlas::kSelectDifficulty,
     "BorderBackground ButtonEnabledStateDifficulty1 ButtonEnabledStateDifficulty2 ButtonEnabledStateGreen "
     "ButtonSelectedStateYellow IconCancelQuit"},
    {Atlas::kHelp, "ImageHelp"},
    {Atlas::kMainMenu,
     "MainMenuTitle ButtonPlayEnabled ButtonPlaySelected ButtonResumeEnabled ButtonResumeSelected "
     "ButtonResumeDisabled ButtonEnabledStateBlue ButtonSelectedStateYellow ButtonDisabledStateGray ButtonSettings "
     "IconGameEvent IconAbout IconAcceptQuit IconCancelQuit RateIcon FacebookIcon TwitterIcon ButtonMoreEnabled "
     "ButtonMoreSelected IconAvailableOnTheAppStore IconAvailableOnTheAppStoreSelect"},
    {Atlas::kMainMenuBackground, "MainMenuBackground", true},
    {Atlas::kMainMenuBackgroundFront, "MainMenuBackgroundFront", true},
    {Atlas::kLoadBackground, "LoadBackground", true},
    {Atlas::kSelectSeasons,
     "TitleSeason1Lite TitleSeason1 IconSeason1 ImageRatingFill ButtonEnabledStateGreen ButtonSelectedStateYellow "
     "IconBackMainMenu IconAvailableOnTheAppStore IconAvailableOnTheAppStoreSelect"},
    {Atlas::kSelectLevels,
     "TitleSeason1 TitleSeason2 LevelItemUnlocked LevelItemLocked ImageRatingEmpty ImageRatingFill "
     "ButtonEnabledStateGreen ButtonSelectedStateYellow IconBackMainMenu"},
    {Atlas::kSettingsView,
     "BorderBackground CheckBoxMusicOn CheckBoxMusicOff CheckBoxSoundOn CheckBoxSoundOff CheckBoxMessageOn "
     "CheckBoxMessageOff CheckBoxBloodOn CheckBoxBloodOff CheckBoxMotionBlurOn CheckBoxMotionBlurOff "
     "ButtonZeroEnabled ButtonZeroSelected ButtonAboutEnabled ButtonAboutSelected ButtonEnabledStateGreen "
     "ButtonSelectedStateYellow IconCancelQuit"},
    {Atlas::kExitGame, "IconAcceptQuit IconCancelQuit"},
    {Atlas::kViewAbout,
     "BorderBackground ButtonEnabledStateGreen ButtonSelectedStateYellow ButtonDisabledStateGray IconCancelQuit"},
    {Atlas::kViewGameCenter,
     "BorderBackground ButtonEnabledStateGreen ButtonSelectedStateYellow ButtonDisabledStateGray IconCancelQuit "
     "IconScore"},
    {Atlas::kRateUs, "BorderBackground ButtonZeroEnabled ButtonZeroSelected ButtonZeroDisabled StarEmpty StarFilled"},
    {Atlas::kViewLoadBuilder, "ImageLoading"},
    {Atlas::kAgeConsentView,
     "BorderBackgroundForPolicy ButtonLeftEnable ButtonLeftSelected ButtonRightEnable ButtonRightSelected "
     "ButtonContinueEnabled ButtonContinueSelected ButtonContinueDisable ButtonTermsOfServiceEnabled "
     "ButtonTermsOfServiceSelected ButtonPrivacyPolicyEnabled ButtonPrivacyPolicySelected ButtonEnabledStateGreen "
     "ButtonSelectedStateYellow IconCancelQuit"},
    {Atlas::kAchievementView,
     "BorderBackgroundAchievement ButtonEnabledStateGreen ButtonSelectedStateYellow IconCancelQuit"},
    {Atlas::kGameCenter, "GameCenterNotification GameCenterIcon"},
    {Atlas::kTeamLogo, "TeamLogo", true},
    {Atlas::kGameLogoBackground, "GameLogo", true},
    {Atlas::kGameLogo, "MainMenuTitle"},
};

// Extraction skips any run of white space, so doubled or trailing spaces yield no empty words.
std::vector<std::string> Words(const char* text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// An unknown id answers the whole atlas.
bool Holds(const UITexture& atlas, const char* id) {
    const UITexture::Uvs uvs = atlas.GetUvsById(id);
    // The whole atlas spans (0, 0) to (1, 1), so one edge inside those bounds proves that the id
    // was found. A sub-image that filled its atlas completely would count as missing, which means
    // that even an atlas with a single picture needs some margin around it.
    return uvs.uv0.x > 0 || uvs.uv0.y > 0 || uvs.uv1.x < 1 || uvs.uv1.y < 1;
}

// ASSERT cannot be used in a function that returns a value, so a failed read is recorded with its
// path and the caller goes on with whatever was read. Callers therefore check the size or the
// parsed result themselves.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadAllFile(path, bytes)) << path;
    return bytes;
}

// Gives each test a fresh headless host to run the game's loaders on. The host is a member, so it
// exists before SetUp runs, and the destructor's body resets the platform state before the host
// itself is destroyed.
class Pack : public testing::Test {
protected:
    void SetUp() override {
        // One small file stands for the whole pack. A fatal failure in SetUp makes the framework
        // skip the test's body, so an unbaked pack gives this one hint instead of a long list of
        // missing files.
        ASSERT_TRUE(std::filesystem::exists(Testing::BakedAssets() / "marketkey.txt"))
            << "bake the assets first: " << Testing::BakedAssets();
    }
    ~Pack() override { ResetPlatformState(); }

    Testing::HeadlessHost host;
};

// Each kind of content has its own block, and its trace names that block in failure messages. A
// failed ASSERT leaves the whole test, so later blocks do not run, while a failed EXPECT lets the
// search for further gaps continue.
TEST_F(Pack, HoldsEveryPictureSoundAndFileThatTheGameAsksFor) {
    {
        SCOPED_TRACE("sprite frames");
        std::set<std::string> read;
        for (const CatalogueEntry& entry : AnimationCatalogue()) {
            for (const CatalogueFrame& slot : FramesOf(entry)) {
                // Several slots may share a path, and insert() reports false for one already seen,
                // so a file is loaded once. The empty sheet is tested first, so that such slots do
                // not add to the count checked below.
                if (slot.sheet.empty() || !read.insert(slot.path).second) continue;
                const auto frame = MakeRef<ImageFormat>(slot.path.c_str());
                frame->LoadFromFile();
                const SpriteFrame& sprite = frame->Frame();
                ASSERT_GT(sprite.Rows(), 0) << slot.path;
                ASSERT_FALSE(sprite.texels.empty()) << slot.path;
                ASSERT_EQ(sprite.depths.size(), sprite.texels.size()) << slot.path << " has no depths";
            }
        }
        // A floor on the number of distinct files, without which a catalogue that lost entries
        // would pass by checking less.
        EXPECT_GE(read.size(), 4838u);
    }
    {
        SCOPED_TRACE("atlases");
        for (const auto& [name, ids, fillsTheScreen] : kAtlases) {
            SCOPED_TRACE(name);
            const auto atlas = std::make_unique<UITexture>(name);
            atlas->LoadFromFile();
            ASSERT_GT(atlas->GetWidth(), 0);
            // Reads as an implication: only an atlas marked as filling the screen has to be
            // square.
            EXPECT_TRUE(!fillsTheScreen || atlas->GetWidth() == atlas->GetHeight());
            for (const std::string& id : Words(ids)) {
                const UITexture::Uvs uvs = atlas->GetUvsById(id.c_str());
                EXPECT_TRUE(Holds(*atlas, id.c_str())) << id << " is missing";
                // The rectangle must lie within the atlas and have a positive width and height.
                // Holds alone would accept a reversed or overhanging one, since it looks for just
                // one edge inside the bounds.
                EXPECT_TRUE(uvs.uv0.x >= 0 && uvs.uv0.y >= 0 && uvs.uv0.x < uvs.uv1.x && uvs.uv0.y < uvs.uv1.y &&
                            uvs.uv1.x <= 1 && uvs.uv1.y <= 1)
                    << id;
            }
        }
    }
    {
        SCOPED_TRACE("slide shows");
        for (const char* script :
             {"CartoonsScripts\\FirstCartoonScript.xml", "CartoonsScripts\\SecondCartoonScript.xml"}) {
            std::string xml;
            ASSERT_TRUE(ReadAllFile(script, xml)) << script;
            TiXmlDocument document;
            document.Parse(xml.c_str());
            // The handle carries a null through the chain, so a missing Script or Slides element
            // shows up in the single check that follows.
            const TiXmlElement* slides =
                TiXmlHandle(&document).FirstChildElement("Script").FirstChildElement("Slides").ToElement();
            ASSERT_NE(slides, nullptr) << script;
            int count = 0;
            for (const TiXmlElement* slide = slides->FirstChildElement("Slide"); slide;
                 slide = slide->NextSiblingElement("Slide")) {
                ++count;
                const TiXmlElement* path = slide->FirstChildElement("Path");
                const TiXmlElement* id = slide->FirstChildElement("UvId");
                // GetText() returns null for an element without text, so both elements and both
                // texts are checked before they are used as strings.
                ASSERT_TRUE(path && path->GetText() && id && id->GetText()) << script;
                const auto atlas = std::make_unique<UITexture>(path->GetText());
                atlas->LoadFromFile();
                EXPECT_GT(atlas->GetWidth(), 0) << script << " " << path->GetText();
                // The script's ids are data, not code, so a misspelt one would show up only here,
                // as the whole atlas.
                EXPECT_TRUE(Holds(*atlas, id->GetText())) << script << " " << id->GetText();
            }
            // Guards against a script whose slide list is empty, for which the loop above would
            // check nothing.
            EXPECT_GE(count, 2) << script;
        }
    }
    {
        SCOPED_TRACE("sound effects");
        auto loader = std::make_unique<CIwSoundResourceLoader>();
        ASSERT_TRUE(loader->LoadFromFile("Sound\\sound.group"));
        // The braces clear the slots, so a sound that the loader leaves out is still null when it
        // is checked below.
        Sound::SoundSpecSlots slots{};
        Sound::LoadSoundEffects(slots, loader);
        // Entry 0 is left out, so the checks begin with the first type after it.
        for (int type = 1; type < Sound::kSoundTypeCount; ++type) {
            const std::string_view name = Sound::kSoundResourceNames[type];
            if (name.starts_with("OrcEnsign_")) continue;  // No kind of monster makes these.
            SCOPED_TRACE(std::string(name));
            ASSERT_NE(slots[type], nullptr);
            SDL_AudioSpec format;
            std::uint8_t* samples = nullptr;
            std::uint32_t length = 0;
            const std::vector<std::uint8_t> file = Bytes(slots[type]->filePath);
            // SDL reads straight from this memory without copying it, so the file's bytes must
            // outlive the stream.
            SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
            // The 1 makes SDL close the stream whether or not loading succeeds. On failure no
            // sample buffer is handed over, so leaving through the ASSERT has nothing to free.
            ASSERT_NE(SDL_LoadWAV_RW(stream, 1, &format, &samples, &length), nullptr) << SDL_GetError();
            // Only the buffer is released; the length was stored separately and can still be
            // checked.
            SDL_FreeWAV(samples);
            EXPECT_GT(length, 0u);
        }
    }
    {
        SCOPED_TRACE("music");
        for (const char* track : {"MFX_MUSIC_LITE_1", "MFX_MUSIC_GAME_LITE_1", "MFX_MUSIC_WIN", "MFX_MUSIC_FAIL"}) {
            const std::vector<std::uint8_t> mp3 = Bytes(std::string("Music\\") + track + ".mp3");
            // Besides catching a stub, this makes the look at the first three bytes below valid.
            ASSERT_GT(mp3.size(), 10'000u) << track;
            const bool tagged = mp3[0] == 'I' && mp3[1] == 'D' && mp3[2] == '3';
            // An MP3 starts either with an ID3 tag or directly with a frame, whose first eleven
            // bits are all set: 0xFF and then the top three bits of the next byte. A second byte
            // of 0xFB passes, as 0xFB & 0xE0 is 0xE0, while 0x1B gives 0 and fails.
            EXPECT_TRUE(tagged || (mp3[0] == 0xFF && (mp3[1] & 0xE0) == 0xE0)) << track;
        }
    }
    {
        SCOPED_TRACE("maps");
        int maps = 0;
        for (const auto& folder :
             std::filesystem::directory_iterator(Testing::BakedAssets() / "Levels" / "GeneralData" / "Lite")) {
            // The folders are listed through the real file system, but the path is rebuilt with
            // backslashes, the form in which the game's loaders are given their paths.
            const std::string map = "Levels\\GeneralData\\Lite\\" + folder.path().filename().string() + "\\map";
            SCOPED_TRACE(map);
            ++maps;
            CIwImage picture;
            picture.LoadFromFile(map + ".png");
            EXPECT_EQ(picture.GetWidth(), 1024);
            EXPECT_EQ(picture.GetHeight(), 768);
            // One depth for each pixel of the picture, 786432 in all.
            const auto depths = ReadDepthMap(Bytes(map + ".engine_"), 1024 * 768);
            ASSERT_TRUE(depths.has_value());
            // Both bounds are exclusive: a depth of 0 fails, and so does -32000.
            EXPECT_TRUE(std::ranges::all_of(*depths, [](std::int16_t depth) { return depth < 0 && depth > -32000; }));
            const auto areas = ReadWaterIndex(Bytes(WaterIndexPath(map)));
            ASSERT_TRUE(areas.has_value());
            // The index gives the number of areas, and their files are numbered from 0. A map
            // without water has a count of 0 and passes without reading any.
            for (int i = 0; i < *areas; ++i) EXPECT_TRUE(ReadWaterArea(Bytes(WaterAreaPath(map, i)), 1024, 768)) << i;
        }
        // New map folders are picked up by the listing without a change here; the floor catches
        // missing ones.
        EXPECT_GE(maps, 4);
    }
    {
        SCOPED_TRACE("small files");
        std::string text;
        // The comparison is exact, so even a trailing line break in the file would fail.
        EXPECT_TRUE(ReadAllFile("marketkey.txt", text) && text == "win32") << text;
        // The menus' effects move through this camera before a level brings its own.
        EXPECT_TRUE(ReadCameraFile(Bytes(kCameraFileName)).has_value());
        for (const char* name : {"dummy_image.png", "ImageLoading.png", "Effects\\effect_empty.png",
                                 "Effects\\Effect1@2x.png", "Effects\\Effect2@2x.png"}) {
            CIwImage picture;
            picture.LoadFromFile(name);
            EXPECT_GT(picture.GetWidth(), 0) << name;
        }
        CIwImage white;
        white.LoadFromFile("Effects\\effect_empty.png");
        // With four bytes to a pixel, 0xFF in each byte means full colour and full alpha, so the
        // loop below needs no knowledge of the channel order.
        ASSERT_EQ(white.GetBytesPerPixel(), 4);
        for (int i = 0; i < white.GetTexelsMemSize(); ++i) ASSERT_EQ(white.GetTexels()[i], 0xFF) << "not opaque white";

        // Maps, sprites and particles are baked for a scaling of one everywhere.
        std::string config;
        ASSERT_TRUE(ReadAllFile("GraphicsConfiguration.xml", config));
        TiXmlDocument document;
        document.Parse(config.c_str());
        const TiXmlHandle root = TiXmlHandle(&document).FirstChildElement("Configuration");
        for (const char* engine : {"GameEngineConfiguration", "UIEngineConfiguration"}) {
            for (const char* scaling : {"Scaling", "ScalingHD", "ScalingPadHD"}) {
                const TiXmlElement* value = root.FirstChildElement(engine).FirstChildElement(scaling).ToElement();
                // Only this setting may be absent; where it is present, it must be one like the
                // others.
                if (!value && std::string_view(scaling) == "ScalingPadHD") continue;
                ASSERT_TRUE(value && value->GetText()) << engine << " " << scaling;
                EXPECT_FLOAT_EQ(std::stof(value->GetText()), 1) << engine << " " << scaling;
            }
        }

        EXPECT_TRUE(FileExists("Theme\\Fonts\\BaseFont.ttf"));
        EXPECT_TRUE(FileExists("Statistics\\SeasonsInfoLite.xml"));
        for (const char* store : {"Android", "iOS", "Amazon"}) {
            std::string xml;
            const std::string file = std::string("GameCenter\\GameCenterLite_") + store + ".xml";
            // A store may lack its own file, except for Android. The comparison below is by
            // content, because one side is a string_view, so it fails just for that store.
            if (!ReadFileIfPresent(file, xml)) {
                EXPECT_NE(store, std::string_view("Android")) << "a build for any store falls back on it";
                continue;
            }
            TiXmlDocument document;
            document.Parse(xml.c_str());
            // Parse() reports malformed XML through the document's error flag, so it has to be
            // asked for.
            EXPECT_FALSE(document.Error()) << store;
            EXPECT_NE(xml.find("Achievements"), std::string::npos) << store;
            EXPECT_NE(xml.find("grp.leaderboard_total_score_"), std::string::npos) << store;
        }
    }
}

// A sub-image's texels in its atlas.
struct Patch {
    // Held by reference, so the image must outlive the patch.
    const CIwImage& atlas;
    int left, top, width, height;

    // Takes a position as fractions of the patch, from 0 up to but not including 1, since 1 would
    // land one texel past the edge. With left = 10 and width = 40, x = 0.5 gives column 30.
    std::uint8_t AlphaAt(float x, float y) const {
        const int column = left + static_cast<int>(x * static_cast<float>(width));
        const int row = top + static_cast<int>(y * static_cast<float>(height));
        // The pitch counts bytes per row, and the alpha is the fourth of a texel's four bytes:
        // column 30 is read at offset 123 in its row. This holds for RGBA8888 alone, so the tests
        // assert that format before they sample.
        return atlas.GetTexels()[row * atlas.GetPitch() + 4 * column + 3];
    }
};

Patch PatchOf(const CIwImage& atlas, const UITexture& uvMap, const char* id) {
    const UITexture::Uvs uvs = uvMap.GetUvsById(id);
    const auto w = static_cast<float>(atlas.GetWidth()), h = static_cast<float>(atlas.GetHeight());
    return {atlas, static_cast<int>(uvs.uv0.x * w), static_cast<int>(uvs.uv0.y * h),
            static_cast<int>((uvs.uv1.x - uvs.uv0.x) * w), static_cast<int>((uvs.uv1.y - uvs.uv0.y) * h)};
}

// Where the screens lay a picture over text, the picture's shape has to leave the text room.
TEST_F(Pack, PicturesDrawnOverNumbersLeaveThemRoom) {
    {
        // The building ring writes a tower's life and attack over these and shrinks the number to the picture's box:
        // a shape much narrower than its box lets a long number run off its sides.
        SCOPED_TRACE("gauges");
        CIwImage atlas;
        atlas.LoadFromFile(GetResourceUIPath(Atlas::kPlayBuilder));
        ASSERT_GT(atlas.GetWidth(), 0);
        ASSERT_EQ(atlas.GetFormat(), Engine::PixelFormat::RGBA8888);
        // The image supplies the texels and this object only the places of the sub-images, so the
        // same atlas is opened in both forms.
        const UITexture uvMap(Atlas::kPlayBuilder);
        for (const char* id :
             {"IndicatorArmorFull", "IndicatorArmorEmpty", "IndicatorAttacFull", "IndicatorAttacEmpty"}) {
            SCOPED_TRACE(id);
            const Patch gauge = PatchOf(atlas, uvMap, id);
            // Counts the solid texels along the middle row, at half the gauge's height. More than
            // half of full alpha counts as solid.
            int opaque = 0;
            for (int x = 0; x < gauge.width; ++x)
                opaque += gauge.AlphaAt(static_cast<float>(x) / gauge.width, 0.5f) > 128;
            // A gauge 60 texels wide needs at least 54 solid ones.
            EXPECT_GE(static_cast<float>(opaque), 0.9f * static_cast<float>(gauge.width));
        }
    }
    {
        // The win screen pins the new-best badge's box to the right of the victory banner, which hangs it over the
        // right end of the statistics: its lower left part must stay clear.
        SCOPED_TRACE("new-best badge");
        CIwImage atlas;
        atlas.LoadFromFile(GetResourceUIPath(Atlas::kPlayBuilderMenuWon));
        ASSERT_EQ(atlas.GetFormat(), Engine::PixelFormat::RGBA8888);
        // The temporary uv map may go at the end of this statement, because the patch keeps the
        // numbers and a reference to the image alone.
        const Patch badge = PatchOf(atlas, UITexture(Atlas::kPlayBuilderMenuWon), "ImprovedResultIcon");
        int covered = 0;
        // Rows count downwards, so this covers the lower 60 per cent of the left 40 per cent of
        // the box. The steps are fractions of the box, so the number of samples does not depend on
        // the badge's size in the atlas.
        for (float y = 0.4f; y < 1; y += 0.02f) {
            // An alpha of up to 16 is let through, so a barely visible fringe does not count as
            // covering the text.
            for (float x = 0; x < 0.4f; x += 0.02f) covered += badge.AlphaAt(x, y) > 16;
        }
        EXPECT_EQ(covered, 0);
    }
}

}  // namespace
