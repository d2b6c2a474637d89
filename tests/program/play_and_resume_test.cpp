// A new player's first evening, played on the real program: start it, enter the first level, drag a tower onto the
// lawn, close the window in the second wave, start again, resume, and find the battle as it was.
//
// How the test knows that the battle came back: the game writes its running battle into the user folder when the
// window closes, as it stood at the last checkpoint (the end of a wave). We read that file after the first close.
// A resumed level takes a checkpoint of its own as its waves start again, so the file that the second close writes,
// soon after the resume, is the rebuilt world: its wave, towers and gold must be the saved ones. What the screen
// shows is checked as well: after the resume the gold and wave counters look as they did when the checkpoint was
// taken. Comparing the files is the strong check; the counters guard against a world that is restored but shown
// stale.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <thread>

#include "platform/crypto_service.h"
#include "support/paths.h"
#include "virtual_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace Testing;

// Where a player's hand goes on the 1280x720 picture.
constexpr Point kPlay{640, 322};
constexpr Point kResume{640, 442};
constexpr Point kSeasonPicture{640, 370};
constexpr Point kNormal{640, 400};
// The strip centres the towers on offer: the archer stands alone in the middle, or first of six.
constexpr Point kArcherButtons[] = {{640, 645}, {290, 645}};
// Inside the bend of the road, near enough to shoot and far enough that nobody stops to fight it.
constexpr Point kOpenLawn{158, 357};
constexpr Point kSpeedButton{1182, 33};
// Forest, where a tap builds nothing and selects nothing, but closes a help message.
constexpr Point kForest{1000, 560};

// The part of the screen around each button that must change once it is pressed.
constexpr Rect kPlayArea{520, 292, 240, 60};
constexpr Rect kResumeArea{540, 415, 200, 55};
constexpr Rect kSeasonArea{540, 330, 200, 80};
constexpr Rect kNormalArea{500, 372, 280, 56};
constexpr Rect kArcherArea{245, 600, 90, 90};

struct Button {
    Point at;
    Rect area;
};
// The first level's shield stands higher when the season holds more than four levels.
constexpr Button kLevelOneShields[] = {{{458, 275}, {425, 240, 65, 75}}, {{458, 345}, {425, 310, 65, 75}}};
// The counters at the top of a battle: white digits.
constexpr Rect kGoldCounter{72, 18, 80, 36};
constexpr Rect kWaveCounter{548, 18, 64, 36};

constexpr char kSaveFile[] = "savingstateLite.xml";

// A counter as it stood over a few polls in which it held still: the pixels white in every one of them, and those
// white in any. Drifting clouds and the river's shimmer light the edges of the digits now and then, so a single
// picture may hold a few pixels that the next one lacks; the strokes of the digits stay white throughout.
struct HeldCounter {
    std::vector<bool> always;
    std::vector<bool> ever;

    void Start(const std::vector<bool>& mask) { always = ever = mask; }
    void Add(const std::vector<bool>& mask) {
        for (size_t i = 0; i < mask.size(); ++i) {
            always[i] = always[i] && mask[i];
            ever[i] = ever[i] || mask[i];
        }
    }
};

// Two pictures of a counter that differ by no more than the shimmer behind it.
bool IsAlike(const std::vector<bool>& a, const std::vector<bool>& b) {
    return CountMissing(a, b) <= 6 && CountMissing(b, a) <= 6;
}

struct SavedGame {
    int needRestore = -1;
    int type = -1;
    int attackId = -1;
    int gold = -1;
    // Each tower's kind, life, level and place on the ground. Its height is left out: the ground gives it again,
    // not to the last digit.
    std::vector<std::string> towers;
    // The whole document, to be shown when something is wrong.
    std::string text;
};

