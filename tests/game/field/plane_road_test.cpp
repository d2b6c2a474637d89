/*
 * Checks the road grid, from loading a level to the marks that units, towers and fences leave on
 * its cells. Most tests start from a yard file, change a few cells, load it into Road() and then
 * question the grid or place bodies on it. A placing call either marks cells or refuses and says
 * what is in the way, and a removal has to undo its placement exactly. TakeMarks() makes this
 * testable: the snapshot from before a refused or undone call must equal the one taken after it.
 */
#include "game/field/plane_road.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "field_fixture.h"
#include "game/field/object_point_generator.h"
#include "game/world/defence_manager.h"

namespace FieldTesting {
namespace {

using Grid = FieldTest;
using enum ObjectGenerator::EnumCBody;

// The file flags and the cell states are separate sets of bits, and loading translates one into
// the other. {21, 20} has ground, mark and road flags but neither gate nor block, so it gains
// CellFree besides the matching bits. {22, 20} keeps its road bit although it is blocked. {20,
// 252} loses both ground bits because the far border band overrules the file too.
TEST_F(Grid, BuildsCellStatesFromTheFileFlags) {
    LevelFieldFile file = YardFile();
    file.At({20, 20}).flags = FieldGate;
    file.At({21, 20}).flags = FieldFenceGround | FieldMarked | FieldRoad;
    file.At({22, 20}).flags = FieldBlocked | FieldRoad;
    file.At({2, 20}).flags = FieldGate | FieldRoad;  // the border band is blocked whatever the file says
    file.At({20, 252}).flags = FieldFenceGround | FieldTowerGround;
    file.At({20, 3}).flags = 0;
    Road().Load(file, gate);

    const struct {
        GridCell cell;
        std::uint16_t state;
        bool boundToGate;
    } kCases[] = {
        {{20, 20}, CellGate, true},
        {{21, 20}, CellFree | CellFenceGround | CellMarked | CellRoad, false},
        {{22, 20}, CellBlocked | CellRoad, false},
        {{2, 20}, CellBlocked | CellRoad, false},
        {{20, 252}, CellBlocked, false},
        {{20, 3}, CellBlocked, false},
        {{30, 30}, CellFree | CellFenceGround | CellTowerGround, false},
        {{-1, 30}, CellBlocked, false},
        {{30, 256}, CellBlocked, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Road().CellState(c.cell), c.state) << c.cell.x << ", " << c.cell.y;
        // The last two rows lie outside the grid, one below 0 and one at 256, just past the last
        // index 255. They are checked by state alone, which must read as blocked.
        if (IsInsideGrid(c.cell)) {
            EXPECT_EQ(Road().isObjectAtPosition(Centre(c.cell)).body == gate, c.boundToGate);
        }
    }
    EXPECT_EQ(Road().GoalCell(), kGoal);
}

// A load that fails must return false and log exactly one line with the path in it, while a good
// load logs nothing.
TEST_F(Grid, LoadsFromAFileAndFailsWithOneLineNamingABadOne) {
    // The process id in the folder name keeps test processes that run at the same time from
    // overwriting each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("field-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary that is destroyed at the end of this statement, so the bytes
        // are flushed and the file is closed before the path is handed to the loader.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };
    LevelFieldFile noSpawn = YardFile();
    // This file keeps its full size and layout and lacks only the spawn groups, so it fails on its
    // content, while the one cut to 1000 bytes fails on its length.
    for (auto& cell : noSpawn.cells) cell.flags &= ~FieldSpawnGroupMask;
    std::vector<std::uint8_t> shortFile = YardFile().Write();
    shortFile.resize(1000);

    const auto defence = MakeRef<DefenceManager>();
    const std::string good = write("good.bin", YardFile().Write());
    EXPECT_TRUE(Road().LoadFromFile(good.c_str(), *defence));
    EXPECT_TRUE(log.lines.empty());
    for (const std::string& path :
         {write("short.bin", shortFile), write("nospawn.bin", noSpawn.Write()), (folder / "absent.bin").string()}) {
        // Without this, the lines of the previous bad file would be counted again and the check
        // for a single line would fail from the second path on.
        log.lines.clear();
        EXPECT_FALSE(Road().LoadFromFile(path.c_str(), *defence)) << path;
        EXPECT_EQ(log.lines.size(), 1u) << path;
        EXPECT_EQ(log.Count(path), 1) << path;
    }
    // The checks above are EXPECTs, which do not leave the function, so the folder is removed even
    // after one of them has failed.
    std::filesystem::remove_all(folder);
}

// Each cell is split along the diagonal from h10 to h01, and each half is a plane through three
// corners. At (0.25, 0.25) the upper-left plane gives 0 + 0.25 * 10 + 0.25 * 20 = 7.5, where
// blending all four corners would give 8.125. At (0.75, 0.75) the lower-right plane starts from
// h11 and gives 40 - 0.25 * 20 - 0.25 * 30 = 27.5.
TEST_F(Grid, InterpolatesHeightsOverTwoTrianglesPerCell) {
    LevelFieldFile file = YardFile();
    file.At({30, 20}).height = 0;
    file.At({31, 20}).height = 10;  // h10
    file.At({30, 21}).height = 20;  // h01
    file.At({31, 21}).height = 40;  // h11
    Road().Load(file, gate);
    const struct {
        float fx, fy, z;
    } kCases[] = {
        {0, 0, 0},     {0.5f, 0, 5},  {0, 0.5f, 10},         {0.25f, 0.25f, 7.5f},  // the upper-left triangle
        {1, 0.5f, 25}, {0.5f, 1, 30}, {0.75f, 0.75f, 27.5f}, {0.9f, 0.9f, 35},      // the lower-right one
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(Road().GetZCoorOnPlane((30 + c.fx) * kCell, (20 + c.fy) * kCell), c.z, 1e-4f)
            << c.fx << ", " << c.fy;
    }
    // Points off the grid take the height of its edge.
    EXPECT_EQ(Road().GetZCoorOnPlane(-500, -500), 0);
    // Huge and NaN coordinates must also end up as a valid index. A NaN fails every ordered
    // comparison, so a plain range check written as two comparisons can let it through.
    EXPECT_EQ(Road().GetZCoorOnPlane(1e30f, std::numeric_limits<float>::quiet_NaN()), 0);
}

// Both queries look at the grid points around a position, but the average takes those within a
// circle and the minimum those within a square.
TEST_F(Grid, AveragesAndFindsTheLowestGroundUnderAFootprint) {
    LevelFieldFile file = YardFile();
    for (int y = 18; y <= 22; ++y) {
        for (int x = 28; x <= 32; ++x) file.At({x, y}).height = 6;
    }
    file.At({30, 20}).height = 2;
    file.At({32, 22}).height = -4;  // a corner: outside a radius of 1.5 cells, inside the square
    Road().Load(file, gate);
    // Heights belong to the corners of cells, so this position is exactly the point of {30, 20}
    // and not the centre of that cell.
    const vector2d<float> corner{30 * kCell, 20 * kCell};

    // The centre is counted twice (once as the point's own height); the other eight within 1.5 cells are 6.
    EXPECT_FLOAT_EQ(Road().GetTowerInterpolateZ(corner, 15), (2 + 2 + 8 * 6) / 10.0f);
    // With radius 0 only the point itself is left, still counted twice: (2 + 2) / 2 = 2.
    EXPECT_FLOAT_EQ(Road().GetTowerInterpolateZ(corner, 0), 2);
    EXPECT_EQ(Road().GetMinZInFieldOfSquare(corner, 15), 2);
    // At 25 units the square reaches two points each way and so takes in {32, 22}, 20 units off on
    // both axes. At 15 it reached only one point and missed it.
    EXPECT_EQ(Road().GetMinZInFieldOfSquare(corner, 25), -4);
    // Infinity is the answer when the square holds no grid point, be it for a negative radius or a
    // place off the grid. A caller has to expect it before using the result as a height.
    EXPECT_EQ(Road().GetMinZInFieldOfSquare(corner, -5), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Road().GetMinZInFieldOfSquare({-9000, -9000}, 5), std::numeric_limits<float>::infinity());
}

// Walkers and fighters are kept as two layers on the same cells. Within a layer a second body is
// refused, across the layers bodies may overlap, and each layer is removed by its own call.
TEST_F(Grid, LetsWalkersAndFightersShareOnlyWithEachOther) {
    const auto loaded = TakeMarks();
    const auto first = MakeBody(OrcFastToasted);
    const auto second = MakeBody(OrcFastToasted);
    const GridCell at{30, 20};
    const vector2d<float> pos = Centre(at);

    ASSERT_TRUE(Road().SetObjectAtPosition(pos, first, 2).IsGranted());
    EXPECT_EQ(Road().CellState(at), CellWalker | CellFenceGround | CellTowerGround);
    EXPECT_EQ(Road().CellState({31, 21}), CellWalker | CellFenceGround | CellTowerGround);
    // The radius counts cells here: 2 around {30, 20} marks the columns from 28 on, so 27 stays at
    // 0.
    EXPECT_EQ(Road().UnitPresence()[(GridCell{28, 18})], 1);
    EXPECT_EQ(Road().UnitPresence()[(GridCell{27, 18})], 0);

    const auto afterFirst = TakeMarks();
    const ObjectIntersectType refused = Road().SetObjectAtPosition(pos, second, 2);
    // The refusal returns the whole state of the cell in the way, ground bits included, and names
    // the body that holds it.
    EXPECT_EQ(refused.type, CellWalker | CellFenceGround | CellTowerGround);
    EXPECT_TRUE(refused.body == first);
    EXPECT_TRUE(*TakeMarks() == *afterFirst);

    // A fighter may stand on walkers; a walker on a fighter's cell; never two fighters.
    ASSERT_TRUE(Road().SetObjectAtPositionAttack(pos, second, 0).IsGranted());
    const auto third = MakeBody(OrcFastToasted);
    const ObjectIntersectType twoFighters = Road().SetObjectAtPositionAttack(pos, third, 0);
    EXPECT_EQ(twoFighters.type, CellWalker);
    // The first walker still stands here as well, but the body returned is the fighter, which is
    // the one that prevents a second fighter.
    EXPECT_TRUE(twoFighters.body == second);
    // Removal is told no body, only a position and a radius, so both must repeat the values of the
    // placement for its marks to go. The fighter's marks stay, which is why the third body can
    // then walk onto its cell.
    Road().RemoveObjectAtPosition(pos, 2);
    EXPECT_TRUE(Road().SetObjectAtPosition(pos, third, 0).IsGranted());
    EXPECT_EQ(Road().isObjectAtPosition(pos).type, CellWalker | CellFighter | CellFenceGround | CellTowerGround);

    Road().RemoveObjectAtPosition(pos, 0);
    Road().RemoveObjectAtPositionAttack(pos, 0);
    EXPECT_TRUE(*TakeMarks() == *loaded);
    EXPECT_TRUE(Road().isObjectAtPosition(pos).IsGranted());
}

// Each obstacle is tried for a walker and for a fighter, and both must get the same answer and
// leave no marks. The cases with radius 0 show that a body's foot reaches beyond its own cell: at
// {30, 20} it already meets the bound on {31, 20}.
TEST_F(Grid, RefusesUnitsWhereSomethingElseStands) {
    const auto fence = MakeBody(FenceWood);
    const auto tower = MakeBody(TowerArcher);
    const auto walker = MakeBody(OrcFastToasted);

    const struct {
        const char* what;
        vector2d<float> pos;
        int radius;
        std::uint16_t type;
        // A null pointer means that the refusal must come without a body, as for blocked ground
        // and places off the grid.
        const AutoRef<CBody>* body;
    } kCases[] = {
        {"a solid bound under a foot", Centre({30, 20}), 0, CellFenceSolid, &fence},
        {"a solid bound in the square", Centre({28, 20}), 3, CellFenceSolid, &fence},
        {"a tower under a foot", Centre({39, 30}), 0, CellTower | CellTowerZone | CellFenceGround | CellTowerGround,
         &tower},
        {"a tower in the square", Centre({37, 30}), 3, CellTower | CellTowerZone | CellFenceGround | CellTowerGround,
         &tower},
        {"the gate", Centre({11, 25}), 0, CellGate, &gate},
        {"blocked ground", Centre({9, 25}), 0, CellBlocked, nullptr},
        {"off the grid", {-50, -50}, 3, CellBlocked, nullptr},
        {"far off the grid", {1e30f, -1e30f}, 3, CellBlocked, nullptr},
    };
    LevelFieldFile file = YardFile();
    file.At({11, 25}).flags = FieldGate;
    file.At({12, 25}).flags = FieldGate;
    file.At({11, 26}).flags = FieldGate;
    file.At({12, 26}).flags = FieldGate;
    Road().Load(file, gate);
    ASSERT_TRUE(Road().SetFenceBoundAtPointWithCollision({31, 20}, fence));
    ASSERT_EQ(Road().SetTowerAtPosition(Centre({40, 30}), 5, 5, tower), PlaneRoad::kTowerPlaced);
    const auto before = TakeMarks();
    for (const auto& c : kCases) {
        for (const bool fighting : {false, true}) {
            const ObjectIntersectType answer = fighting ? Road().SetObjectAtPositionAttack(c.pos, walker, c.radius)
                                                        : Road().SetObjectAtPosition(c.pos, walker, c.radius);
            EXPECT_EQ(answer.type, c.type) << c.what;
            EXPECT_TRUE(c.body ? answer.body == *c.body : !answer.body) << c.what;
        }
        EXPECT_TRUE(*TakeMarks() == *before) << c.what;
    }
}

// A tower has a footprint and a wider zone, both measured as distances in world units from its
// centre, with the limit included. With 10 and 20 and cells of 10 units, {31, 25} at 10 is in the
// footprint and {32, 25} at 20 is still in the zone.
TEST_F(Grid, PlacesTowersOnlyOnFreeTowerGroundWithoutOverlappingZones) {
    const auto loaded = TakeMarks();
    const auto tower = MakeBody(TowerArcher);
    const vector2d<float> pos = Centre({30, 25});

    ASSERT_EQ(Road().SetTowerAtPosition(pos, 10, 20, tower), PlaneRoad::kTowerPlaced);
    const std::uint16_t ground = CellFree | CellFenceGround | CellTowerGround;
    EXPECT_EQ(Road().CellState({30, 25}), ground + 3 + CellTowerZone);
    EXPECT_EQ(Road().CellState({31, 25}), ground + 3 + CellTowerZone);
    EXPECT_EQ(Road().CellState({31, 26}), ground + CellTowerZone);  // 14 units away: in the zone only
    EXPECT_EQ(Road().CellState({32, 25}), ground + CellTowerZone);
    EXPECT_EQ(Road().CellState({32, 26}), ground);  // 22 units away
    EXPECT_TRUE(Road().isObjectAtPosition(Centre({29, 24})).body == tower);

    // A second tower whose zone reaches the first one's is refused with the state of the cell in the way.
    const auto other = MakeBody(TowerArcher);
    const auto placed = TakeMarks();
    // Four cells apart, both zones reach column 32 and meet on {32, 25}. At {35, 25} the second
    // zone ends at column 33, so the tower fits.
    EXPECT_EQ(Road().SetTowerAtPosition(Centre({34, 25}), 10, 20, other), ground + CellTowerZone);
    EXPECT_TRUE(*TakeMarks() == *placed);
    EXPECT_EQ(Road().SetTowerAtPosition(Centre({35, 25}), 10, 20, other), PlaneRoad::kTowerPlaced);
    // Removal needs the same centre, footprint and zone as the placement, since no body is given
    // to find the marks by.
    Road().RemoveTowerAtPosition(Centre({35, 25}), 10, 20);
    Road().RemoveTowerAtPosition(pos, 10, 20);
    EXPECT_TRUE(*TakeMarks() == *loaded);
    EXPECT_FALSE(Road().isObjectAtPosition(Centre({29, 24})).body);
}

// The answer is kTowerPlaced or a value for the obstacle, and that value is not always the state
// of the cell: ground without the tower flag is reported as CellBlocked though the cell itself is
// not blocked. A walker of radius 3 at {40, 15} also keeps a tower off {43, 15}, three cells away,
// and is then reported as plain CellWalker.
TEST_F(Grid, RefusesTowersWithWhatIsInTheWay) {
    LevelFieldFile file = YardFile();
    file.At({20, 35}).flags = FieldFenceGround;  // no tower ground
    Road().Load(file, gate);
    const auto walker = MakeBody(OrcFastToasted);
    const auto fighter = MakeBody(OrcFastToasted);
    const auto fence = MakeBody(FenceWood);
    ASSERT_TRUE(Road().SetObjectAtPosition(Centre({40, 15}), walker, 3).IsGranted());
    ASSERT_TRUE(Road().SetObjectAtPositionAttack(Centre({25, 15}), fighter, 0).IsGranted());
    ASSERT_EQ(Road().SetFenceAtPointWithCollision({30, 35}, fence), FenceAllowed);
    // Both cells belong to the same fence body. A footprint of 10 around {30, 35} covers the two
    // and is refused, while one of 5 covers a single cell and is accepted.
    ASSERT_EQ(Road().SetFenceAtPointWithCollision({31, 35}, fence), FenceAllowed);
    const auto tower = MakeBody(TowerArcher);
    const auto before = TakeMarks();

    const struct {
        const char* what;
        GridCell centre;
        float footprint;
        int answer;
    } kCases[] = {
        {"the edge of the grid", {2, 30}, 10, CellBlocked},
        {"no tower ground", {20, 35}, 5, CellBlocked},
        {"blocked ground", {9, 30}, 5, CellBlocked},
        {"a walker under it", {40, 15}, 5, CellWalker | CellFenceGround | CellTowerGround},
        {"a walker keeps it off", {43, 15}, 5, CellWalker},
        {"a fighter under it", {25, 15}, 5, CellFighter},
        {"one fence under two cells", {30, 35}, 10, CellFenceSolid},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Road().SetTowerAtPosition(Centre(c.centre), c.footprint, 0, tower), c.answer) << c.what;
        EXPECT_TRUE(*TakeMarks() == *before) << c.what;
    }

