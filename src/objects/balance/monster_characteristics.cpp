/*
 * Holds the balance figures of the attackers and the defender, and hands them out by kind. The
 * figures are written as a compact list of rows; on the first request they are spread into a table
 * with one entry per body kind, which is then kept for the rest of the program. Each listed kind
 * has a single level, so the records offer no upgrade once level 0 is applied.
 */
#include "objects/balance/monster_characteristics.h"

#include <array>

namespace ObjectGenerator {
namespace {

struct Row {
    EnumCBody kind;
    Model::MonsterCharacteristic values;  // `level` and `maxLife` follow from the rest
};

// The defence of everything on foot.
constexpr Model::DefCharacteristic kHide = {.physical = 1, .magic = 1};

constexpr Row kRows[] = {
    {OrcFastToasted, {.life = 2000, .hit = {.physical = 45}, .defence = kHide, .reward = 19, .speed = 0.6f}},
    {OrcFastToastedBoss,
     {.life = 15000, .hit = {.physical = 100}, .defence = kHide, .reward = 50, .splashRadius = 250, .speed = 0.45f}},
    {OrcHeavyArcher,
     {.attackRadius = 1350,
      .life = 2200,
      .hit = {.physical = 35},
      .defence = kHide,
      .weapon = EnumWeapon::Arrow,
      .reward = 35,
      .attackPeriod = 1500,
      .speed = 0.315f}},
    {OrcShamanLightning,
     {.attackRadius = 1200,
      .life = 2200,
      .hit = {.physical = 60},
      .defence = kHide,
      .weapon = EnumWeapon::LightningSmall,
      .reward = 49,
      .attackPeriod = 1000,
      .splashRadius = 800,
      .speed = 0.3f,
      .weaponLevel = 1}},
    {Goblin, {.life = 1000, .hit = {.physical = 45}, .defence = kHide, .reward = 19, .speed = 0.55f}},
    {GoblinBoss,
     {.life = 10000, .hit = {.physical = 100}, .defence = kHide, .reward = 50, .splashRadius = 250, .speed = 0.45f}},
    {OrcWarrior, {.life = 2500, .hit = {.physical = 50}, .defence = kHide, .reward = 30, .speed = 0.25f}},
    {OrcNinja, {.life = 3000, .hit = {.physical = 60}, .defence = kHide, .reward = 40, .speed = 0.35f}},
    {OrcWarriorBoss,
     {.life = 20000, .hit = {.physical = 200}, .defence = kHide, .reward = 100, .splashRadius = 250, .speed = 0.25f}},
    {OrcShaman,
     {.attackRadius = 1000,
      .life = 1500,
      .hit = {.physical = 60},
      .defence = kHide,
      .weapon = EnumWeapon::SnowBall,
      .reward = 49,
      .attackPeriod = 1000,
      .speed = 0.3f}},
    {OrcShamanMegaBoss,
     {.attackRadius = 1500,
      .life = 30000,
      .hit = {.physical = 500},
      .defence = kHide,
      .weapon = EnumWeapon::Lightning,
      .reward = 50,
      .attackPeriod = 3000,
      .splashRadius = 3000,
      .speed = 0.3f,
      .weaponLevel = 5}},
    {DragonBlack,
     {.attackRadius = 1000,
      .life = 8000,
      .hit = {.physical = 30},
      .weapon = EnumWeapon::FireDragon,
      .effectScale = 0.7f,
      .reward = 125,
      .attackPeriod = 200,
      .searchRadius = 10000,
      .speed = 0.35f}},
    {Kamikaze,
     {.life = 1000, .hit = {.physical = 3500}, .defence = kHide, .reward = 62, .splashRadius = 360, .speed = 0.5f}},
    {KamikazeBoss,
     {.life = 20000, .hit = {.physical = 7800}, .defence = kHide, .reward = 200, .splashRadius = 1500, .speed = 0.4f}},
    {OrcArcher,
     {.attackRadius = 1200,
      .life = 1500,
      .hit = {.physical = 30},
      .defence = kHide,
      .weapon = EnumWeapon::Arrow,
      .reward = 35,
      .attackPeriod = 1500,
      .speed = 0.315f}},
    {OrcShamanBoss,
     {.attackRadius = 1000,
      .life = 15000,
      .hit = {.physical = 500},
      .defence = kHide,
      .weapon = EnumWeapon::SnowBallTwist,
      .reward = 200,
      .attackPeriod = 2000,
      .splashRadius = 300,
      .speed = 0.3f}},
    {OrcWarriorWithSwordAndSheet,
     {.life = 4000, .hit = {.physical = 50}, .defence = kHide, .reward = 50, .speed = 0.3f}},
    {OrcWarriorWithSwordAndSheetBoss,
     {.life = 25000, .hit = {.physical = 1000}, .defence = kHide, .reward = 260, .splashRadius = 400, .speed = 0.27f}},
    {OrcWerewolf, {.life = 1800, .hit = {.physical = 40}, .defence = kHide, .reward = 40, .speed = 0.35f}},
    {DragonRedSmall,
     {.attackRadius = 800,
      .life = 4000,
      .hit = {.physical = 50},
      .weapon = EnumWeapon::FireBallDragonWeapon,
      .reward = 70,
      .attackPeriod = 900,
      .searchRadius = 10000,
      .speed = 0.35f}},
    {DragonRedBig,
     {.attackRadius = 1000,
      .life = 60000,
      .hit = {.physical = 100},
      .weapon = EnumWeapon::FireDragon,
      .reward = 300,
      .attackPeriod = 200,
      .searchRadius = 10000,
      .speed = 0.22f}},
    {DragonGreenSmall,
     {.attackRadius = 900,
      .life = 3000,
      .hit = {.physical = 40},
      .weapon = EnumWeapon::FireBallDragonWeapon,
      .effectScale = 0.75f,
      .reward = 65,
      .attackPeriod = 1000,
      .searchRadius = 10000,
      .speed = 0.4f}},
    {DragonGreenSmallLite,
     {.attackRadius = 900,
      .life = 3000,
      .hit = {.physical = 40},
      .weapon = EnumWeapon::FireBallDragonWeapon,
      .effectScale = 0.75f,
      .reward = 65,
      .attackPeriod = 1000,
      .searchRadius = 10000,
      .speed = 0.4f}},
    {DragonGreenBig,
     {.attackRadius = 1000,
      .life = 20000,
      .hit = {.physical = 50},
      .weapon = EnumWeapon::FireDragon,
      .effectScale = 0.85f,
      .reward = 175,
      .attackPeriod = 200,
      .searchRadius = 10000,
      .speed = 0.35f}},
    {OrcMegaBoss,
     {.life = 700000,
      .hit = {.physical = 6000},
      .defence = kHide,
      .reward = 2000,
      .splashRadius = 500,
      .speed = 0.32f}},
    {OrcSpear, {.life = 6000, .hit = {.physical = 65}, .defence = kHide, .reward = 50, .speed = 0.3f}},
    {Defender,
     {.attackRadius = 1300,
      .life = 1000,
      .hit = {.physical = 300},
      .defence = {.physical = 15},
      .weapon = EnumWeapon::Arrow,
      .attackPeriod = 1000}},
};

std::array<Model::MonsterLevelData, kBodyKindCount> IndexByKind() {
    // Kinds without a row, towers among them, keep a levelCount of -1 and unfilled records, so
    // HasNext is false for them and Current gives a life of 0.
    std::array<Model::MonsterLevelData, kBodyKindCount> table;
    for (const Row& row : kRows) {
        Model::MonsterLevelData& data = table[Index(row.kind)];
        // Only the first of the kMaxLevelCount records is filled. The currentLevel stays at -1, so
        // Current still gives an unfilled record until level 0 is applied.
        data.levelCount = 1;
        data.levels[0] = row.values;
        // The row leaves this at -1, which would mark the record as unfilled.
        data.levels[0].level = 0;
        // Life is written once per row and copied here, so a fresh body starts at full life and
        // the two figures cannot drift apart.
        data.levels[0].maxLife = row.values.life;
    }
    return table;
}

}  // namespace

// The reference points into the shared constant table and stays valid until the program ends.
// CurrentLevel cannot be called through it: whoever applies a level needs a copy, which also keeps
// one body's level apart from another's.
const Model::MonsterLevelData& MonsterLevelsOf(EnumCBody kind) {
    // Built once, on the first call, even if several threads arrive together.
    static const auto table = IndexByKind();
    // ObjectCount equals the size of the table and would index one past its end, as a negative
    // value would index before its start. Both are sent to the entry of NoneObject, which has no
    // row and so stays unfilled.
    return table[Index(IsCreatable(kind) ? kind : NoneObject)];
}

}  // namespace ObjectGenerator