std::optional<SavedGame> ReadSavedGame(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    SavedGame saved;
    saved.text = CryptoService().DecryptString(bytes.str());
    TiXmlDocument document;
    if (!ParseXml(document, saved.text, file.string())) return std::nullopt;

    const TiXmlElement* state = document.FirstChildElement("State");
    if (!state) return saved;
    state->QueryIntAttribute("IsNeedRestore", &saved.needRestore);
    state->QueryIntAttribute("SaveStateType", &saved.type);
    if (const TiXmlElement* statistic = state->FirstChildElement("Statistic")) {
        statistic->QueryIntAttribute("AttackId", &saved.attackId);
    }
    const TiXmlElement* world = state->FirstChildElement("World");
    if (!world) return saved;
    if (const TiXmlElement* gold = world->FirstChildElement("Gold"))
        gold->QueryIntAttribute("AmountOfGold", &saved.gold);
    const TiXmlElement* buildings = world->FirstChildElement("Buildings");
    const TiXmlElement* towers = buildings ? buildings->FirstChildElement("Towers") : nullptr;
    for (auto* tower = towers ? towers->FirstChildElement("Tower") : nullptr; tower;
         tower = tower->NextSiblingElement("Tower")) {
        const auto attribute = [](const TiXmlElement* element, const char* name) {
            const char* value = element ? element->Attribute(name) : nullptr;
            return std::string(value ? value : "?");
        };
        const TiXmlElement* controller = tower->FirstChildElement("Controller");
        const TiXmlElement* at = controller ? controller->FirstChildElement("Pos") : nullptr;
        saved.towers.push_back(attribute(tower, "Type") + " life " + attribute(controller, "AmountOfLife") + " level " +
                               attribute(controller, "Level") + " at " + attribute(at, "X") + "," + attribute(at, "Y"));
    }
    return saved;
}

std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A desktop entry's value as a desktop reads it: its escapes undone.
std::string EntryString(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char escaped = value[++i];
        text += escaped == 's' ? ' ' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    return text;
}

// An Exec value split into the program and its arguments, as a desktop splits it: at spaces outside double quotes,
// with a backslash inside them taking the next character as it is, and a doubled percent sign as one.
std::vector<std::string> ExecArguments(std::string_view value) {
    const std::string line = EntryString(value);
    std::vector<std::string> arguments;
    std::optional<std::string> argument;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && c == ' ') {
            if (argument) arguments.push_back(*std::exchange(argument, std::nullopt));
            continue;
        }
        std::string& text = argument ? *argument : argument.emplace();
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\' && i + 1 < line.size()) {
            text += line[++i];
        } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
            text += line[++i];
        } else {
            text += c;
        }
    }
    if (argument) arguments.push_back(*argument);
    return arguments;
}

// One run of the program, from its start to the closing of its window.
class GameRun {
public:
    GameRun(const VirtualScreen& screen, const fs::path& userDir, const fs::path& log) : screen_(screen), log_(log) {
        game_ = Child::Start({QUORVATH_PROGRAM, "--assets", BakedAssets().string(), "--user-dir", userDir.string(),
                              "--size", "1280x720"},
                             screen.Environment(), log);
        if (game_) window_ = screen.WaitForWindow("Quorvath", 30s);
    }

    // A failed run leaves what the screen showed at each step beside the test, in program_tests_screens/.
    ~GameRun() {
        if (!testing::Test::HasFailure()) return;
        const fs::path folder = fs::current_path() / "program_tests_screens";
        fs::create_directories(folder);
        for (const auto& [name, picture] : shots_) picture.Save(folder / (log_.stem().string() + "-" + name + ".ppm"));
    }

    // Keeps the whole screen as it is now, under this name.
    void Snapshot(const std::string& name) {
        shots_.emplace_back(std::to_string(shots_.size()) + "-" + name, screen_.Grab({0, 0, 1280, 720}));
    }

    bool Started() const { return game_ && window_ != 0; }
    std::string Log() const { return ReadText(log_); }

    // Presses a button once the screen around it has settled, and again if nothing came of it.
    bool Press(Point at, Rect area) {
        const Button button{at, area};
        return PressAny({&button, 1});
    }

