// A player's way through the game with nothing but touches: from the main menu into a battle and out again.
#include <gtest/gtest.h>

#include "engine/events.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/input/touch_manager.h"
#include "screen_fixture.h"
#include "screens/ingame/view_game_menu.h"
#include "screens/ingame/view_game_win.h"
#include "screens/ingame/view_play_builder.h"
#include "screens/menus/dialogs/settings_view.h"
#include "stats/statistics_manager.h"
#include "ui/atlases.h"

namespace Testing {
namespace {

using namespace UserInterface;

class ClickPath : public ScreenTest {
protected:
    ViewPlayBuilder& Play() { return dynamic_cast<ViewPlayBuilder&>(*Ui().Builder()); }
};

TEST_F(ClickPath, FromTheMenuIntoABattleAndOnToTheNextLevel) {
    Start();
    const auto* resume = Probe().Picture(Atlas::kMainMenu, "ButtonResumeDisabled");
    ASSERT_NE(resume, nullptr);
    EXPECT_FALSE(resume->GetEnabled());
    EnterLevelOne();
    ASSERT_FALSE(CWorld::Instance()->IsPaused());
    EXPECT_EQ(Statistics::StatisticsManager::Instance()->ActiveLevel()->Id(), "Level1");

    // A tower dragged from the strip onto the grass left of the river.
    const int gold = CWorld::Instance()->GetGold();
    const auto* archer = Probe().Text("150");
    ASSERT_NE(archer, nullptr);
    Drag(ScreenProbe::CentreOf(*archer), {300, 400});
    Frames(10);
    EXPECT_EQ(CWorld::Instance()->GetGold(), gold - 150);

    // Pause, settings and back.
    Tap(Atlas::kPlayBuilder, "ButtonMenuEnabled");
    ASSERT_TRUE(RunUntil([&] { return Probe().Find<ViewGameMenu>(); }));
    EXPECT_TRUE(CWorld::Instance()->IsPaused());
    const bool sound = ConfigManager::Instance()->IsSound();
    Tap(Atlas::kPlayBuilderMenu, "ButtonSettings");
    Tap("Sound");
    EXPECT_NE(ConfigManager::Instance()->IsSound(), sound);
    Tap(Atlas::kSettingsView, "IconCancelQuit");
    ASSERT_TRUE(RunUntil([&] { return !Probe().Find<SettingsView>(); }));
    Tap(Atlas::kPlayBuilderMenu, "IconContinue");
    ASSERT_TRUE(RunUntil([&] { return !CWorld::Instance()->IsPaused(); }));

    // The level is won: the win screen's right button plays the next level.
    PostGameEvent(GameEventGameOverWin);
    Tap(Atlas::kPlayBuilderMenuWon, "IconContinue");
    ASSERT_TRUE(RunUntil([&] {
        const auto level = Statistics::StatisticsManager::Instance()->ActiveLevel();
        return Screen() == BuilderPlay && level && level->Id() == "Level2" && TouchManager::Instance()->IsEnabled();
    }));
}

TEST_F(ClickPath, TowersAreUpgradedAndSoldAFenceIsDrawnAndALostLevelIsResumedFromTheMenu) {
    Start();
    ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
    CWorld& world = *CWorld::Instance();

    const vector2d<float> spot{300, 400};
    Drag(ScreenProbe::CentreOf(*Probe().Text("150")), spot);
    host->RunFor(4000);  // built
    const int afterPurchase = world.GetGold();
    TapAt({spot.x, spot.y - 40});
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "IconUpdate", 300));
    EXPECT_LT(world.GetGold(), afterPurchase) << "upgraded";
    const int afterUpgrade = world.GetGold();
    // The panel comes back once the new level is built.
    for (int tries = 0; tries < 20 && !Probe().Picture(Atlas::kPlayBuilder, "IconDestroy"); ++tries) {
        host->RunFor(1000);
        TapAt({spot.x, spot.y - 40});
    }
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "IconDestroy", 300));
    host->RunFor(1000);
    EXPECT_GT(world.GetGold(), afterUpgrade) << "sold";

    // The fence is dragged onto the road left of the bridge, drawn along it and ticked.
    const int beforeFence = world.GetGold();
    Drag(ScreenProbe::CentreOf(*Probe().Text("25")), {260, 250});
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "IconFenceUndo", 0));
    Drag({260, 250}, {380, 235});
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "IconAcceptQuit", 100));
    host->RunFor(500);
    EXPECT_LT(world.GetGold(), beforeFence) << "a fence costs gold";

    // Lost: back to the menu, where Resume brings the level back.
    PostGameEvent(GameEventGameOverLose);
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilderMenuFailed, "IconMainMenu", 1000));
    ASSERT_TRUE(RunUntil([&] { return Screen() == BuilderMainMenu && TouchManager::Instance()->IsEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonResumeEnabled"));
    ASSERT_TRUE(RunUntil([&] { return Screen() == BuilderPlay && TouchManager::Instance()->IsEnabled(); }));
    EXPECT_EQ(Statistics::StatisticsManager::Instance()->ActiveLevel()->Id(), "Level1");
}

TEST_F(ClickPath, TheBackKeyAsksBeforeTheGameQuits) {
    Start();
    host->PressKey(Engine::kKeyBack);
    ASSERT_TRUE(RunUntil([&] { return Ui().IsExitMenuShow(); }, 500));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kExitGame, "IconCancelQuit", 100));
    EXPECT_TRUE(RunUntil([&] { return !Ui().IsExitMenuShow(); }, 500));
    EXPECT_EQ(Screen(), BuilderMainMenu);
}

}  // namespace
}  // namespace Testing
