// The balance records of monsters and buildings: attack, defence, and the values of each upgrade level.
// The figures themselves are in objects/balance/.
#pragma once

#include <array>
#include <cstdint>

#include "model/weapon_kind.h"

namespace Model {

struct HitCharacteristic {
    int physical = 0;
    int magic = 0;
    float slowing = 0;    // fraction of the victim's speed that is taken away
    int slowingTime = 0;  // ms

    bool operator==(const HitCharacteristic&) const = default;
};

struct DefCharacteristic {
    int physical = 0;
    int magic = 0;

    bool operator==(const DefCharacteristic&) const = default;
};

// One level of a monster, dragon or defender. Distances are in field units, times in ms.
struct MonsterCharacteristic {
    int level = -1;  // -1 in an unfilled record
    float attackRadius = 0;
    int life = 0;
    int maxLife = 0;
    HitCharacteristic hit = {};
    DefCharacteristic defence = {};
    ObjectGenerator::EnumWeapon weapon = ObjectGenerator::EnumWeapon::None;
    float effectScale = 1;  // of a dragon's fire and fall
    int reward = 0;
    int attackPeriod = 0;
    float searchRadius = 0;  // in which a dragon looks for its next target
    float splashRadius = 0;
    float speed = 0;  // field units per ms
    ObjectGenerator::EnumWeapon heldEffectKind = ObjectGenerator::EnumWeapon::None;
    int weaponLevel = 0;  // jumps of a shaman's lightning
};

// One level of a tower, the gate or the fence.
struct TowerCharacteristic {
    int level = -1;  // -1 in an unfilled record
    float radiusOfDefeat = 0;
    int life = 0;
    int maxLife = 0;
    HitCharacteristic hit = {};
    DefCharacteristic defence = {};
    ObjectGenerator::EnumWeapon weapon = ObjectGenerator::EnumWeapon::None;
    float splashRadius = 0;
    float effectScale = 1;
    std::int8_t attackPeriodCount = 0;
    std::array<std::int16_t, 3> attackPeriods = {};  // waits between shots, used in turn
    int cost = 0;
    float upgradeSizeFactor = 0;  // of the effect played on reaching this level
};

constexpr int kMaxLevelCount = 3;

template <class T, int N>
struct BaseLevelData {
    BaseLevelData() = default;
    BaseLevelData(const BaseLevelData&) = default;
    BaseLevelData& operator=(const BaseLevelData&) = default;
    virtual ~BaseLevelData() = default;

    virtual void CurrentLevel(int level) { currentLevel = level; }

    // The record of the level in use; an unfilled one before a level is applied.
    const T& Current() const { return currentLevel >= 0 && currentLevel < N ? levels[currentLevel] : kUnfilled; }
    bool HasNext() const { return currentLevel + 1 < levelCount; }
    // The record of the level after the current one; an unfilled one at the last level.
    const T& Next() const { return HasNext() ? levels[currentLevel + 1] : kUnfilled; }

    int currentLevel = -1;
    int levelCount = -1;
    std::array<T, N> levels = {};

private:
    static constexpr T kUnfilled = {};
};

struct MonsterLevelData : BaseLevelData<MonsterCharacteristic, kMaxLevelCount> {};

struct TowerLevelData : BaseLevelData<TowerCharacteristic, kMaxLevelCount> {
    void CurrentLevel(int level) override {
        currentLevel = level;
        attackPeriodIndex = 0;
    }

    float buildingSize = 0;     // radius of the footprint
    int attackPeriodIndex = 0;  // the entry of `attackPeriods` that is waited next
};

}  // namespace Model

namespace ObjectGenerator {

// The full scale of the attack and defence bars in the building panel.
struct MaxCharacteristic {
    static constexpr Model::HitCharacteristic GetMaxHit() { return {.physical = 220, .slowing = 1.0f}; }
    static constexpr Model::DefCharacteristic GetMaxDef() { return {}; }
};

}  // namespace ObjectGenerator