    // Presses the first of these buttons that answers.
    bool PressAny(std::span<const Button> buttons) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Snapshot("before-press");
            for (const auto& [at, area] : buttons) {
                if (!WaitUntilStill(area)) continue;
                const Picture before = screen_.Grab(area);
                Click(at);
                if (PollUntil([&] { return screen_.Grab(area).ChangedShare(before) > 0.25; }, 4s)) return true;
            }
        }
        return false;
    }

    // Waits until a battle shows its counters, closing any help message that hides them.
    bool WaitForBattle() {
        std::vector<bool> last;
        int steady = 0;
        return PollUntil(
                   [&] {
                       const std::vector<bool> wave = Counter(kWaveCounter);
                       steady = !wave.empty() && CountMissing(last, wave) <= 6 ? steady + 1 : 0;
                       last = wave;
                       return steady >= 3 && IsStill(kArcherArea);
                   },
                   60s, 250ms) ||
               (Snapshot("no-battle"), false);
    }

    // Drags the archer tower out of the strip onto the lawn, until the gold counter shows that it was paid for.
    bool BuildTower() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            for (const Point button : kArcherButtons) {
                const std::vector<bool> goldBefore = VisibleCounter(kGoldCounter);
                Drag(button, kOpenLawn);
                const bool paid = PollUntil(
                    [&] {
                        const std::vector<bool> gold = Counter(kGoldCounter);
                        return !gold.empty() && !goldBefore.empty() && CountMissing(goldBefore, gold) > 12;
                    },
                    3s);
                Snapshot("dragged");
                if (paid) return true;
            }
            Click(kForest);
            WaitForBattle();
        }
        return false;
    }

    void SpeedUp() {
        VisibleCounter(kWaveCounter);
        Click(kSpeedButton);
    }

    // The counter once no help message hides it; empty when one stays in spite of the taps.
    std::vector<bool> VisibleCounter(Rect area) {
        std::vector<bool> digits;
        PollUntil([&] { return !(digits = Counter(area)).empty(); }, 15s);
        return digits;
    }

    // Waits until the wave counter moves on; remembers both counters as they stood just then.
    bool WaitForNextWave(std::chrono::seconds patience) {
        const std::vector<bool> first = Counter(kWaveCounter);
        return HoldCounters(patience, [&](const std::vector<bool>& wave) { return CountMissing(first, wave) > 12; }) ||
               (Snapshot("same-wave"), false);
    }

    // Waits until both counters show, the wave counter shows what is wanted, and neither has changed for a second:
    // a help message that closes fades out, and a picture taken as it does shows the digits dimmed. Remembers the
    // counters as they stood over that second.
    bool HoldCounters(std::chrono::milliseconds patience, const std::function<bool(const std::vector<bool>&)>& wanted) {
        constexpr int kStillPolls = 5;
        std::vector<bool> lastWave;
        std::vector<bool> lastGold;
        int still = 0;
        return PollUntil(
            [&] {
                const std::vector<bool> wave = Counter(kWaveCounter);
                const std::vector<bool> gold = wave.empty() ? wave : Counter(kGoldCounter);
                if (gold.empty() || !wanted(wave)) {
                    still = 0;
                } else if (still > 0 && IsAlike(lastWave, wave) && IsAlike(lastGold, gold)) {
                    ++still;
                    waveShown.Add(wave);
                    goldShown.Add(gold);
                } else {
                    still = 1;
                    waveShown.Start(wave);
                    goldShown.Start(gold);
                }
                lastWave = wave;
                lastGold = gold;
                return still >= kStillPolls;
            },
            patience, 250ms);
    }

    // The counter's white digits, or empty while they are hidden (a help message dims the battle); a message that
    // stays for a while is closed with a tap.
    std::vector<bool> Counter(Rect area) {
        std::vector<bool> digits = screen_.Grab(area).WhiteText();
        const int set = CountSet(digits);
        if (set >= 30 && set <= area.width * area.height / 3) {
            hiddenSince_.reset();
            return digits;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!hiddenSince_) hiddenSince_ = now;
        if (now - *hiddenSince_ > 1500ms) {
            Click(kForest);
            hiddenSince_.reset();
        }
        return {};
    }

    // Closes the window as its close button would, and gives the exit code.
    std::optional<int> Close() {
        Snapshot("closing");
        screen_.CloseWindow(window_);
        return game_->Wait(30s);
    }

    HeldCounter waveShown;
    HeldCounter goldShown;

