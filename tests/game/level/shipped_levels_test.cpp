/*
 * Loads the data of each level in the season table with the real level loader and checks that
 * waves, buildings and map files are there. The fixture brings up only the services this needs,
 * and a log capture turns any line logged during loading into a failure. The table decides which
 * folders are visited, so a level added to it is covered without a change here.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/property_bag.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_loader.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "stats/statistics_manager.h"
#include "support/headless_host.h"
#include "support/log_capture.h"
#include "support/services.h"

namespace {

using Services = Testing::Services<GameEventBus, ConfigManager, DisplayManager, ObjectGenerator::LevelSpecificData,
                                   Level::PreloadArchiveManager, Statistics::StatisticsManager>;

class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() { Services::Initialize(); }
    ~ShippedLevels() override {
        Services::Terminate();
        ResetPlatformState();
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so
    // host and log outlast the services.
    Testing::HeadlessHost host;
    Testing::LogCapture log;
};

TEST_F(ShippedLevels, EveryLevelOfTheSeasonTableHasCompleteDataAndAMap) {
    const auto& seasons = Statistics::StatisticsManager::Instance()->Seasons();
    ASSERT_FALSE(seasons.empty());
    // Lines left from starting the services would otherwise be blamed on the first level.
    ASSERT_TRUE(log.lines.empty()) << log.lines.front();
    int levels = 0;
    for (const auto& season : seasons) {
        for (const auto& level : season->Levels()) {
            SCOPED_TRACE(season->Id() + "/" + level->Id());
            const std::string folder = "Levels\\SpecificLevel\\" + season->Id() + "\\" + level->Id() + "\\";
            auto loader = MakeRef<Level::LevelLoader>();
            Model::BasePropertyProcessor bag(4);
            std::string generalFolder;
            EXPECT_TRUE(loader->LoadElementStatic(folder + "buildingData.json", generalFolder, bag));
            const auto waves = loader->LoadElementAttack(folder + "attackData.json");
            // A fatal check, because the next line dereferences waves; it ends the whole test, not
            // just this level.
            ASSERT_NE(waves, nullptr);
            EXPECT_GT(waves->NumberOfWaves(), 0);
            EXPECT_FALSE(loader->Buildings().GameList().kinds.empty());
            for (const char* file : {"output_phys.txt", "roadmap.txt", "roadmap.defence"}) {
                EXPECT_TRUE(FileExists(generalFolder + file)) << generalFolder << file;
            }
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
            log.lines.clear();
            ++levels;
        }
    }
    EXPECT_GE(levels, 4);
}

}  // namespace
