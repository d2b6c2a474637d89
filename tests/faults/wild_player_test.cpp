// A player who touches anything with several fingers, presses back, leaves and comes back, loses the renderer and now
// and then closes the game and opens it again, on every screen and in battle. QUORVATH_WILD_FRAMES and
// QUORVATH_WILD_SEED make a long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/events.h"
#include "game/session/game.h"
#include "platform/crypto_service.h"
#include "platform/input/touch_manager.h"
#include "screens/screen_fixture.h"
#include "stats/statistics_manager.h"
#include "ui/atlases.h"
#include "ui/compose.h"

namespace {

using Testing::ScreenProbe;
using UserInterface::Atlas::kMainMenu;
using UserInterface::Atlas::kSelectSeasons;
using enum UserInterface::BuilderType;
using UserInterface::BuilderType;

// What the run's summary calls each screen.
struct ScreenName {
    BuilderType screen;
    const char* name;
};
constexpr ScreenName kScreenNames[] = {
    {BuilderNone, "none"},
    {BuilderPlay, "battle"},
    {BuilderMainMenu, "menu"},
    {BuilderMainMenuSeasons, "seasons"},
    {BuilderLoad, "loading"},
    {BuilderTeamLogo, "team logo"},
    {BuilderGameLogo, "game logo"},
    {BuilderEnableSound, "sound question"},
    {BuilderFirstCartoon, "first slide show"},
    {BuilderSecondCartoon, "second slide show"},
};

// The game's own start-up goes to the main menu, and nothing in it opens the logos, the sound question or the slide
// shows; a launch that begins with one of them is how the player meets them. Launches take these in turn.
constexpr BuilderType kOpenings[] = {BuilderTeamLogo, BuilderFirstCartoon, BuilderSecondCartoon, BuilderMainMenu};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class WildPlayer : public Testing::ScreenTest {
protected:
    // Several fingers at once, each down or up.
    struct Finger {
        bool down = false;
        vector2d<float> at;
    };

    static constexpr int kTapFinger = 9;

    // Mostly on what is shown and has nothing on it, as buttons are, so that the player gets about; sometimes anywhere.
    vector2d<float> SomewhereToTouch() {
        auto controls = Probe().All<UserInterface::ControlElement>();
        std::erase_if(controls,
                      [](const UserInterface::ControlElement* control) { return control->GetCountChildren() > 0; });
        if (!controls.empty() && Chance(800)) {
            const auto* control = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
            return ScreenProbe::CentreOf(*control);
        }
        const vector2d<float> size = UserInterface::ScreenSize();
        return {std::uniform_real_distribution<float>(0, size.x)(random),
                std::uniform_real_distribution<float>(0, size.y)(random)};
    }
    // True `inThousand` times in a thousand.
    bool Chance(int inThousand) { return std::uniform_int_distribution<int>(0, 999)(random) < inThousand; }
    bool OneIn(int times) { return std::uniform_int_distribution<int>(1, times)(random) == 1; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Opens the game with the next of the openings, fingers off the glass; half the time the player first watches.
    // Between two launches the player may install the game afresh, or come back much further on, with every level
    // open, so that the battles are not always the first level's.
    void Launch() {
        Quit();
        if (launches > 0 && OneIn(kReinstallOneIn)) {
            ++reinstalls;
            for (const auto& entry : std::filesystem::directory_iterator(userFiles.Path()))
                std::filesystem::remove_all(entry.path());
        } else if (launches > 0 && OneIn(kFurtherOnOneIn)) {
            OpenEveryLevel();
        }
        CGame::exitKind = ExitNone;
        for (Finger& finger : fingers) finger.down = false;
        ASSERT_NO_FATAL_FAILURE(Start());
        const BuilderType opening = kOpenings[launches++ % std::size(kOpenings)];
        if (opening != Screen()) {
            Ui().SetBuilder(opening);
            // The main menu's builder goes now, not at the end of the run.
            pool.reset();
            pool.emplace();
        }
        if (Chance(500)) watching = Between(1, kLongestWatch);
    }

    // The progress the game last saved, with every level open.
    void OpenEveryLevel() {
        const CryptoService scrambler;
        std::string progress = scrambler.DecryptString(userFiles.Read(Statistics::kProgressFileName));
        constexpr std::string_view kShut = R"(IsOpen="false")";
        constexpr std::string_view kOpen = R"(IsOpen="true")";
        for (size_t at = progress.find(kShut); at != std::string::npos; at = progress.find(kShut, at))
            progress.replace(at, kShut.size(), kOpen);
        const std::vector<std::uint8_t> bytes = scrambler.CryptString(progress);
        userFiles.Write(Statistics::kProgressFileName,
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    static std::string LevelInPlay() {
        const auto* statistics = Statistics::StatisticsManager::Instance();
        const auto season = statistics ? statistics->ActiveSeason() : nullptr;
        const auto level = season ? season->ActiveLevel() : nullptr;
        return level ? season->Id() + " " + level->Id() : "no level";
    }

    // Each arrival on a screen, and each frame drawn there.
    void Count(int frames) {
        const BuilderType screen = Screen();
        if (screen != lastScreen) {
            ++visits[screen];
            if (screen == BuilderPlay) ++battles[LevelInPlay()];
        }
        lastScreen = screen;
        framesOn[screen] += frames;
    }

    void LiftFingers() {
        for (int id = 0; id < static_cast<int>(std::size(fingers)); ++id) {
            if (!fingers[id].down) continue;
            fingers[id].down = false;
            Touch(Engine::TouchPhase::Ended, id);
        }
    }

    void Touch(Engine::TouchPhase phase, int id) { host->Touch(phase, fingers[id].at.x, fingers[id].at.y, id); }

    // One random thing a player may do before a frame.
    void Act() {
        const int id = std::uniform_int_distribution<int>(0, std::size(fingers) - 1)(random);
        Finger& finger = fingers[id];
        if (!finger.down && Chance(300)) {
            finger = {true, SomewhereToTouch()};
            Touch(Engine::TouchPhase::Began, id);
        } else if (finger.down && Chance(400)) {
            finger.at += {std::uniform_real_distribution<float>(-40, 40)(random),
                          std::uniform_real_distribution<float>(-40, 40)(random)};
            Touch(Engine::TouchPhase::Moved, id);
        } else if (finger.down && Chance(300)) {
            finger.down = false;
            Touch(Chance(950) ? Engine::TouchPhase::Ended : Engine::TouchPhase::Cancelled, id);
        }
        if (Chance(40)) {
            // A quick tap with a finger of its own, on whatever it lands.
            const vector2d<float> at = SomewhereToTouch();
            host->Touch(Engine::TouchPhase::Began, at.x, at.y, kTapFinger);
            host->Frame();
            host->Touch(Engine::TouchPhase::Ended, at.x, at.y, kTapFinger);
        }
        if (Chance(2)) host->PressKey(Engine::kKeyBack);
        if (Chance(2)) {
            host->GetApplication().DidEnterBackground();
            host->Frame();
            host->GetApplication().WillEnterForeground();
        }
        if (Chance(2)) host->GetDirector().RendererRecreated();
    }

    // Random taps seldom find the way from the menu into a battle, so now and then the player takes it on purpose:
    // a season, a level and a difficulty, each at random from the season table and each only if it is open.
    void HeadForABattle() {
        const auto& seasons = Statistics::StatisticsManager::Instance()->Seasons();
        if (seasons.empty()) return;
        const int seasonIndex = Between(1, static_cast<int>(seasons.size()));
        const std::string season = "IconSeason" + std::to_string(seasonIndex);
        const int levels = static_cast<int>(seasons[seasonIndex - 1]->Levels().size());
        const std::string level = std::to_string(Between(1, std::max(levels, 1)));
        const char* const difficulties[] = {"Easy", "Normal", "Hard"};
        host->RunFor(kFadeMs);
        TapPicture(kMainMenu, "ButtonPlayEnabled");
        host->RunFor(kShatterMs);
        TapPicture(kSelectSeasons, season.c_str());
        host->RunFor(kShatterMs);
        TapText(level);
        host->RunFor(kFadeMs);
        TapText(difficulties[std::uniform_int_distribution<int>(0, 2)(random)]);
    }

    // What the player sees: the screen and the texts on it.
    std::string Sight() {
        std::string sight = std::to_string(Ui().GetBuilderType());
        for (const std::string& text : Probe().Texts()) sight += "|" + text;
        return sight;
    }

    std::mt19937 random{static_cast<std::mt19937::result_type>(FromEnvironment("QUORVATH_WILD_SEED", 1))};
    // Long enough for a slide show or a wave to run its course.
    static constexpr int kLongestWatch = 1000;
    static constexpr int kReinstallOneIn = 8;
    static constexpr int kFurtherOnOneIn = 6;

    Finger fingers[3];
    int launches = 0;
    int reinstalls = 0;
    int watching = 0;
    BuilderType lastScreen = BuilderNone;
    std::map<BuilderType, int> visits;
    std::map<BuilderType, int> framesOn;
    std::map<std::string, int> battles;
};

TEST_F(WildPlayer, NeverCrashesHangsOrIsTrapped) {
    // Long enough for a battle to change what it shows, and for a dialog to be found and tapped.
    constexpr int kTrappedAfter = 6000;
    // Twice that, so that even the short run can find a screen with no way out.
    const int frames = FromEnvironment("QUORVATH_WILD_FRAMES", 2 * kTrappedAfter);
    constexpr int kLookEvery = 50;
    // About once a minute of play the player closes the game and opens it again.
    constexpr int kRelaunchOneIn = 4000;
    // Now and then the player only watches.
    constexpr int kWatchOneIn = 1500;
    const auto began = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(Launch());

    std::string lastSight;
    int lastChange = 0;
    int quits = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // After leaving by the exit menu a new start is the only way on. A player whose screen has stood still for
        // longer than a watch lasts stays on it, so that closing the game seldom hides a screen with no way out.
        const bool quit = CGame::exitKind == ExitQuitting;
        const bool standingStill = frame - lastChange > kLongestWatch;
        if (quit || (!standingStill && OneIn(kRelaunchOneIn))) {
            quits += quit;
            ASSERT_NO_FATAL_FAILURE(Launch());
            lastChange = frame;
        }
        Count(0);
        if (watching > 0) {
            --watching;
        } else if (OneIn(kWatchOneIn)) {
            LiftFingers();
            watching = Between(1, kLongestWatch);
        } else {
            if (Screen() == BuilderMainMenu && Chance(3)) HeadForABattle();
            Act();
        }
        const auto started = std::chrono::steady_clock::now();
        host->Frame();
        ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "a frame hangs";
        Count(1);

        if (frame % kLookEvery != 0) continue;
        std::string sight = Sight();
        if (sight != lastSight) {
            lastSight = std::move(sight);
            lastChange = frame;
        }
        ASSERT_LT(frame - lastChange, kTrappedAfter) << "nothing the player does changes " << lastSight;
    }

    std::string visited;
    for (const auto& [screen, count] : visits) {
        const auto named = std::ranges::find(kScreenNames, screen, &ScreenName::screen);
        visited += std::string(" ") + (named != std::end(kScreenNames) ? named->name : "?") + " " +
                   std::to_string(count) + "x " + std::to_string(framesOn[screen]) + " frames,";
    }
    if (!visited.empty()) visited.pop_back();
    std::string levels;
    for (const auto& [level, count] : battles) levels += " " + level + " " + std::to_string(count) + "x,";
    if (!levels.empty()) levels.pop_back();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    RecordProperty("screens", visited);
    RecordProperty("battles", levels);
    RecordProperty("launches", launches);
    RecordProperty("quits", quits);
    RecordProperty("reinstalls", reinstalls);
    std::printf(
        "%d frames on the screens:%s; battles:%s; %d launches, %d of them after quitting, %d after a new "
        "install; %lld s\n",
        frames, visited.c_str(), levels.c_str(), launches, quits, reinstalls, static_cast<long long>(seconds.count()));
    EXPECT_GE(visits.size(), 2u) << "the player never left the first screen";
}

}  // namespace