private:
    static std::string Coordinate(int value) { return std::to_string(value); }
    std::string Window() const { return std::to_string(window_); }

    void Drag(Point from, Point to) {
        Xdotool({"mousemove", "--window", Window(), Coordinate(from.x), Coordinate(from.y), "mousedown", "1"});
        constexpr int kSteps = 12;
        for (int step = 1; step <= kSteps; ++step) {
            const int x = from.x + (to.x - from.x) * step / kSteps;
            const int y = from.y + (to.y - from.y) * step / kSteps;
            Xdotool({"mousemove", "--window", Window(), Coordinate(x), Coordinate(y)});
            std::this_thread::sleep_for(40ms);
        }
        std::this_thread::sleep_for(200ms);
        Xdotool({"mouseup", "1"});
    }

    void Click(Point at) {
        Xdotool({"mousemove", "--window", Window(), Coordinate(at.x), Coordinate(at.y), "click", "1"});
    }
    void Xdotool(const std::vector<std::string>& arguments) {
        if (!screen_.Xdotool(arguments)) ADD_FAILURE() << "xdotool failed";
    }

    bool IsStill(Rect area) const {
        const Picture before = screen_.Grab(area);
        std::this_thread::sleep_for(150ms);
        const Picture after = screen_.Grab(area);
        return after.ChangedShare(before) < 0.02 && after.MeanBrightness() > 30;
    }
    bool WaitUntilStill(Rect area) const {
        return PollUntil([&] { return IsStill(area); }, 20s, 100ms);
    }

    const VirtualScreen& screen_;
    fs::path log_;
    std::optional<Child> game_;
    unsigned long window_ = 0;
    std::optional<std::chrono::steady_clock::time_point> hiddenSince_;
    std::vector<std::pair<std::string, Picture>> shots_;
};

TEST(Program, ANewPlayerBuildsATowerClosesTheWindowInTheSecondWaveAndResumesTheBattle) {
    const VirtualScreen screen(1280, 720);
    ASSERT_EQ(screen.Error(), "");
    ASSERT_TRUE(RunToEnd({"xdotool", "version"}, screen.Environment(), 10s))
        << "xdotool is missing: install it (scripts/packages.txt)";
    const TempDir scratch;
    const fs::path userDir = scratch.Path() / "user";
    const fs::path saveFile = userDir / kSaveFile;

    SavedGame saved;
    HeldCounter waveAtCheckpoint;
    HeldCounter goldAtCheckpoint;
    {
        GameRun run(screen, userDir, scratch.Path() / "first.log");
        ASSERT_TRUE(run.Started()) << run.Log();
        ASSERT_TRUE(run.Press(kPlay, kPlayArea)) << "the main menu did not answer Play";
        ASSERT_TRUE(run.Press(kSeasonPicture, kSeasonArea)) << "the season did not open";
        ASSERT_TRUE(run.PressAny(kLevelOneShields)) << "level 1 did not offer its difficulties";
        ASSERT_TRUE(run.Press(kNormal, kNormalArea)) << "Normal did not start the level";
        ASSERT_TRUE(run.WaitForBattle()) << "the battle did not show its counters";
        ASSERT_TRUE(run.BuildTower()) << "no tower was bought by dragging";
        run.SpeedUp();
        ASSERT_TRUE(run.WaitForNextWave(120s)) << "the first wave did not end";
        waveAtCheckpoint = run.waveShown;
        goldAtCheckpoint = run.goldShown;

        EXPECT_EQ(run.Close(), 0);
        EXPECT_EQ(run.Log().find("Can't open"), std::string::npos) << run.Log();
        const auto first = ReadSavedGame(saveFile);
        ASSERT_TRUE(first) << "closing the window kept no battle";
        saved = *first;
    }
    EXPECT_EQ(saved.needRestore, 1);
    EXPECT_EQ(saved.type, 2) << "the battle was not kept at a wave's checkpoint";
    EXPECT_GE(saved.attackId, 1) << "the battle was kept before the first wave ended";
    ASSERT_EQ(saved.towers.size(), 1u) << saved.text;
    EXPECT_TRUE(saved.towers.front().starts_with("TowerArcher ")) << saved.towers.front();
    EXPECT_GT(saved.gold, 0);

    {
        GameRun run(screen, userDir, scratch.Path() / "second.log");
        ASSERT_TRUE(run.Started()) << run.Log();
        ASSERT_TRUE(run.Press(kResume, kResumeArea)) << "the main menu did not answer Resume";
        // The game deletes the file as it takes the battle back: a saved battle is resumed once.
        EXPECT_TRUE(PollUntil([&] { return !fs::exists(saveFile); }, 30s)) << "the save was not taken up";
        ASSERT_TRUE(run.WaitForBattle()) << "the resumed battle did not show its counters";
        ASSERT_TRUE(run.HoldCounters(30s, [](const std::vector<bool>&) { return true; }))
            << "the resumed battle's counters did not hold still";
        const HeldCounter& wave = run.waveShown;
        const HeldCounter& gold = run.goldShown;
        EXPECT_LE(CountMissing(waveAtCheckpoint.always, wave.ever), 8) << "another wave is shown";
        EXPECT_LE(CountMissing(goldAtCheckpoint.always, gold.ever), 8) << "other gold is shown";
        EXPECT_LE(CountMissing(gold.always, goldAtCheckpoint.ever), 40) << "other gold is shown";

        EXPECT_EQ(run.Close(), 0);
        EXPECT_EQ(run.Log().find("Can't open"), std::string::npos) << run.Log();
    }
    const auto again = ReadSavedGame(saveFile);
    ASSERT_TRUE(again) << "the resumed battle was not kept when its window closed";
    EXPECT_EQ(again->type, 2);
    EXPECT_EQ(again->attackId, saved.attackId);
    EXPECT_EQ(again->gold, saved.gold);
    EXPECT_EQ(again->towers, saved.towers) << again->text;
}

