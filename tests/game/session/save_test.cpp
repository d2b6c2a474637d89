/*
 * Checks what goes into the save document for each kind of save, when it becomes a file and when
 * that file is removed. In one direction a test chooses a level, posts a save event and reads the
 * document kept in memory. In the other it writes a file by hand, with values the game itself may
 * never write, and posts the restore event. A resume takes two frames, and the log is checked
 * along with the screen, because a bad save has to be reported exactly once.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "game/session/game.h"
#include "game/session/session_fixture.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/files.h"
#include "platform/input/touch_manager.h"
#include "platform/xml_building.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

constexpr char kSeason[] = "Season_Lite_1";

class SaveDocument : public SessionTest {
protected:
    void SetUp() override { Start(); }

    // This only marks the level as active and does not load it. That is enough here, as the save
    // takes its season and level from the statistics.
    void Choose(const char* level) {
        auto& statistics = *Statistics::StatisticsManager::Instance();
        statistics.SetActiveSeasonById(kSeason);
        statistics.ActiveSeason()->SetActiveLevelById(level);
    }

    // The defaults describe a save that can be resumed, at wave 0. The gold in the event is 0
    // throughout.
    void Save(SaveStateType type, bool needRestore = true, int attackId = 0) {
        Model::GoldEvent event(0, attackId, needRestore, type);
        PostGameEvent(GameEventSaveState, nullptr, &event);
    }

    // The element is looked up anew on each call, since a further save can replace or drop the
    // document and leave an older pointer dangling.
    const TiXmlElement* State() {
        const TiXmlDocument* document = Game()->SaveDocument();
        return document ? document->FirstChildElement("State") : nullptr;
    }

    std::string Attribute(const char* name) {
        const char* value = State() ? State()->Attribute(name) : nullptr;
        // A std::string must not be built from a null pointer, so an absent attribute or document
        // becomes a text that no real value equals.
        return value ? value : "(none)";
    }

    bool SaveFileExists() { return FileExists(WritablePathToResource(CGame::kSaveFileName)); }

    // Writes a save file as an older or newer game might have.
    void WriteSaveFile(const std::string& version, int needRestore, int type, const char* season = kSeason,
                       const char* level = "Level2") {
        TiXmlDocument document;
        TiXmlElement& state = StartXmlDocument(document, "State");
        // A version other than the running game's makes the save unusable, so tests of other
        // faults pass the current one.
        state.SetAttribute("AppVersion", version.c_str());
        state.SetAttribute("IsNeedRestore", needRestore);
        // The kind is a plain int and not the enum, so that a number outside the known kinds can
        // be written too.
        state.SetAttribute("SaveStateType", type);
        state.SetAttribute("SeasonId", season);
        state.SetAttribute("LevelId", level);
        AppendXmlElement(state, "LevelSpecificData").SetAttribute("Difficulty", 2);
        ASSERT_TRUE(CryptoService::SaveDoc(document, CGame::kSaveFileName));
    }

    UserInterface::BuilderType Screen() { return Game()->GetUserInterface()->GetBuilderType(); }
};

TEST_F(SaveDocument, NothingToResumeKeepsOnlyTheThreeAttributes) {
    Choose("Level1");
    Save(SaveStateWaveCheckpoint, false);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(Attribute("AppVersion"), ConfigManager::GetAppVersion());
    EXPECT_EQ(Attribute("IsNeedRestore"), "0");
    // The attribute holds the number of the enum value, and 2 is SaveStateWaveCheckpoint.
    // Renumbering the enum would change the meaning of files already written.
    EXPECT_EQ(Attribute("SaveStateType"), "2");
    EXPECT_EQ(State()->FirstChild(), nullptr);
    EXPECT_EQ(Attribute("SeasonId"), "(none)");
}

TEST_F(SaveDocument, ALostLevelIsPlayedAgainAndAWonOneLeadsToTheNext) {
    // Winning moves the saved level on by one, Level2 to Level3, while losing keeps it. The season
    // is written in both cases.
    const struct {
        const char* played;
        SaveStateType type;
        const char* resumed;
    } kCases[] = {
        {"Level2", SaveStateLevelLost, "Level2"},
        {"Level2", SaveStateLevelWon, "Level3"},
        {"Level4", SaveStateLevelLost, "Level4"},
    };
    for (const auto& c : kCases) {
        Choose(c.played);
        Save(c.type);
        EXPECT_EQ(Attribute("SeasonId"), kSeason) << c.played;
        EXPECT_EQ(Attribute("LevelId"), c.resumed) << c.played << " type " << c.type;
        ASSERT_NE(State()->FirstChildElement("LevelSpecificData"), nullptr);
    }
}

TEST_F(SaveDocument, WinningTheLastLevelOfTheLastSeasonLeavesNothingToResume) {
    Choose("Level3");
    Save(SaveStateLevelLost);
    // A file has to exist first, or the check below that it is gone would prove nothing.
    ASSERT_TRUE(Game()->WriteSaveDocument());
    ASSERT_TRUE(SaveFileExists());

    Choose("Level8");
    // With no level left to lead to, the win drops the document and also deletes the earlier file,
    // which would otherwise still offer Level3.
    Save(SaveStateLevelWon);
    EXPECT_FALSE(Game()->HasSaveDocument());
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(SaveDocument, ACheckpointHoldsTheWaveTheCountersTheLevelAndTheWorld) {
    Choose("Level1");
    Save(SaveStateWaveCheckpoint, true, 3);
    ASSERT_NE(State(), nullptr);
    std::vector<std::string> children;
    // The names are collected in document order and compared as a list, so a missing, extra or
    // moved element fails the test.
    for (auto* child = State()->FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.push_back(child->Value());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"Statistic", "Configuration", "LevelSpecificData", "World"}));
    // A query for an absent attribute leaves the variable alone, so -1 remains and cannot pass for
    // a wave.
    int attackId = -1;
    State()->FirstChildElement("Statistic")->QueryIntAttribute("AttackId", &attackId);
    EXPECT_EQ(attackId, 3);
}

TEST_F(SaveDocument, TheBackgroundWritesTheKeptDocument) {
    Choose("Level1");
    host->GetApplication().DidEnterBackground();
    // The game returns to the foreground first, so that the second trip to the background is a
    // real change of state.
    host->GetApplication().WillEnterForeground();
    EXPECT_FALSE(SaveFileExists()) << "nothing is kept yet";

    Save(SaveStateLevelLost);
    host->GetApplication().DidEnterBackground();
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(SaveDocument, TheLastCheckpointSurvivesAnEndWithoutTheBackground) {
    Choose("Level1");
    Save(SaveStateLevelLost);
    // The game ends here without a background call, yet the checkpoint must be on disk for the
    // next start.
    Quit();
    Start();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_TRUE(CGame::CheckRestoreFile());
}

TEST_F(SaveDocument, ASaveOfAnotherVersionIsRemovedWhenTheGameStarts) {
    WriteSaveFile("0.0.1-other", 1, SaveStateLevelLost);
    // The check already turns the file down. Its removal is looked for only after a new start.
    EXPECT_FALSE(CGame::CheckRestoreFile());
    Quit();
    Start();
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(SaveDocument, ResumingASaveThatCannotBeResumedReturnsToTheMenu) {
    // The last column separates a normal case from a fault: a save marked as not to be resumed is
    // passed over silently, while an unknown season, level or kind logs one line.
    const struct {
        const char* why;
        int needRestore;
        int type;
        const char* season;
        const char* level;
        int logLines;
    } kCases[] = {
        {"nothing to resume", 0, SaveStateLevelLost, kSeason, "Level2", 0},
        {"unknown season", 1, SaveStateLevelLost, "Season_Nowhere", "Level2", 1},
        {"unknown level", 1, SaveStateLevelWon, kSeason, "Level99", 1},
        {"unknown kind of save", 1, 7, kSeason, "Level2", 1},
    };
    for (const auto& c : kCases) {
        WriteSaveFile(ConfigManager::GetAppVersion(), c.needRestore, c.type, c.season, c.level);
        // The log is emptied for each case, so the counts below belong to this resume alone.
        log.lines.clear();
        PostGameEvent(GameEventRestoreState);
        host->Frame();
        // Even a bad save shows the loading screen for one frame; it is turned down in the second.
        EXPECT_EQ(Screen(), UserInterface::BuilderLoad) << c.why;
        host->Frame();
        EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu) << c.why;
        EXPECT_FALSE(SaveFileExists()) << c.why << ": a save is resumed once";
        EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(c.logLines)) << c.why;
        // Together with the total above, this means that no line is logged that fails to name the
        // save.
        EXPECT_EQ(log.Count(CGame::kSaveFileName), c.logLines) << c.why << ": the line names the save";
    }
}

TEST_F(SaveDocument, ADamagedSaveIsNamedOnceAndLeavesTheMenuAsItIs) {
    WriteSaveFile(ConfigManager::GetAppVersion(), 1, SaveStateLevelLost);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadFileIfPresent(WritablePathToResource(CGame::kSaveFileName), bytes));
    // Two kinds of damage: a real save cut off halfway, as an interrupted write might leave it,
    // and a few bytes that were never a save.
    const std::vector<std::vector<std::uint8_t>> kDamaged = {
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)),
        {0x00, 0xff, 0x13, 0x37},
    };
    for (const auto& damaged : kDamaged) {
        // The file is written afresh in each pass, because the restart at the end of the pass
        // before has removed it.
        ASSERT_TRUE(WriteFileAtomically(WritablePathToResource(CGame::kSaveFileName), damaged));
        log.lines.clear();
        PostGameEvent(GameEventRestoreState);
        Frames(2);
        EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu);
        EXPECT_TRUE(TouchManager::Instance()->IsEnabled());
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.Count(CGame::kSaveFileName), 1) << "the line names the save";

        // The next start finds it unreadable as well, and puts it out of the way.
        Quit();
        Start();
        EXPECT_FALSE(SaveFileExists());
    }
}

TEST_F(SaveDocument, ResumingWithoutASaveDoesNothing) {
    // Starting up may log lines of its own, so the count is compared with the one before the event
    // and not with zero.
    const auto linesBefore = log.lines.size();
    PostGameEvent(GameEventRestoreState);
    Frames(2);
    EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu);
    EXPECT_EQ(log.lines.size(), linesBefore) << "an absent save is normal";
}

}  // namespace
}  // namespace Testing
