// A scripted player wins the campaign the way a person would: through the menus, dragging towers from the strip
// onto the grass beside the road and upgrading them, with nothing but touches. It looks at the field to choose its
// spots, as a player looks at the screen, and never hands itself gold or life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/field/grid.h"
#include "game/field/plane_road.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_specific_data.h"
#include "game/world/world.h"
#include "objects/balance/tower_characteristics.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/placement/screen_to_cell.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/input/touch_manager.h"
#include "render/isometry_graphic_engine.h"
#include "screens/ingame/view_game_failed.h"
#include "screens/ingame/view_game_win.h"
#include "screens/ingame/view_message.h"
#include "screens/screen_fixture.h"
#include "stats/statistics_manager.h"
#include "ui/atlases.h"

namespace Testing {
namespace {

using namespace UserInterface;
using ObjectGenerator::EnumCBody;

constexpr int kLevels = 8;
constexpr char kSeason[] = "Season_Lite_1";
// A level is expected to end well within this much game time.
constexpr int kLongestLevelMs = 15 * 60 * 1000;
// How often the player looks at the field and acts.
constexpr int kThinkMs = 400;
// How far from a tower the player looks for whoever is hurting it: a little beyond the longest monster's shot.
constexpr float kSiegeLookout = 1400;

struct Outcome {
    bool won = false;
    int lifeLeft = 0;  // of the gate, in per cent
    int gameMs = 0;
    int stars = 0;
    int towers = 0;
};

// A spot on screen where a tower could stand, and how much of the road it would cover.
struct Spot {
    vector2d<float> screen;
    vector2d<int> cell;
    int roadCells = 0;
    bool tried = false;
};

struct Built {
    vector2d<float> screen;
    vector2d<int> cell;
    EnumCBody kind;
    int level = 0;  // 0-based
    bool selectable = true;
};

const char* IconOf(EnumCBody kind) {
    switch (kind) {
    case ObjectGenerator::TowerArcher: return "IconTowerArcher";
    case ObjectGenerator::TowerFire: return "IconTowerFire";
    case ObjectGenerator::TowerCrossbow: return "IconTowerCrossbow";
    case ObjectGenerator::TowerDecelerate: return "IconTowerDecelerate";
    case ObjectGenerator::TowerLightning: return "IconTowerLightning";
    default: return "";
    }
}

class Campaign : public ScreenTest {
protected:
    // One seed for every run, so that a level plays the same battle each time CI plays it.
    static constexpr uint32_t kSeed = 20261229;

    ~Campaign() override { Math::SetRandomSeed(std::nullopt); }

    // Opens the season's levels before `level`, as winning them would; the first launch has only the first open.
    void OpenLevelsUpTo(int level) {
        auto season = Statistics::StatisticsManager::Instance()->ActiveSeason();
        if (!season) {
            Statistics::StatisticsManager::Instance()->SetActiveSeasonById(kSeason);
            season = Statistics::StatisticsManager::Instance()->ActiveSeason();
        }
        ASSERT_TRUE(season);
        for (const auto& info : season->Levels()) {
            const int number = std::atoi(info->Id().c_str() + 5);
            if (number <= level) info->IsOpen(true);
        }
    }

    void EnterLevel(int level, const std::string& difficulty) {
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonPlayEnabled"));
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSelectSeasons, "IconSeason1", kShatterMs));
        ASSERT_NO_FATAL_FAILURE(Tap(std::to_string(level), kShatterMs));
        ASSERT_NO_FATAL_FAILURE(Tap(difficulty));
        ASSERT_TRUE(RunUntil([&] { return Screen() == BuilderPlay && TouchManager::Instance()->IsEnabled(); }));
        ASSERT_EQ(Statistics::StatisticsManager::Instance()->ActiveLevel()->Id(), "Level" + std::to_string(level));
    }

