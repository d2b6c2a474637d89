/*
 * Sets up and ends the singletons behind the statistics tests and converts progress between plain
 * XML and its stored form; the manager waits for Start, so a test can write its own files first.
 */
#include "stats/stats_fixture.h"

#include "platform/crypto_service.h"
#include "platform/display_manager.h"

namespace Testing {

StatsTest::StatsTest() {
    WriteSeasonTable(kTwoSeasons);
    ConfigManager::Initialize();
    DisplayManager::Initialize();
    ObjectGenerator::LevelSpecificData::Initialize();
}

StatsTest::~StatsTest() {
    Statistics::StatisticsManager::Terminate();
    ObjectGenerator::LevelSpecificData::Terminate();
}

void StatsTest::WriteProgress(std::string_view xml) {
    const auto bytes = CryptoService().CryptString(std::string(xml));
    // The size is passed explicitly because scrambled bytes may include zeros.
    userFiles.Write(Statistics::kProgressFileName,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string StatsTest::ReadProgress() const {
    return CryptoService().DecryptString(userFiles.Read(Statistics::kProgressFileName));
}

Statistics::StatisticsManager& StatsTest::Start() {
    Statistics::StatisticsManager::Initialize();
    return stats();
}

void StatsTest::Win(const char* season, const char* level, float life, int gold) {
    stats().SetActiveSeasonById(season);
    stats().ActiveSeason()->SetActiveLevelById(level);
    // Clears counters left by earlier events, so the win is scored on life and gold alone.
    stats().ResetStatistic();
    stats().OnLevelWin(life, gold, 0);
}

}  // namespace Testing
