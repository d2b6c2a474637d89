/*
 * Checks the distance maps that lead monsters to the gate and to targeted towers. A simple
 * Dijkstra over the same cells serves as the reference, with a cost function that mirrors the
 * personality under test. A search runs in slices: the finder clears its marks, Initialize draws
 * targets and a personality, and updates then spread the search until it is done. The Search
 * helper sets the flags after Initialize, because the drawn personality would otherwise decide the
 * costs. Other tests cover the ageing of targets, the counts of deaths on and off the road, and
 * the work done per update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <queue>

#include "field_fixture.h"
#include "platform/config_manager.h"
#include "support/platform_fixture.h"

namespace FieldTesting {
namespace {

using enum ObjectGenerator::EnumCBody;
using Costs = std::function<int(std::uint16_t state, int step)>;

// A plain Dijkstra over the open cells from `sources`, with eight neighbours at 10 and 14.
std::unique_ptr<CellGrid<int>> ShortestDistances(const PlaneRoad& road, std::vector<GridCell> sources,
                                                 const Costs& costs) {
    // A cell that is not reached keeps -1, the same mark as in the finders' maps, so the two can
    // be compared directly. Several sources give each cell the distance to the nearest of them.
    auto distances = std::make_unique<CellGrid<int>>();
    distances->fill(-1);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (const GridCell source : sources) {
        (*distances)[source] = 0;
        open.push({0, source.y * kGridSize + source.x});
    }
    while (!open.empty()) {
        const auto [key, index] = open.top();
        open.pop();
        const GridCell cell{index % kGridSize, index / kGridSize};
        // A cell is pushed again whenever a shorter way to it turns up, and the older entry stays
        // in the queue. Its key no longer matches the stored distance, so it is skipped here.
        if (key != (*distances)[cell]) continue;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const GridCell next{cell.x + dx, cell.y + dy};
                // Only the cell being entered is tested, so a diagonal step may pass between two
                // blocked corners. The blocked rim round the yard also keeps the walk from leaving
                // the grid.
                if ((dx == 0 && dy == 0) || (road.CellState(next) & CellBlocked)) continue;
                // The price depends on the state of the cell entered, not of the one left. With
                // plain costs, one straight and one diagonal step make 10 + 14 = 24.
                const int n = key + costs(road.CellState(next), dx != 0 && dy != 0 ? 14 : 10);
                if ((*distances)[next] == -1 || n < (*distances)[next]) {
                    (*distances)[next] = n;
                    open.push({n, next.y * kGridSize + next.x});
                }
            }
        }
    }
    return distances;
}

int PlainCost(std::uint16_t, int step) { return step; }

class PathFinders : public FieldTest {
protected:
    // Compares yard cells only. The first four differences are printed in detail, and the final
    // check gives their total, so a broken map does not flood the log.
    static void ExpectYardDistances(const PathFinderOnLoadLevel& map, const CellGrid<int>& expected) {
        int wrong = 0;
        for (int y = kYardTop; y <= kYardBottom; ++y) {
            for (int x = kYardLeft; x <= kYardRight; ++x) {
                if (map.distances[(GridCell{x, y})] != expected[(GridCell{x, y})] && ++wrong < 5) {
                    ADD_FAILURE() << x << ", " << y << ": " << map.distances[(GridCell{x, y})] << " instead of "
                                  << expected[(GridCell{x, y})];
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // With these flags neither tower zones nor fences change a price, and the map shows plain
    // walking distance.
    static constexpr int kPlain = FinderIgnoreTowerZones | FinderIgnoreFences | FinderPlainSteps;

    // A tower at `at` that the building finder has drawn as a target. Half the eligible towers become targets at a
    // draw, so it tries seeds until this one does.
    AutoRef<CBody> TargetedTower(GridCell at) {
        // The tower goes into the list of towers but is not placed on the grid, so its cell stays
        // open and can serve as a source for the reference.
        const auto tower = MakeBody(TowerArcher, {Centre(at).x, Centre(at).y, 0});
        ControllerOf(tower).target = true;
        towers.bodies.push_back(tower);
        PathFinderAsyncBuildingPriority& finder = Road().BuildingFinder();
        // The loop ends at the first seed that yields a target or after seed 63, so callers assert
        // that there is one before they rely on it.
        for (std::uint32_t seed = 1; finder.Targets().empty() && seed < 64; ++seed) {
            Math::SetRandomSeed(seed);
            Math::InitStatictic();
            finder.Reset();
            Search(finder, FinderPlainSteps);
        }
        return tower;
    }
};

TEST_F(PathFinders, FillTheFirstMapByStraightRaysFromTheGoal) {
    // Only the goal's row stays open, which makes a corridor one cell high. Straight rays can fill
    // it completely, and its last cell, column 49, gets (49 - 12) * 10 = 370.
    LevelFieldFile file = YardFile();
    for (int x = kYardLeft; x <= kYardRight; ++x) {
        for (int y = kYardTop; y <= kYardBottom; ++y) {
            if (y != kGoal.y) file.At({x, y}).flags = FieldBlocked;
        }
    }
    Road().Load(file, gate);
    // No update runs here, because loading alone fills the map. The reference is read again after
    // the second Load, so the map has to be refilled in place.
    const PathFinderOnLoadLevel& map = Road().FieldMap(PathFinderMain);
    for (int x = kGoal.x; x <= kYardRight; ++x) {
        EXPECT_EQ(map.distances[(GridCell{x, kGoal.y})], (x - kGoal.x) * 10) << x;
        EXPECT_EQ(map.reached[(GridCell{x, kGoal.y})], 1) << x;
    }
    EXPECT_EQ(map.distances[(GridCell{kGoal.x, kGoal.y + 1})], PathFinderOnLoadLevel::kNoPath);

    // Walled in, the goal reaches nothing.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx || dy) file.At({kGoal.x + dx, kGoal.y + dy}).flags = FieldBlocked;
        }
    }
    Road().Load(file, gate);
    int reachedCells = 0;
    // The count covers the whole grid, not just the corridor, so a value left over from the first
    // load would show.
    for (int index = 0; index < kGridCellCount; ++index) reachedCells += map.distances[index] != -1;
    EXPECT_EQ(reachedCells, 1);
    EXPECT_EQ(map.distances[kGoal], 0);
}

TEST_F(PathFinders, FindTheShortestWayToTheGateWithinTheirBudget) {
    // The yard with its rim is 42 x 32 = 1344 cells, and 1344 / 64 = 21, so the limit of 30 leaves
    // some slack.
    const auto expected = ShortestDistances(Road(), {kGoal}, PlainCost);
    // At the smallest budget, 64 steps per update, the yard and its rim take about 22 updates.
    EXPECT_LE(Search(Road().MainFinder(), kPlain), 30);
    ExpectYardDistances(Road().FieldMap(PathFinderMain), *expected);
    EXPECT_LE(Search(Road().BuildingFinder(), FinderPlainSteps), 8);
    ExpectYardDistances(Road().FieldMap(PathFinderBuilding), *expected);

    // The whole cycle, marks cleared in slices included, runs through the grid's own update.
    EXPECT_LE(RunMainCycle(), 43 + 30 + 2);
}

TEST_F(PathFinders, RouteRoundFencesAndBackWhenTheyAreGone) {
    const auto fence = MakeBody(FenceWood);
    // The fence runs down column 30 from row 13 and leaves rows 10 to 12 open as a way round.
    for (int y = kYardTop + 3; y <= kYardBottom; ++y) {
        ASSERT_EQ(Road().SetFenceAtPointWithCollision({30, y}, fence), FenceAllowed);
    }
    // A solid fence makes a step dearer instead of impossible: 60 straight or 64 diagonally.
    // Breaking through thus competes with walking round.
    const Costs avoiding = [](std::uint16_t state, int step) { return step + (state & CellFenceSolid ? 50 : 0); };
    const auto around = ShortestDistances(Road(), {kGoal}, avoiding);
    const GridCell behind{40, 30};
    // Without fences (40, 30) is 5 diagonal and 23 straight steps from the goal, 70 + 230 = 300.
    // If the fences did not raise that, the comparisons below would prove nothing.
    ASSERT_GT((*around)[behind], (*ShortestDistances(Road(), {kGoal}, PlainCost))[behind]);

    Search(Road().MainFinder(), FinderIgnoreTowerZones | FinderAvoidFences | FinderPlainSteps);
    ExpectYardDistances(Road().FieldMap(PathFinderMain), *around);
    Search(Road().BuildingFinder(), FinderPlainSteps);  // fences always cost this finder more
    ExpectYardDistances(Road().FieldMap(PathFinderBuilding), *around);

    // Each cell is removed with the same body that was placed there, and the next search must find
    // the plain distances again.
    for (int y = kYardTop + 3; y <= kYardBottom; ++y) Road().RemoveFenceAtPointCollision({30, y}, fence);
    const auto open = ShortestDistances(Road(), {kGoal}, PlainCost);
    Search(Road().MainFinder(), FinderIgnoreTowerZones | FinderAvoidFences | FinderPlainSteps);
    ExpectYardDistances(Road().FieldMap(PathFinderMain), *open);
}

TEST_F(PathFinders, PriceTheGroundByTheirPersonality) {
    const auto tower = MakeBody(TowerArcher);
    ASSERT_EQ(Road().SetTowerAtPosition(Centre({30, 25}), 5, 25, tower), PlaneRoad::kTowerPlaced);
    const auto walker = MakeBody(OrcFastToasted);
    ASSERT_TRUE(Road().SetObjectAtPosition(Centre({20, 20}), walker, 0).IsGranted());
    // The cost of 100 is laid on a square that reaches 2 cells to each side of (40, 35).
    Road().InscreaseAdoptCost(Centre({40, 35}), 100, 2);

    // Each cost function restates what its flags should do. A straight step of 10 becomes 18 in an
    // avoided zone, 5 in a sought one, 42 where a walker stands and 6 with cheap steps.
    const struct {
        const char* what;
        int flags;
        Costs costs;
    } kCases[] = {
        {"avoiding zones", FinderAvoidTowerZones | FinderIgnoreFences | FinderPlainSteps,
         [](std::uint16_t s, int step) { return step + (s & CellTowerZone ? 8 : 0); }},
        {"seeking zones", FinderSeekTowerZones | FinderIgnoreFences | FinderPlainSteps,
         [](std::uint16_t s, int step) { return s & CellTowerZone ? step / 2 : step; }},
        {"avoiding units", kPlain | FinderAvoidUnits,
         [](std::uint16_t s, int step) { return step + (s & CellWalker ? 32 : 0); }},
        {"cheap steps", FinderIgnoreTowerZones | FinderIgnoreFences | FinderCheapSteps,
         [](std::uint16_t, int step) { return step - 4; }},
    };
    for (const auto& c : kCases) {
        Search(Road().MainFinder(), c.flags);
        ExpectYardDistances(Road().FieldMap(PathFinderMain), *ShortestDistances(Road(), {kGoal}, c.costs));
        // The comparison reports without stopping the test, so this names the personality and ends
        // the loop before later cases add their own failures.
        if (HasFailure()) FAIL() << c.what;
    }

    // Deaths make the ground dearer only to a finder that counts them.
    Search(Road().MainFinder(), FinderIgnoreTowerZones | FinderIgnoreFences | FinderUseAdoptCost);
    // The way to the middle enters the outer ring, the inner ring and the middle itself, three
    // cells at 100 each. The plain distance is 10 * 14 + 18 * 10 = 320, so the finder has to
    // arrive at 620.
    const CellGrid<std::uint16_t>& adopt = Road().AdoptCosts();
    EXPECT_EQ(adopt[(GridCell{40, 35})], 100);
    // Every way in crosses two rings of the dearer square before it reaches the middle.
    EXPECT_EQ(Road().FieldMap(PathFinderMain).distances[(GridCell{40, 35})],
              (*ShortestDistances(Road(), {kGoal}, PlainCost))[(GridCell{40, 35})] + 3 * 100);
}

TEST_F(PathFinders, MarkWhereWalkersCanStand) {
    const auto walker = MakeBody(OrcFastToasted);
    ASSERT_TRUE(Road().SetObjectAtPosition(Centre({30, 30}), walker, 0).IsGranted());
    const auto fence = MakeBody(FenceWood);
    ASSERT_TRUE(Road().SetFenceBoundAtPointWithCollision({35, 20}, fence));
    Search(Road().MainFinder(), kPlain);

    const PathFinderOnLoadLevel& map = Road().FieldMap(PathFinderMain);
    // The walker's mark covers (30, 30) and (31, 31), while two columns to the right, at (32, 30),
    // there is room again.
    EXPECT_EQ(map.reached[(GridCell{30, 30})], 0);
    EXPECT_EQ(map.reached[(GridCell{31, 31})], 0);
    EXPECT_EQ(map.reached[(GridCell{35, 20})], 0);
    EXPECT_EQ(map.reached[(GridCell{32, 30})], 1);
    EXPECT_EQ(map.reached[(GridCell{kYardRight, kYardBottom})], 1);
    EXPECT_EQ(map.reached[(GridCell{kYardLeft - 1, 20})], 0);
    // The spot under a walker still counts as achieved although its reached mark is 0, so the two
    // answers are not interchangeable.
    EXPECT_TRUE(Road().IsAchievedForMonster(Centre({30, 30})));
}

TEST_F(PathFinders, LeadMonstersToTargetedTowersUntilTheyFall) {
    const GridCell at{40, 30};
    const auto tower = TargetedTower(at);
    PathFinderAsyncBuildingPriority& finder = Road().BuildingFinder();
    ASSERT_EQ(finder.Targets().size(), 1u);
    // The goal and the tower are both sources, so each cell holds the distance to the nearer one
    // and the tower's own cell holds 0.
    ExpectYardDistances(Road().FieldMap(PathFinderBuilding), *ShortestDistances(Road(), {kGoal, at}, PlainCost));
    // The main map knows only the gate.
    Search(Road().MainFinder(), kPlain);
    EXPECT_EQ(Road().FieldMap(PathFinderMain).distances[at], (*ShortestDistances(Road(), {kGoal}, PlainCost))[at]);

    // The test and the tower list still hold references, so the finder has to go by the mark and
    // cannot wait for the body to be destroyed.
    ControllerOf(tower).MarkObjectAsDeallocated(true);
    Search(finder, FinderPlainSteps);
    EXPECT_TRUE(finder.Targets().empty());
    ExpectYardDistances(Road().FieldMap(PathFinderBuilding), *ShortestDistances(Road(), {kGoal}, PlainCost));
}

TEST_F(PathFinders, DropTargetsAfterFortySeconds) {
    const GridCell at{40, 30};
    const auto tower = TargetedTower(at);
    PathFinderAsyncBuildingPriority& finder = Road().BuildingFinder();
    ASSERT_EQ(finder.Targets().size(), 1u);
    towers.bodies.clear();  // no new draws
    // Ageing and removal are separate steps: this call only adds time, and
    // DeleteDeallocatedObjects takes out what is too old. A target survives at 39999 ms and goes
    // at 39999 + 1 = 40000.
    finder.UpdateTimingOfTargets(39999);
    finder.DeleteDeallocatedObjects();
    EXPECT_EQ(finder.Targets().size(), 1u);
    finder.UpdateTimingOfTargets(1);
    finder.DeleteDeallocatedObjects();
    EXPECT_TRUE(finder.Targets().empty());
}

// Only towers that may be targets take part in a draw, one number each from the shared table: the ghost of a tower
// being placed stands in the world's list of towers too.
TEST_F(PathFinders, DrawOnlyForTowersThatMayBeTargets) {
    const auto ghost = MakeBody(TowerPointer, {Centre({20, 20}).x, Centre({20, 20}).y, 0});
    towers.bodies.push_back(ghost);
    for (const GridCell at : {GridCell{30, 30}, GridCell{40, 15}}) {
        const auto tower = MakeBody(TowerArcher, {Centre(at).x, Centre(at).y, 0});
        ControllerOf(tower).target = true;
        towers.bodies.push_back(tower);
    }
    PathFinderAsyncBuildingPriority& finder = Road().BuildingFinder();
    std::size_t targeted = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Math::SetRandomSeed(seed);
        Math::InitStatictic();
        finder.Reset();
        while (!finder.IsIdle()) finder.update(16);
        // The cursor is read once the marks are cleared, so the difference counts the draws of
        // Initialize alone. A draw for the ghost would make it 8 instead of 7.
        const unsigned start = Math::MathDataPrivate::current_rand_table;
        finder.Initialize();
        // The two towers, then the five of a new personality.
        EXPECT_EQ(Math::MathDataPrivate::current_rand_table - start, 2u + 5u);
        for (const auto& [body, age] : finder.Targets()) EXPECT_NE(body, ghost);
        targeted += finder.Targets().size();
    }
    // Without a single target over the eight seeds, the check against the ghost above would never
    // have run.
    EXPECT_GT(targeted, 0u);
}

// Ages grow with the world's time, and a tower that is drawn again keeps its age: the target goes after forty seconds
// although its tower stands.
TEST_F(PathFinders, KeepATargetForFortySecondsOfWorldTime) {
    const auto tower = TargetedTower({40, 30});
    PathFinderAsyncBuildingPriority& finder = Road().BuildingFinder();
    ASSERT_EQ(finder.Targets().size(), 1u);
    const auto runFor = [&](int ms) {
        for (int t = 0; t < ms; t += 16) {
            // Initialize draws again at each step of 16 ms. If a repeated draw reset the age, the
            // target would never reach forty seconds.
            finder.Initialize();
            finder.update(16);
        }
    };
    runFor(30'000);
    EXPECT_EQ(finder.Targets().size(), 1u);
    // Together with the first 30 seconds this makes 45, which is past the limit.
    runFor(15'000);
    EXPECT_TRUE(finder.Targets().empty());
}

TEST_F(PathFinders, PreferTheRoadAsOftenAsMonstersDieOffIt) {
    PathFinderAsync& finder = Road().MainFinder();
    int resets = 0;
    for (int death = 1; death <= 700; ++death) {
        // The count falls back to 1 when it is reset, so the value before the death is needed to
        // know at which count that happened.
        const float before = finder.EventCount();
        finder.RecomputeRoadProbability(CellFree | CellRoad);
        EXPECT_EQ(finder.OffRoadCount(), 1.0f);
        if (finder.EventCount() == 1.0f) {
            ++resets;
            // The limit varies around 256 by a fifth either way, so a reset may come at a count
            // from 205 to 308.
            EXPECT_GE(before + 1, 0.8f * 256) << death;
            EXPECT_LT(before + 1, 1.2f * 256 + 1) << death;
        }
    }
    // Even the longest run takes no more than 308 deaths, and two of them, 616, fit into the 700.
    EXPECT_GE(resets, 2);

    finder.Reset();
    finder.RecomputeRoadProbability(CellFree);
    finder.RecomputeRoadProbability(CellFree | CellRoad);
    // Both counts start at 1. The death off the road raises both to 2, and the one on the road
    // raises only the events, to 3.
    EXPECT_EQ(finder.OffRoadCount(), 2.0f);
    EXPECT_EQ(finder.EventCount(), 3.0f);
    // Dying off the road through the grid counts for both finders.
    Road().InscreaseAdoptCost(Centre({30, 30}), 1, 0);
    // The main finder already stood at 2, while the building finder still had its starting 1, so
    // one more death gives 3 and 2.
    EXPECT_EQ(finder.OffRoadCount(), 3.0f);
    EXPECT_EQ(Road().BuildingFinder().OffRoadCount(), 2.0f);
}

TEST_F(PathFinders, DrawPersonalitiesFromTheSharedTable) {
    PathFinderAsync& main = Road().MainFinder();
    PathFinderAsyncBuildingPriority& building = Road().BuildingFinder();
    const unsigned start = Math::MathDataPrivate::current_rand_table;
    main.InitializeFlagOfPathFinder();
    // A personality takes exactly five numbers. Other users share the table, so a different number
    // of draws would change everything that is drawn afterwards.
    EXPECT_EQ(Math::MathDataPrivate::current_rand_table, start + 5);

    int preferRoad = 0;
    constexpr int kDraws = 3000;
    for (int draw = 0; draw < kDraws; ++draw) {
        main.InitializeFlagOfPathFinder();
        const int flags = main.Flags();
        // One flag of each group must be set: the attitude to tower zones, the attitude to fences
        // and the kind of step. Two at once would give a step contradictory prices.
        EXPECT_EQ(__builtin_popcount(flags & (FinderIgnoreTowerZones | FinderSeekTowerZones | FinderAvoidTowerZones)),
                  1);
        EXPECT_EQ(__builtin_popcount(flags & (FinderAvoidFences | FinderIgnoreFences | FinderSeekFences)), 1);
        EXPECT_EQ(__builtin_popcount(flags & (FinderPlainSteps | FinderUseAdoptCost | FinderCheapSteps)), 1);
        building.InitializeFlagOfPathFinder();
        preferRoad += (building.Flags() & FinderPreferRoad) != 0;
    }
    // With no deaths yet the road is always preferred, when there are no targets.
    EXPECT_EQ(preferRoad, kDraws);
}

// The settings live in the host's writable folder.
using BusyPathFinders = FieldTestOn<Testing::PlatformTest>;

TEST_F(BusyPathFinders, WorkHarderInTheQuickGameAndWhileUnitsArePaused) {
    ConfigManager::Initialize();
    ConfigManager& config = *ConfigManager::Instance();
    const auto updatesToClear = [&] {
        // Reset sends the finder back to clearing its marks, so the loop counts the updates of one
        // full clearing.
        Road().MainFinder().Reset();
        int updates = 0;
        while (!Road().MainFinder().IsIdle()) {
            Road().MainFinder().update(16);
            ++updates;
        }
        return updates;
    };
    // This fixture is not derived from PathFinders, so the constant of that class is out of reach
    // here.
    constexpr int kPlain = FinderIgnoreTowerZones | FinderIgnoreFences | FinderPlainSteps;
    EXPECT_EQ(updatesToClear(), 43);  // 65536 bytes in slices of 1536
    const int normal = Search(Road().MainFinder(), kPlain);
    config.GameSpeedMode(GameSpeedQuick);
    // The quick game doubles the slice to 3072 bytes, and 65536 / 3072 = 21.3 rounds up to 22.
    EXPECT_EQ(updatesToClear(), 22);
    const int quick = Search(Road().MainFinder(), kPlain);
    // Half the normal number, rounded up, plus one spare update: 22 would allow (22 + 1) / 2 + 1 =
    // 12.
    EXPECT_LE(quick, (normal + 1) / 2 + 1);
    // The speed goes back to normal first, so that the pause is measured alone. It should cut the
    // search to about a third.
    config.GameSpeedMode(GameSpeedNormal);
    config.unitModePaused = true;
    const int paused = Search(Road().MainFinder(), kPlain);
    EXPECT_LE(paused, (normal + 2) / 3 + 1);
    ConfigManager::Terminate();
}

}  // namespace
}  // namespace FieldTesting