    // The touch that drops a building at `spot`: the game lifts a finger's point a little so that it can be seen.
    vector2d<float> FingerFor(vector2d<float> spot) const {
        const DisplayManager& display = *DisplayManager::Instance();
        const float lift = display.viewHeight ? 32.0f * display.uiHeight / display.viewHeight : 0.0f;
        return {spot.x, spot.y + lift};
    }

    vector2d<int> CellAt(vector2d<float> screen) const {
        const DisplayManager& display = *DisplayManager::Instance();
        const ScreenBox& box = IsometryGraphicEngine::Instance()->GetScreenBox();
        const vector2d<int> pixel{
            (static_cast<int>(screen.x) - display.uiOffsetX) * display.viewWidth / display.uiWidth + box.left,
            (static_cast<int>(screen.y) - display.uiOffsetY) * display.viewHeight / display.uiHeight + box.top};
        return GeneralPhysAlgorithm::FindIntersectCameraOrthoLineToPixelPoint(pixel);
    }

    // Looks over the field once: every spot of tower ground, ranked by the road it overlooks.
    void SurveyField() {
        spots_.clear();
        const PlaneRoad& road = *PlaneRoad::Instance();
        const float cellSize = std::max(road.CellSize().x, 1.0f);
        std::vector<vector2d<int>> roadCells;
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                if (road.CellState({x, y}) & CellRoad) roadCells.push_back({x, y});
            }
        }
        const float reach = 1400.0f / cellSize;
        const vector2d<float> size = ScreenSize();
        for (float y = 80; y < size.y - 170; y += 18) {
            for (float x = 90; x < size.x - 90; x += 18) {
                const vector2d<int> cell = CellAt({x, y});
                const std::uint16_t state = road.CellState(cell);
                if (!(state & CellTowerGround) || (state & (CellRoad | CellBlocked | CellTower | CellTowerZone)))
                    continue;
                int covered = 0;
                for (const auto& r : roadCells) {
                    const float dx = static_cast<float>(r.x - cell.x), dy = static_cast<float>(r.y - cell.y);
                    if (dx * dx + dy * dy <= reach * reach) ++covered;
                }
                spots_.push_back({{x, y}, cell, covered});
            }
        }
        std::ranges::sort(spots_, [](const Spot& a, const Spot& b) { return a.roadCells > b.roadCells; });
        cellSize_ = cellSize;
    }

    bool CloseMessage() {
        if (!Probe().Find<ViewMessage>()) return false;
        host->RunFor(kFadeMs);
        TapAt({ScreenSize().x * 0.5f, ScreenSize().y * 0.3f});
        host->RunFor(kFadeMs);
        return true;
    }

    std::vector<EnumCBody> Offered() {
        std::vector<EnumCBody> kinds;
        for (EnumCBody kind :
             {ObjectGenerator::TowerArcher, ObjectGenerator::TowerCrossbow, ObjectGenerator::TowerLightning,
              ObjectGenerator::TowerFire, ObjectGenerator::TowerDecelerate}) {
            if (Probe().Picture(Atlas::kPlayBuilder, IconOf(kind))) kinds.push_back(kind);
        }
        return kinds;
    }

    static int CostOf(EnumCBody kind, int level) { return ObjectGenerator::TowerLevelsOf(kind).levels[level].cost; }
    static int MaxLevelOf(EnumCBody kind) {
        return ObjectGenerator::LevelSpecificData::Instance()->MaxLevel(kind);  // 1-based
    }

    bool FarFromBuilt(const Spot& spot) const {
        const float apart = 620.0f / cellSize_;
        return std::ranges::none_of(built_, [&](const Built& b) {
            const float dx = static_cast<float>(b.cell.x - spot.cell.x),
                        dy = static_cast<float>(b.cell.y - spot.cell.y);
            return dx * dx + dy * dy < apart * apart;
        });
    }

    static float CellDistance(vector2d<int> a, vector2d<int> b) {
        const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }

    float ReachOf(EnumCBody kind, int level) const {
        return ObjectGenerator::TowerLevelsOf(kind).levels[level].radiusOfDefeat / cellSize_;
    }

    bool ReachedByShooter(vector2d<int> cell) const {
        return std::ranges::any_of(built_, [&](const Built& b) {
            return b.kind != ObjectGenerator::TowerDecelerate && CellDistance(b.cell, cell) <= ReachOf(b.kind, b.level);
        });
    }

    // Where a monster stands that is hurting one of our towers from out of every shooter's reach, as a player sees a
    // tower's life bar shrink with no arrow flying back. A slowing tower alone can hold such a duel for minutes.
    std::optional<vector2d<int>> Besieger() {
        const PlaneRoad& road = *PlaneRoad::Instance();
        std::optional<vector2d<int>> found;
        std::map<const CBody*, int> lives;
        for (const AutoRef<CBody>& tower : CWorld::Instance()->Towers()) {
            const int life = tower->GetController() ? tower->GetController()->Life() : 0;
            lives[tower.Get()] = life;
            const auto before = towerLives_.find(tower.Get());
            if (found || before == towerLives_.end() || life >= before->second) continue;
            const vector2d<int> at = road.CellOf(tower->GetPositionOnPlane());
            for (const AutoRef<CBody>& unit : CWorld::Instance()->Units()) {
                if (!ObjectGenerator::IsMonster(unit->GetBodyType())) continue;
                const vector2d<int> cell = road.CellOf(unit->GetPositionOnPlane());
                if (CellDistance(cell, at) <= kSiegeLookout / cellSize_ && !ReachedByShooter(cell)) {
                    found = cell;
                    break;
                }
            }
        }
        towerLives_ = std::move(lives);
        return found;
    }

    // The free spot nearest `target` from which `kind` reaches it, if any.
    Spot* SpotReaching(EnumCBody kind, vector2d<int> target) {
        Spot* best = nullptr;
        for (Spot& spot : spots_) {
            if (spot.tried || !FarFromBuilt(spot) || CellDistance(spot.cell, target) > 0.9f * ReachOf(kind, 0))
                continue;
            if (!best || CellDistance(spot.cell, target) < CellDistance(best->cell, target)) best = &spot;
        }
        return best;
    }

    // Drags `kind` from the strip to `spot`; true when the tower stands.
    bool BuildAt(EnumCBody kind, Spot& spot) {
        const auto* button = Probe().Picture(Atlas::kPlayBuilder, IconOf(kind));
        if (!button) return false;
        spot.tried = true;
        const int gold = CWorld::Instance()->GetGold();
        Drag(ScreenProbe::CentreOf(*button), FingerFor(spot.screen));
        Frames(3);
        if (CWorld::Instance()->GetGold() > gold - CostOf(kind, 0)) return false;
        built_.push_back({spot.screen, spot.cell, kind, 0, true});
        return true;
    }

    // Drags `kind` from the strip to the best free spot; true once one took it.
    bool Build(EnumCBody kind) {
        for (Spot& spot : spots_) {
            if (spot.tried || !FarFromBuilt(spot)) continue;
            if (!Probe().Picture(Atlas::kPlayBuilder, IconOf(kind))) return false;
            if (BuildAt(kind, spot)) return true;
            if (Probe().Find<ViewMessage>() || Finished()) return false;
        }
        return false;
    }

    // Taps the tower and then the upgrade on its ring.
    bool Upgrade(Built& tower) {
        const int gold = CWorld::Instance()->GetGold();
        for (const float rise : {0.0f, 24.0f, 48.0f}) {
            TapAt({tower.screen.x, tower.screen.y - rise});
            Frames(4);
            if (const auto* button = Probe().Picture(Atlas::kPlayBuilder, "IconUpdate")) {
                TapAt(ScreenProbe::CentreOf(*button));
                Frames(4);
                if (CWorld::Instance()->GetGold() < gold) {
                    ++tower.level;
                    return true;
                }
            }
            // Anywhere on the open road closes the ring again.
            TapAt({ScreenSize().x * 0.5f, ScreenSize().y * 0.3f});
            Frames(4);
        }
        tower.selectable = false;
        return false;
    }

    bool Finished() { return Probe().Find<ViewGameWin>() || Probe().Find<ViewGameFailed>(); }

    // What the player does with its gold: a few towers first, then each new tower pays for an upgrade. A tower under
    // fire from out of reach comes first: the player saves for a shooter beside it.
    void Think(const std::vector<EnumCBody>& offered, bool build) {
        if (!build || offered.empty()) return;
        const int gold = CWorld::Instance()->GetGold();
        if (const auto besieger = Besieger()) {
            std::vector<EnumCBody> shooters;
            std::ranges::copy_if(offered, std::back_inserter(shooters),
                                 [](EnumCBody kind) { return kind != ObjectGenerator::TowerDecelerate; });
            std::ranges::sort(shooters, {}, [](EnumCBody kind) { return CostOf(kind, 0); });
            for (EnumCBody shooter : shooters) {
                if (Spot* spot = SpotReaching(shooter, *besieger)) {
                    if (gold >= CostOf(shooter, 0) && BuildAt(shooter, *spot)) upgradesSinceTower_ = 0;
                    return;
                }
            }
        }
        Built* weakest = nullptr;
        for (Built& b : built_) {
            if (!b.selectable || b.level + 1 >= MaxLevelOf(b.kind)) continue;
            if (!weakest || CostOf(b.kind, b.level + 1) < CostOf(weakest->kind, weakest->level + 1)) weakest = &b;
        }
        const bool spotsLeft = std::ranges::any_of(spots_, [&](const Spot& s) { return !s.tried && FarFromBuilt(s); });
        const EnumCBody next = NextKind(offered);
        const bool wantTower = spotsLeft && (built_.size() < 4 || !weakest || upgradesSinceTower_ >= 1);
        if (wantTower) {
            if (gold >= CostOf(next, 0) && Build(next)) upgradesSinceTower_ = 0;
        } else if (weakest && gold >= CostOf(weakest->kind, weakest->level + 1)) {
            if (Upgrade(*weakest)) ++upgradesSinceTower_;
        }
    }

    // Mostly shooters, with one slowing tower for every five.
    EnumCBody NextKind(const std::vector<EnumCBody>& offered) {
        const bool slower = std::ranges::find(offered, ObjectGenerator::TowerDecelerate) != offered.end();
        const int slowers = static_cast<int>(
            std::ranges::count_if(built_, [](const Built& b) { return b.kind == ObjectGenerator::TowerDecelerate; }));
        if (slower && built_.size() >= 3 && slowers * 5 < static_cast<int>(built_.size()) - 2)
            return ObjectGenerator::TowerDecelerate;
        return NextShooter(offered);
    }

    EnumCBody NextShooter(const std::vector<EnumCBody>& offered) const {
        std::vector<EnumCBody> shooters;
        for (EnumCBody kind : offered) {
            if (kind != ObjectGenerator::TowerDecelerate) shooters.push_back(kind);
        }
        if (shooters.empty()) return offered.front();
        return shooters[built_.size() % shooters.size()];
    }

    Outcome Play(int level, const std::string& difficulty, bool build) {
        Outcome outcome;
        Math::SetRandomSeed(kSeed);
        Start();
        if (HasFatalFailure()) return outcome;
        OpenLevelsUpTo(level);
        EnterLevel(level, difficulty);
        if (HasFatalFailure()) return outcome;
        // The quick speed: the clock of the world runs faster, and so does the test.
        TapPicture(Atlas::kPlayBuilder, "IconGameSpeedQuick");
        SurveyField();
        const std::vector<EnumCBody> offered = Offered();
        const int64_t start = host->clock.NowMs();
        int wave = 0;
        // The battle's own time: twice the clock's while the quick speed is on.
        int64_t lastLook = start;
        const auto countTime = [&] {
            const int64_t now = host->clock.NowMs();
            outcome.gameMs +=
                static_cast<int>(now - lastLook) * (ConfigManager::Instance()->IsGameSpeedModeQuick() ? 2 : 1);
            lastLook = now;
        };
        while (!Finished() && outcome.gameMs < kLongestLevelMs) {
            countTime();
            if (CWorld::Instance()->GetWaveInfo().wave != wave) {
                wave = CWorld::Instance()->GetWaveInfo().wave;
                std::printf("campaign:   wave %d at %ds, gate %d, gold %d, %d towers\n", wave, outcome.gameMs / 1000,
                            CWorld::Instance()->GetLife(), CWorld::Instance()->GetGold(),
                            static_cast<int>(built_.size()));
            }
            if (CloseMessage()) continue;
            Think(offered, build);
            host->RunFor(kThinkMs);
        }
        countTime();
        outcome.won = Probe().Find<ViewGameWin>() != nullptr;
        const int upper = std::max(CWorld::Instance()->GetUpperLimitOfLife(), 1);
        outcome.lifeLeft = 100 * std::max(CWorld::Instance()->GetLife(), 0) / upper;
        if (auto info = Statistics::StatisticsManager::Instance()->ActiveLevel())
            outcome.stars = info->GetEarnedStarsNumber();
        outcome.towers = static_cast<int>(built_.size());
        const Level::WaveInfo waves = CWorld::Instance()->GetWaveInfo();
        std::printf("campaign: Level%d %s %s: %s, gate %d%%, %d:%02d, wave %d of %d, %d towers, %d stars\n", level,
                    difficulty.c_str(), build ? "building" : "idle", outcome.won ? "won" : "lost", outcome.lifeLeft,
                    outcome.gameMs / 60000, outcome.gameMs / 1000 % 60, waves.wave, waves.total, outcome.towers,
                    outcome.stars);
        return outcome;
    }

    std::vector<Spot> spots_;
    std::vector<Built> built_;
    float cellSize_ = 1;
    int upgradesSinceTower_ = 0;
    std::map<const CBody*, int> towerLives_;
};