    // A fence under only one footprint cell is taken in, and reported to the caller.
    std::map<WeakRef<CBody>, int> touched;
    EXPECT_EQ(Road().SetTowerAtPosition(touched, Centre({31, 35}), 5, 0, tower), PlaneRoad::kTowerPlaced);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_TRUE(touched.begin()->first == fence);
}

// A cell may carry bounds of several fences, passing and solid ones apart. The state bit may go
// only when the last holder of that kind is removed, and a removal by a fence that holds none must
// change nothing.
TEST_F(Grid, KeepsAFenceBitWhileAnyFenceOfItsKindTouchesTheCell) {
    const auto loaded = TakeMarks();
    const auto first = MakeBody(FenceWood);
    const auto second = MakeBody(FenceWood);
    const GridCell cell{30, 30};
    ASSERT_TRUE(Road().SetFenceBoundAtPointWith(cell, first));
    ASSERT_TRUE(Road().SetFenceBoundAtPointWith(cell, second));
    ASSERT_TRUE(Road().SetFenceBoundAtPointWithCollision(cell, first));
    EXPECT_EQ(Road().CellState(cell) & (CellFenceBound | CellFenceBoundSolid), CellFenceBound | CellFenceBoundSolid);

    // The second fence still holds a passing bound here, so the bit has to stay.
    Road().RemoveFenceBoundAtPointWith(cell, first);
    EXPECT_TRUE(Road().CellState(cell) & CellFenceBound);
    Road().RemoveFenceBoundAtPointWithCollision(cell, second);  // not the one that holds it
    EXPECT_TRUE(Road().CellState(cell) & CellFenceBoundSolid);

    // A fence that is already gone still finds its nodes, as happens when it is freed in its destructor.
    const WeakRef<CBody> gone = second;
    const WeakRef<CBody> goneToo = first;
    const_cast<AutoRef<CBody>&>(second) = nullptr;
    const_cast<AutoRef<CBody>&>(first) = nullptr;
    // The body is really gone, which also shows that the grid's marks do not keep a fence alive.
    ASSERT_FALSE(gone);
    // Each reference now reads as empty, yet it must still match the node of its own fence: the
    // passing bound of the second, the solid bound of the first. Matching through the live body
    // would leave both behind.
    Road().RemoveFenceBoundAtPointWith(cell, gone);
    Road().RemoveFenceBoundAtPointWithCollision(cell, goneToo);
    EXPECT_TRUE(*TakeMarks() == *loaded);
}

// Units block only solid fences, so a walker of radius 2 at {40, 15} leaves passing ones allowed
// even on its own cell, but refuses solid ones up to {42, 16}. A building refuses both kinds.
// Bounds are judged more loosely than fences: a tower's cell takes them, the gate and places off
// the grid do not.
TEST_F(Grid, AnswersFenceRequestsByWhatStandsOnTheCell) {
    LevelFieldFile file = YardFile();
    file.At({20, 35}).flags = FieldTowerGround;  // no fence ground, but a path
    file.At({11, 12}).flags = FieldGate;
    Road().Load(file, gate);
    const auto walker = MakeBody(OrcFastToasted);
    const auto tower = MakeBody(TowerArcher);
    const auto fence = MakeBody(FenceWood);
    ASSERT_TRUE(Road().SetObjectAtPosition(Centre({40, 15}), walker, 2).IsGranted());
    ASSERT_EQ(Road().SetTowerAtPosition(Centre({30, 35}), 5, 0, tower), PlaneRoad::kTowerPlaced);
    ASSERT_EQ(Road().SetFenceAtPoint({25, 30}, fence), FenceAllowed);

    const struct {
        const char* what;
        GridCell cell;
        FenceAnswer passing;
        FenceAnswer solid;
        bool solidBound;
        bool bound;
    } kCases[] = {
        {"open ground", {25, 25}, FenceAllowed, FenceAllowed, true, true},
        {"a path without fence ground", {20, 35}, FenceAllowed, FenceAllowed, true, true},
        {"a fence already", {25, 30}, FenceRefusedByGround, FenceAllowed, true, true},
        {"a walker", {40, 15}, FenceAllowed, FenceRefusedByUnit, false, true},
        {"near a walker", {42, 16}, FenceAllowed, FenceRefusedByUnit, false, true},
        {"a tower", {30, 35}, FenceRefusedByBuilding, FenceRefusedByBuilding, true, true},
        {"the gate", {11, 12}, FenceRefusedByBuilding, FenceRefusedByBuilding, false, false},
        {"blocked ground", {5, 30}, FenceRefusedByGround, FenceAllowed, true, true},
        {"off the grid", {-3, 30}, FenceRefusedByGround, FenceRefusedByGround, false, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Road().CanFenceAtPointWithCollision(c.cell), c.solid) << c.what;
        EXPECT_EQ(Road().CanFenceBoundAtPointWithCollision(c.cell), c.solidBound) << c.what;
        const auto before = TakeMarks();
        EXPECT_EQ(Road().SetFenceAtPoint(c.cell, fence), c.passing) << c.what;
        // Only an accepted fence may be taken back. On {25, 30} the request is refused because
        // this same body already stands there, and removing it would erase the fence of the setup.
        if (c.passing == FenceAllowed) {
            EXPECT_TRUE(Road().CellState(c.cell) & CellFence) << c.what;
            Road().RemoveFenceAtPoint(c.cell, fence);
        }
        EXPECT_EQ(Road().SetFenceBoundAtPointWith(c.cell, fence), c.bound) << c.what;
        if (c.bound) Road().RemoveFenceBoundAtPointWith(c.cell, fence);
        EXPECT_TRUE(*TakeMarks() == *before) << c.what;
    }
}

// The caller provides arrays of kNeighbourCount entries, and count tells how many were filled. In
// the top left corner of the yard only the cells to the right, below and diagonally between them
// can be used, so three remain.
TEST_F(Grid, ListsTheNeighboursThatLeadSomewhere) {
    int distances[PlaneRoad::kNeighbourCount];
    GridCell cells[PlaneRoad::kNeighbourCount];
    // Starting at -1 shows up a call that never sets the count, even where the expected result is
    // 0.
    int count = -1;
    Road().GetClosestPointToTargetPoint({kYardLeft, kYardTop}, distances, cells, count, PathFinderMain);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(cells[0], (GridCell{kYardLeft + 1, kYardTop}));
    EXPECT_EQ(cells[1], (GridCell{kYardLeft, kYardTop + 1}));
    EXPECT_EQ(cells[2], (GridCell{kYardLeft + 1, kYardTop + 1}));
    for (int i = 0; i < count; ++i) EXPECT_EQ(distances[i], Road().FieldMap(PathFinderMain).distances[cells[i]]);

    Road().GetClosestPointToTargetPoint({0, 0}, distances, cells, count, PathFinderBuilding);
    EXPECT_EQ(count, 0);
    Road().GetClosestPointToTargetPoint({-100000, 7}, distances, cells, count, PathFinderNone);
    EXPECT_EQ(count, 0);

    EXPECT_TRUE(Road().IsAchievedForMonster(Centre({30, 30})));
    // Monsters count as arrived up to two cells left of the yard, and the third is too far.
    EXPECT_TRUE(Road().IsAchievedForMonster(Centre({kYardLeft - 2, 20})));
    EXPECT_FALSE(Road().IsAchievedForMonster(Centre({kYardLeft - 3, 20})));
    EXPECT_FALSE(Road().IsAchievedForMonster({-1e9f, 1e9f}));
}

// The extra cost adds up per cell but is held between 0 and kMaxAdoptCost: two additions of 100
// stop at the maximum, and taking off 500 stops at 0.
TEST_F(Grid, KeepsTheExtraCostOfDeathsWithinItsBounds) {
    const vector2d<float> pos = Centre({30, 30});
    Road().InscreaseAdoptCost(pos, 100, 1);
    Road().InscreaseAdoptCost(pos, 100, 1);
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{29, 31})], PlaneRoad::kMaxAdoptCost);
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{28, 31})], 0);
    Road().InscreaseAdoptCost(pos, -500, 1);
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{29, 31})], 0);

    // The tower variant takes its radius in world units: 40 are four cells, so the square runs
    // from -1 to 7 on both axes and is cut off at 0. {7, 7} is included although it is more than
    // 40 units from the centre, so the area is no circle.
    Road().InscreaseTowerAdoptCost(Centre({3, 3}), 7, 40);  // the square runs off the grid
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{0, 0})], 7);
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{7, 7})], 7);
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{8, 7})], 0);
    Road().InscreaseAdoptCost({-1e9f, 1e9f}, 5, 0);  // off the grid: the nearest cell
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{0, 255})], 5);

    Road().PreCompute();
    EXPECT_EQ(Road().AdoptCosts()[(GridCell{0, 0})], 0);
}

}  // namespace
}  // namespace FieldTesting
