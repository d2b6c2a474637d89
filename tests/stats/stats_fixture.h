// A statistics manager over a season table and a progress file that each test writes for itself.
#pragma once

#include <string>
#include <string_view>

#include "game/level/level_specific_data.h"
#include "platform/config_manager.h"
#include "stats/statistics_manager.h"
#include "support/platform_fixture.h"

namespace Testing {

// Season_Lite_1 runs LevelDemo, Level1 ... Level3 and leads to Season_Lite_2, which has Level1 and Level2.
inline constexpr char kTwoSeasons[] = R"(<?xml version="1.0"?>
<Seasons>
    <Season Id="Season_Lite_1" name="First" NextSeasonId="Season_Lite_2">
        <Levels>
            <Level Id="LevelDemo" NextLevelId="Level1" IsOpen="true"/>
            <Level Id="Level1" NextLevelId="Level2" IsOpen="true" Score1="30" Score2="60" Score3="90"/>
            <Level Id="Level2" NextLevelId="Level3" Score1="30" Score2="60" Score3="90"/>
            <Level Id="Level3" Score1="30" Score2="60" Score3="90"/>
        </Levels>
    </Season>
    <Season Id="Season_Lite_2" name="Second">
        <Levels>
            <Level Id="Level1" NextLevelId="Level2" Score1="30" Score2="60" Score3="90"/>
            <Level Id="Level2" Score1="30" Score2="60" Score3="90"/>
        </Levels>
    </Season>
</Seasons>
)";

class StatsTest : public PlatformTest {
protected:
    StatsTest();
    ~StatsTest() override;

    void WriteSeasonTable(std::string_view xml) { assets.Write("Statistics/SeasonsInfoLite.xml", xml); }
    // Writes the player's progress as the game stores it, scrambled.
    void WriteProgress(std::string_view xml);
    // Empty when there is no progress file.
    std::string ReadProgress() const;
    // Creates the manager anew, as a start of the game would.
    Statistics::StatisticsManager& Start();
    // Makes the level active and wins it with that much life, gold and nothing else counted.
    void Win(const char* season, const char* level, float life, int gold = 0);

    Statistics::StatisticsManager& stats() { return *Statistics::StatisticsManager::Instance(); }
    ObjectGenerator::LevelSpecificData& balance() { return *ObjectGenerator::LevelSpecificData::Instance(); }
};

}  // namespace Testing