// What `cmake --install` gives must start from its prefix, through its desktop entry, from any folder, and show the
// menu with every asset found. The prefix is named as a player may name a folder: spaces, quotes, a dollar sign.
TEST(Program, TheInstalledGameStartsFromItsDesktopEntry) {
    const TempDir scratch;
    const fs::path prefix = scratch.Path() / "my \"games\" $HOME `x`";
    const VirtualScreen screen(1280, 720);
    ASSERT_EQ(screen.Error(), "");
    ASSERT_TRUE(RunToEnd({QUORVATH_CMAKE, "--install", QUORVATH_BUILD_DIR, "--prefix", prefix.string()},
                         screen.Environment(), 120s));
    const std::string entry = ReadText(prefix / "share/applications/quorvath.desktop");
    const auto field = [&](const std::string& key) {
        const size_t start = entry.find("\n" + key + "=");
        if (start == std::string::npos) return std::string();
        const size_t from = start + key.size() + 2;
        return entry.substr(from, entry.find('\n', from) - from);
    };
    const std::vector<std::string> program = ExecArguments(field("Exec"));
    ASSERT_EQ(program, std::vector{(prefix / "bin/quorvath").string()}) << entry;
    EXPECT_TRUE(fs::is_regular_file(EntryString(field("Icon")))) << entry;

    // The player's own folders lie in a home of the test's; the game is started from the root folder. The sound
    // library is asked for a device that no machine has, so that the game meets a machine without a sound card.
    std::vector<std::string> env = screen.Environment();
    std::erase_if(env, [](const std::string& e) {
        return e.starts_with("HOME=") || e.starts_with("XDG_") || e.starts_with("SDL_AUDIODRIVER=") ||
               e.starts_with("AUDIODEV=");
    });
    env.push_back("HOME=" + (scratch.Path() / "home").string());
    env.insert(env.end(), {"SDL_AUDIODRIVER=alsa", "AUDIODEV=quorvath-no-such-device"});
    const fs::path log = scratch.Path() / "installed.log";
    std::vector<std::string> command{"/bin/sh", "-c", "cd / && exec \"$@\"", "sh"};
    command.insert(command.end(), program.begin(), program.end());
    std::optional<Child> game = Child::Start(command, env, log);
    ASSERT_TRUE(game);
    const unsigned long window = screen.WaitForWindow("Quorvath", 30s);
    ASSERT_NE(window, 0u) << ReadText(log);
    // The menu is up once the Play button stands still in colour.
    const auto menuShown = [&] {
        const Picture before = screen.Grab(kPlayArea);
        std::this_thread::sleep_for(150ms);
        const Picture after = screen.Grab(kPlayArea);
        return after.ChangedShare(before) < 0.02 && after.MeanBrightness() > 60;
    };
    EXPECT_TRUE(PollUntil(menuShown, 30s));
    screen.CloseWindow(window);
    EXPECT_EQ(game->Wait(30s), 0);
    const std::string output = ReadText(log);
    EXPECT_EQ(output.find("Can't open"), std::string::npos) << output;
    // Without a device the game says so in its own words, and the sound library adds none of its own.
    EXPECT_NE(output.find("No audio device: the game is silent"), std::string::npos) << output;
    EXPECT_EQ(output.find("ALSA lib"), std::string::npos) << output;
    EXPECT_TRUE(fs::is_regular_file(scratch.Path() / "home/.local/share/quorvath/ConfigLite.xml"))
        << "the settings were not kept in the player's data folder";
}

}  // namespace
