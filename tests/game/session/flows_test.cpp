/*
 * Runs a started game by posting the events that its menus send and by drawing host frames, then
 * checks the screen, the world and the save. Entering a level from the menu spans two frames, one
 * for the loading screen and one for the load, so most checks follow a pair of frames. A
 * checkpoint is first a document in memory and becomes a file later, for instance when the game
 * goes to the background. The resume tests quit and start again in between, so what they find in
 * the world must have come through that file.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/field/plane_road.h"
#include "game/level/level_enemy_generator.h"
#include "game/session/game.h"
#include "game/session/session_fixture.h"
#include "game/world/defence_manager.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/placement/building_picker.h"
#include "objects/placement/fence_manager.h"
#include "platform/config_manager.h"
#include "platform/files.h"
#include "platform/input/touch_manager.h"
#include "render/isometry_graphic_engine.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

// The season that ChooseLevel in the fixture picks as well, so a level chosen by hand here and one
// entered through Play belong together.
constexpr char kSeason[] = "Season_Lite_1";

class Flows : public SessionTest {
protected:
    void SetUp() override { Start(); }

    UserInterface::BuilderType Screen() { return Game()->GetUserInterface()->GetBuilderType(); }
    bool SaveFileExists() { return FileExists(WritablePathToResource(CGame::kSaveFileName)); }

    // Plays a level from the menu, as the difficulty choice does.
    void Play(const char* level) {
        EnterLevel(level);
        // A failed ASSERT returns from this helper only. The calling test goes on, so its later
        // failures may merely follow from this one.
        ASSERT_EQ(Screen(), UserInterface::BuilderPlay) << level << " does not load";
    }

    static int StandingFences() {
        int count = 0;
        // The list can still hold bodies that are already marked as deallocated, so its size alone
        // would count too many. The negated flag adds 1 for a standing fence and 0 for the rest.
        for (const AutoRef<CBody>& fence : CWorld::Instance()->Fences()) count += !fence->isObjectDeallocated();
        return count;
    }

    // Draws a straight fence from the first fence ground, from the bottom right, that takes one.
    static bool DrawFence() {
        const PlaneRoad& road = *PlaneRoad::Instance();
        // The margin of 16 keeps the fence's far end on the grid: it lies six cells further along
        // x, at most at kGridSize - 10.
        for (int y = kGridSize - 16; y > 16; y -= 4) {
            for (int x = kGridSize - 16; x > 16; x -= 4) {
                const GridCell cell{x, y};
                if (!(road.CellState(cell) & CellFenceGround)) continue;
                // Each cell gets a manager of its own, so a refused attempt leaves no points
                // behind for the next one.
                const AutoRef<FenceManager> fences = MakeRef<FenceManager>();
                const vector2d<float> corner = road.CornerOf(cell);
                fences->ShowPreview(cell, {corner.x, corner.y, 0});
                // The second point is tried only once the first has been accepted. Both must hold
                // before the fence is confirmed.
                if (fences->AcceptPointer() && fences->AddNewPoint(cell + GridCell{6, 0}, false)) {
                    fences->Accept();
                    // Accept alone does not count as success; a fence must stand in the world. As
                    // fences anywhere are counted, call this while the world has none.
                    if (StandingFences() > 0) return true;
                }
                fences->Cancel();
            }
        }
        return false;
    }

    static std::string Print(const TiXmlNode* node) {
        TiXmlPrinter printer;
        // A null node prints as an empty string. A part that is absent before and after a resume
        // thus compares as equal, while one that got lost shows as a difference.
        if (node) node->Accept(&printer);
        return printer.CStr();
    }

    // The parts of the kept checkpoint that a resumed game must give back as they were.
    std::vector<std::pair<std::string, std::string>> CheckpointParts() {
        const TiXmlDocument* document = Game()->SaveDocument();
        const TiXmlElement* state = document ? document->FirstChildElement("State") : nullptr;
        // Without a kept document the list is empty, which callers have to rule out first, as two
        // empty lists would compare as equal.
        if (!state) return {};
        const TiXmlElement* world = state->FirstChildElement("World");
        std::vector<std::pair<std::string, std::string>> parts = {
            {"Statistic", Print(state->FirstChildElement("Statistic"))}};
        // Buildings has to stay last, because the height removal below takes the last entry. A
        // missing World still yields all the entries, with empty text.
        for (const char* part : {"Gold", "DefenceManager", "Buildings"}) {
            parts.emplace_back(part, Print(world ? world->FirstChildElement(part) : nullptr));
        }
        // A rebuilt tower settles on the ground anew, a millionth or so from where it stood, so heights are left out.
        std::string& buildings = parts.back().second;
        // The match starts at the space, so at + 4 is the first character of the value. In <A
        // Z="1.5" B="2"/> the match is at 2 and the closing quote at 9, so 8 characters go and <A
        // B="2"/> is left. The search resumes at the same index because the rest of the text has
        // moved up to it. The leading space keeps names that merely end in Z out of it.
        for (size_t at = buildings.find(" Z=\""); at != std::string::npos; at = buildings.find(" Z=\"", at)) {
            buildings.erase(at, buildings.find('"', at + 4) + 1 - at);
        }
        return parts;
    }

    // The pointer belongs to the kept document, so use it before another event replaces or drops
    // that document. The "(none)" text lets a string comparison fail readably where a null would
    // not.
    const char* SavedLevel() {
        const TiXmlDocument* document = Game()->SaveDocument();
        const TiXmlElement* state = document ? document->FirstChildElement("State") : nullptr;
        const char* level = state ? state->Attribute("LevelId") : nullptr;
        return level ? level : "(none)";
    }
};

TEST_F(Flows, PlayShowsTheLoadingScreenForAFrameAndIgnoresTouchesUntilTheLevelIsUp) {
    auto& statistics = *Statistics::StatisticsManager::Instance();
    statistics.SetActiveSeasonById(kSeason);
    statistics.ActiveSeason()->SetActiveLevelById("Level1");
    // The event locks touches at once but leaves the screen for the next frame, so the menu is
    // still up while it already takes no input.
    PostGameEvent(GameEventGamePlay);
    EXPECT_FALSE(TouchManager::Instance()->IsEnabled());
    EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu);
    host->Frame();
    EXPECT_EQ(Screen(), UserInterface::BuilderLoad);
    EXPECT_FALSE(TouchManager::Instance()->IsEnabled());
    host->Frame();
    EXPECT_EQ(Screen(), UserInterface::BuilderPlay);
    EXPECT_TRUE(TouchManager::Instance()->IsEnabled());
    EXPECT_FALSE(CWorld::Instance()->IsPaused());
    EXPECT_FALSE(ConfigManager::Instance()->levelLoading);
}

TEST_F(Flows, ALevelThatCannotLoadLeadsBackToTheMenu) {
    auto& statistics = *Statistics::StatisticsManager::Instance();
    statistics.SetActiveSeasonById(kSeason);
    statistics.ActiveSeason()->SetActiveLevelById("Level1");
    // The active level is a valid one and only the path is wrong, so the failure can come from
    // nothing but the missing file.
    Game()->LoadLevel("Levels\\SpecificLevel\\Season_Nowhere\\Level1\\", nullptr);
    EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu);
    // A failed load must undo the touch lock and the loading flag too, or the player would be left
    // with a menu that does not respond.
    EXPECT_TRUE(TouchManager::Instance()->IsEnabled());
    EXPECT_FALSE(ConfigManager::Instance()->levelLoading);
    EXPECT_GE(log.Count("Season_Nowhere"), 1) << "the missing file is named";
}

TEST_F(Flows, PauseAndResumeStopAndStartTheWorld) {
    Play("Level1");
    PostGameEvent(GameEventGamePaused);
    EXPECT_TRUE(CWorld::Instance()->IsPaused());
    PostGameEvent(GameEventGameResumed);
    EXPECT_FALSE(CWorld::Instance()->IsPaused());
}

TEST_F(Flows, AWinKeepsTheNextLevelAndLeavingWritesIt) {
    Play("Level1");
    PostGameEvent(GameEventGameOverWin);
    EXPECT_TRUE(CWorld::Instance()->IsPaused());
    // The document already names the level to play next, not the one just won, and it is in memory
    // only until the game is left.
    EXPECT_STREQ(SavedLevel(), "Level2");
    EXPECT_FALSE(SaveFileExists());

    PostGameEvent(GameEventGameOver);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu);
}

TEST_F(Flows, TheNextLevelButtonPlaysOnWithoutWritingTheSave) {
    Play("Level1");
    PostGameEvent(GameEventGameOverWin);
    // GameEventGamePlay carries no level and plays the active one, so the next level has to be
    // made active before it is posted.
    Statistics::StatisticsManager::Instance()->ActiveSeason()->SetActiveLevelById("Level2");
    PostGameEvent(GameEventGamePlay);
    Frames(2);
    EXPECT_EQ(Screen(), UserInterface::BuilderPlay);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(Flows, ALossKeepsTheSameLevel) {
    // Level2 and not Level1, so that a save which fell back to the first level would be noticed.
    Play("Level2");
    PostGameEvent(GameEventGameOverLose);
    EXPECT_STREQ(SavedLevel(), "Level2");
    PostGameEvent(GameEventExitToMainMenuSeasons);
    EXPECT_EQ(Screen(), UserInterface::BuilderMainMenuSeasons);
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(Flows, ARestartForgetsTheCheckpointAndPlaysTheLevelAgain) {
    Play("Level1");
    // Gold 0, wave 1, to be resumed. Wave 1 differs from the 0 that a fresh level starts with, so
    // the check after the restart can tell the two apart.
    Model::GoldEvent checkpoint(0, 1, true, SaveStateWaveCheckpoint);
    PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
    // The restart is chosen in the pause menu.
    PostGameEvent(GameEventGamePaused);
    PostGameEvent(GameEventRestartLevel);
    EXPECT_FALSE(Game()->HasSaveDocument());
    // Going to the background writes whatever document is kept. That no file appears shows that
    // the restart really dropped the checkpoint.
    host->GetApplication().DidEnterBackground();
    EXPECT_FALSE(SaveFileExists());
    host->GetApplication().WillEnterForeground();

    // A single frame brings the restarted level up, unlike the two that Play needs.
    host->Frame();
    EXPECT_EQ(Screen(), UserInterface::BuilderPlay);
    EXPECT_EQ(CWorld::Instance()->EnemyGenerator()->CurrentIndex(), 0);
    // The restart came out of the pause menu, so the pause has to be lifted with it.
    EXPECT_FALSE(CWorld::Instance()->IsPaused());
    EXPECT_TRUE(IsometryGraphicEngine::Instance()->IsRenderState());
}

TEST_F(Flows, ACheckpointIsResumedWithItsGoldAndWave) {
    Play("Level1");
    // The waves post a checkpoint as they begin.
    for (int frame = 0; frame < 200 && !Game()->HasSaveDocument(); ++frame) host->Frame();
    // The wait above is bounded, so a wave that never posts its checkpoint fails here instead of
    // hanging the test.
    ASSERT_TRUE(Game()->HasSaveDocument());
    CWorld::Instance()->SetGold(777);
    // This replaces the document that the wave itself posted. World and event carry the same 777,
    // so they cannot disagree about the gold.
    Model::GoldEvent checkpoint(777, 1, true, SaveStateWaveCheckpoint);
    PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
    host->GetApplication().DidEnterBackground();
    ASSERT_TRUE(SaveFileExists());

    Quit();
    Start();
    PostGameEvent(GameEventRestoreState);
    Frames(2);
    ASSERT_EQ(Screen(), UserInterface::BuilderPlay);
    // Resuming uses the file up, so the same checkpoint cannot be resumed a second time from disk.
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(CWorld::Instance()->GetGold(), 777);
    EXPECT_EQ(CWorld::Instance()->EnemyGenerator()->CurrentIndex(), 1);
    EXPECT_FALSE(ConfigManager::Instance()->levelLoading);
}

TEST_F(Flows, ACheckpointBringsBackTheGoldGateDefendersTowersFencesWaveAndCounters) {
    Play("Level1");
    CWorld::Instance()->SetGold(5000);
    ASSERT_EQ(BuildTowers(ObjectGenerator::TowerArcher), 1);
    ASSERT_TRUE(DrawFence());
    // Some monsters go for the tower; it is kept standing, so that the checkpoint has a tower to bring back.
    const auto towers = CWorld::Instance()->Towers();
    const auto built = std::ranges::find(towers, ObjectGenerator::TowerArcher, &CBody::GetBodyType);
    ASSERT_NE(built, towers.end());
    // A reference of its own lets the lambda below go on using the tower through thousands of
    // frames.
    const AutoRef<CBody> tower = *built;
    const int towerLife = tower->GetController()->Life();
    const auto frame = [&] {
        // The life is put back before each frame, so damage from several frames never adds up.
        tower->GetController()->SetLife(towerLife);
        host->Frame();
    };
    // Into the first wave, so that the gate, the counters and the buildings have something to tell.
    for (int i = 0; i < 15000 && CWorld::Instance()->EnemyGenerator()->CurrentIndex() < 1; ++i) {
        // A help message pauses the world, and a paused world would not reach the next wave
        // however many frames are drawn.
        if (CWorld::Instance()->IsPaused()) PostGameEvent(GameEventDismissHelpMessage);
        frame();
    }
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_EQ(CWorld::Instance()->Towers().size(), 1u);
    // A third of the limit sets the gate apart from a full one, so a resume that merely gave the
    // gate its default life would fail.
    CWorld::Instance()->SetLife(CWorld::Instance()->GetUpperLimitOfLife() / 3);
    const int wave = CWorld::Instance()->EnemyGenerator()->CurrentIndex();
    ASSERT_GE(wave, 1);
    Model::GoldEvent checkpoint(CWorld::Instance()->GetGold(), wave, true, SaveStateWaveCheckpoint);
    PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
    const auto before = CheckpointParts();
    ASSERT_FALSE(before.empty());
    // Life and defenders are read before Quit, since the world they come from does not outlast it.
    const int life = CWorld::Instance()->GetLife();
    const std::size_t defenders = CWorld::Instance()->Defence().Defenders().size();
    host->GetApplication().DidEnterBackground();

    Quit();
    Start();
    PostGameEvent(GameEventRestoreState);
    Frames(2);
    ASSERT_EQ(Screen(), UserInterface::BuilderPlay);
    EXPECT_EQ(CWorld::Instance()->EnemyGenerator()->CurrentIndex(), wave);
    EXPECT_EQ(CWorld::Instance()->GetLife(), life);
    EXPECT_EQ(CWorld::Instance()->Defence().Defenders().size(), defenders);
    EXPECT_EQ(CWorld::Instance()->Towers().size(), 1u);
    EXPECT_FALSE(CWorld::Instance()->Fences().empty());
    // The resumed world is saved again with the same event, so both sides of the comparison are
    // documents made in the same way.
    PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
    const auto after = CheckpointParts();
    // The sizes come first because the loop indexes both lists by the length of the first.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << before[i].first;
}

TEST_F(Flows, ACheckpointBeyondTheLevelsWavesIsRefused) {
    Play("Level1");
    // One wave before the first and one far past the end, so both bounds are tried.
    for (const int wave : {-1, 1000}) {
        Model::GoldEvent checkpoint(0, wave, true, SaveStateWaveCheckpoint);
        PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
        ASSERT_TRUE(Game()->WriteSaveDocument());
        PostGameEvent(GameEventRestoreState);
        Frames(2);
        EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu) << "wave " << wave;
        // The refusal left the game in the menu, and the next checkpoint needs a level in play.
        // After the last pass this still shows that a level loads normally.
        Play("Level1");
    }
}

TEST_F(Flows, EventsThatTheSessionDoesNotAnswerLeaveItAlone) {
    // None of these may move the session: the menu stays, no exit is under way and no document is
    // kept. A frame follows each event, so a delayed answer would show as well.
    for (const GameEvent event :
         {GameEventDidEnterBackground, GameEventWillEnterForeground, GameEventBuildingFinishedEditing,
          GameEventAchieveAchievement, GameEventStartAttack}) {
        PostGameEvent(event);
        host->Frame();
        EXPECT_EQ(Screen(), UserInterface::BuilderMainMenu) << event;
        EXPECT_EQ(CGame::exitKind, ExitNone) << event;
        EXPECT_FALSE(Game()->HasSaveDocument()) << event;
    }
}

}  // namespace
}  // namespace Testing
