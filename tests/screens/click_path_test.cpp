// A player's way through the game with nothing but touches: from the main menu into a battle and out again.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Testing
