/*
 * Turns a compile-time list of building rows into a table indexed by kind, then answers with
 * either a building's full set of levels or the part that the level being played permits. The
 * table is built once, on the first request, and stays constant afterwards. The factory copies the
 * permitted levels into storage of its own, so a limit never alters the shared table. Reading the
 * full table needs no set-up, whereas the factory needs a LevelSpecificData instance when it is
 * asked for a building.
 */
#include "objects/balance/tower_characteristics.h"

#include <algorithm>

#include "game/level/level_specific_data.h"

namespace ObjectGenerator {
namespace {

// Written by hand in the list below and never handed out: IndexByKind copies its contents into the
// type that callers see. A row may give fewer levels than the array holds, and the rest stay
// value-initialised.
struct Row {
    EnumCBody kind;
    float buildingSize = 0;
    // `level`, `maxLife` and `attackPeriodCount` follow from the rest.
    Model::TowerCharacteristic levels[Model::kMaxLevelCount];
};

// The order of rows does not matter, because each is stored under its kind, but a second row for
// the same kind would overwrite the first. Within a row the levels must run from the lowest up
// without a gap, since their place becomes their number. Each real level needs a life other than
// 0.
constexpr Row kRows[] = {
    {.kind = TowerLightning,
     .buildingSize = 240,
     .levels = {{.radiusOfDefeat = 3000,
                 .life = 12000,
                 .hit = {.physical = 150},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {2000},
                 .cost = 250},
                {.radiusOfDefeat = 4000,
                 .life = 16000,
                 .hit = {.physical = 180},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {1800, 200},
                 .cost = 500},
                {.radiusOfDefeat = 5000,
                 .life = 20000,
                 .hit = {.physical = 220},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {1000, 150, 150},
                 .cost = 1000}}},
    {.kind = Gate, .levels = {{.life = 10000}}},
    {.kind = TowerArcher,
     .buildingSize = 170,
     .levels = {{.radiusOfDefeat = 1500,
                 .life = 4000,
                 .hit = {.physical = 120},
                 .weapon = EnumWeapon::Arrow,
                 .attackPeriods = {1300},
                 .cost = 150},
                {.radiusOfDefeat = 1800,
                 .life = 6000,
                 .hit = {.physical = 170},
                 .weapon = EnumWeapon::Arrow,
                 .attackPeriods = {900},
                 .cost = 300,
                 .upgradeSizeFactor = 0.6f},
                {.radiusOfDefeat = 2200,
                 .life = 8000,
                 .hit = {.physical = 200},
                 .weapon = EnumWeapon::Arrow,
                 .attackPeriods = {500},
                 .cost = 600,
                 .upgradeSizeFactor = 0.65f}}},
    {.kind = TowerFire,
     .buildingSize = 200,
     .levels = {{.radiusOfDefeat = 1250,
                 .life = 5000,
                 .hit = {.physical = 100},
                 .weapon = EnumWeapon::FireBall,
                 .splashRadius = 150,
                 .attackPeriods = {3000},
                 .cost = 200},
                {.radiusOfDefeat = 1500,
                 .life = 8000,
                 .hit = {.physical = 140},
                 .weapon = EnumWeapon::FireBall,
                 .splashRadius = 250,
                 .attackPeriods = {2500},
                 .cost = 400,
                 .upgradeSizeFactor = 0.7f},
                {.radiusOfDefeat = 1700,
                 .life = 12000,
                 .hit = {.physical = 180},
                 .weapon = EnumWeapon::FireBall,
                 .splashRadius = 350,
                 .attackPeriods = {2000},
                 .cost = 800,
                 .upgradeSizeFactor = 0.8f}}},
    {.kind = TowerCrossbow,
     .buildingSize = 240,
     .levels = {{.radiusOfDefeat = 1600,
                 .life = 8000,
                 .hit = {.physical = 170},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {2000},
                 .cost = 300},
                {.radiusOfDefeat = 2100,
                 .life = 12000,
                 .hit = {.physical = 170},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {1800, 200},
                 .cost = 600,
                 .upgradeSizeFactor = 0.95f},
                {.radiusOfDefeat = 2600,
                 .life = 16000,
                 .hit = {.physical = 200},
                 .weapon = EnumWeapon::Stone,
                 .attackPeriods = {1300, 200, 200},
                 .cost = 1200,
                 .upgradeSizeFactor = 1.0f}}},
    {.kind = TowerDecelerate,
     .buildingSize = 200,
     .levels = {{.radiusOfDefeat = 2000,
                 .life = 6000,
                 .hit = {.physical = 25, .slowing = 0.65f, .slowingTime = 10000},
                 .weapon = EnumWeapon::DecelerateFire,
                 .splashRadius = 350,
                 .attackPeriods = {3000},
                 .cost = 250},
                {.radiusOfDefeat = 2500,
                 .life = 10000,
                 .hit = {.physical = 50, .slowing = 0.65f, .slowingTime = 10000},
                 .weapon = EnumWeapon::DecelerateFire,
                 .splashRadius = 500,
                 .attackPeriods = {2500},
                 .cost = 500,
                 .upgradeSizeFactor = 0.65f},
                {.radiusOfDefeat = 3000,
                 .life = 14000,
                 .hit = {.physical = 75, .slowing = 0.65f, .slowingTime = 10000},
                 .weapon = EnumWeapon::DecelerateFire,
                 .splashRadius = 700,
                 .attackPeriods = {2000},
                 .cost = 1000,
                 .upgradeSizeFactor = 0.76f}}},
    {.kind = FenceWood, .levels = {{.life = 4000, .cost = 25}}},
};

// Entries of kinds without a row keep the state their default constructor gave them, which is how
// callers can tell them from buildings.
std::array<Model::TowerLevelData, kBodyKindCount> IndexByKind() {
    std::array<Model::TowerLevelData, kBodyKindCount> table;
    for (const Row& row : kRows) {
        Model::TowerLevelData& data = table[Index(row.kind)];
        data.buildingSize = row.buildingSize;
        // The count must start from 0 here, as it also serves as the index of the next free level.
        data.levelCount = 0;
        // Each level is taken by value because the rows are constant and the derived fields still
        // have to be written.
        for (Model::TowerCharacteristic level : row.levels) {
            // A life of 0 marks the end of the given levels. Gate gives one level with life 10000,
            // so the loop stops at the second and levelCount is 1; a row that fills the array ends
            // with the array instead.
            if (level.life == 0) break;
            // Levels are numbered from 0, so the third level of TowerArcher gets number 2.
            level.level = data.levelCount;
            level.maxLife = level.life;
            // Only positive periods count: {1800, 200} gives 2, and {1000, 150, 150} gives 3.
            level.attackPeriodCount =
                static_cast<std::int8_t>(std::ranges::count_if(level.attackPeriods, [](int ms) { return ms > 0; }));
            data.levels[data.levelCount++] = level;
        }
    }
    return table;
}

}  // namespace

// The reference points into a static table, so it stays valid between calls and can be kept. A
// kind that IsCreatable rejects is answered with the entry of NoneObject, which has no row, and
// its own value is never used as an index.
const Model::TowerLevelData& TowerLevelsOf(EnumCBody kind) {
    static const auto table = IndexByKind();
    return table[Index(IsCreatable(kind) ? kind : NoneObject)];
}

// The answer refers to a slot of this factory, so it lives no longer than the factory, and the
// next call for the same kind rewrites it.
const Model::TowerLevelData& ConcreteFactoryTowerCharacteristic::Create(EnumCBody kind) {
    const Model::TowerLevelData& all = TowerLevelsOf(kind);
    // Unfilled data goes back as it is, before the kind is used as an index or the level's limit
    // is asked for.
    if (all.levelCount < 0) return all;

    Model::TowerLevelData& data = allowed_[Index(kind)];
    data.buildingSize = all.buildingSize;
    // The smaller number wins: a limit of 2 on a building with 3 levels gives 2, and a limit of 5
    // gives 3.
    data.levelCount = std::min(LevelSpecificData::Instance()->MaxLevel(kind), all.levelCount);
    // A negative limit stays visible in levelCount, but nothing is copied for it. Levels beyond
    // the count may still hold data from an earlier call with a higher limit, so readers must go
    // by levelCount.
    std::copy_n(all.levels.begin(), std::max(data.levelCount, 0), data.levels.begin());
    return data;
}

}  // namespace ObjectGenerator