class CampaignLevel : public Campaign, public testing::WithParamInterface<int> {};

TEST_P(CampaignLevel, IsWonOnNormalAndEarnsStars) {
    const Outcome outcome = Play(GetParam(), "Normal", true);
    EXPECT_TRUE(outcome.won);
    EXPECT_GE(outcome.stars, 1);
    EXPECT_GE(outcome.gameMs, 7 * 30 * 1000) << "too short";
    EXPECT_LE(outcome.gameMs, 10 * 60 * 1000) << "too long";
}

TEST_P(CampaignLevel, IsLostWithoutBuilding) {
    const Outcome outcome = Play(GetParam(), "Normal", false);
    EXPECT_FALSE(outcome.won);
    EXPECT_TRUE(Probe().Find<ViewGameFailed>()) << "the level neither ends nor is lost";
}

// Easy and Hard are measured by hand, outside CI: QUORVATH_MEASURE_CAMPAIGN=1 campaign_tests prints their outcomes.
class CampaignMeasure : public Campaign, public testing::WithParamInterface<int> {};

// Each difficulty is a first launch of its own: a second game in one run would start from the first one's settings
// and progress.
TEST_P(CampaignMeasure, OnEasy) { Play(GetParam(), "Easy", true); }

TEST_P(CampaignMeasure, OnHard) { Play(GetParam(), "Hard", true); }

std::string LevelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

std::vector<int> LevelsToMeasure() {
    const char* wanted = std::getenv("QUORVATH_MEASURE_CAMPAIGN");
    std::vector<int> levels;
    if (wanted && *wanted) {
        for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignMeasure, testing::ValuesIn(LevelsToMeasure()), LevelName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CampaignMeasure);

// Each level is a test of its own, so that they run side by side.
#ifdef QUORVATH_CAMPAIGN_FIRST_LEVEL_ONLY
INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevel, testing::Values(1), LevelName);
#else
INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevel, testing::Range(1, kLevels + 1), LevelName);
#endif

}  // namespace
}  // namespace Testing
