// The kinds of body on the battlefield and their names, as level files, saves and statistics spell them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ObjectGenerator {

// Indexes every per-kind table. The `...Shadow` kinds and `TowerFireDecorationWeapon` name animations, not bodies.
enum class EnumCBody : int {
    BloodEffectSmall,
    BloodEffectMedium,
    OrcFastToasted,
    OrcFastToastedBoss,
    OrcHeavyArcher,
    OrcShamanLightning,
    Goblin,
    GoblinBoss,
    OrcWarrior,
    OrcNinja,
    OrcWarriorBoss,
    OrcShaman,
    OrcShamanMegaBoss,
    DragonBlack,
    Kamikaze,
    KamikazeBoss,
    OrcArcher,
    OrcShamanBoss,
    OrcWarriorWithSwordAndSheet,
    OrcWarriorWithSwordAndSheetBoss,
    OrcWerewolf,
    DragonRedSmall,
    DragonRedBig,
    DragonGreenSmall,
    DragonGreenSmallLite,
    DragonGreenBig,
    OrcMegaBoss,
    OrcSpear,
    TowerFireDecorationWeapon,
    TowerCrossbowShadow,
    TowerArcherShadow,
    TowerFireShadow,
    TowerDecelerateShadow,
    TowerLightning,
    TowerPointer,
    FencePointer,
    Gate,
    Defender,
    TowerArcher,
    TowerFire,
    TowerCrossbow,
    TowerDecelerate,
    FenceWood,
    NoneObject,
    ObjectCount,
};
using enum EnumCBody;

constexpr int Index(EnumCBody kind) { return static_cast<int>(kind); }

// Kinds that a factory can create: everything before `NoneObject`.
constexpr int kCreatableKindCount = Index(EnumCBody::NoneObject);
// Rows of a per-kind table, `NoneObject` included.
constexpr int kBodyKindCount = Index(EnumCBody::ObjectCount);

constexpr bool IsCreatable(EnumCBody kind) { return Index(kind) >= 0 && kind < EnumCBody::NoneObject; }

// The attackers that a wave may hold, dragons included.
constexpr bool IsMonster(EnumCBody kind) { return kind >= EnumCBody::OrcFastToasted && kind <= EnumCBody::OrcSpear; }

constexpr bool IsDragon(EnumCBody kind) {
    return kind == EnumCBody::DragonBlack || (kind >= EnumCBody::DragonRedSmall && kind <= EnumCBody::DragonGreenBig);
}

constexpr bool IsTower(EnumCBody kind) {
    return kind == EnumCBody::TowerLightning || (kind >= EnumCBody::TowerArcher && kind <= EnumCBody::TowerDecelerate);
}

// Converts between kinds and their names.
struct StringToEnumCBodyConversion {
    // "NoneObject" for a value outside the enumeration.
    static std::string ToString(EnumCBody kind);
    // Empty for an unknown name. "NoneObject" and "ObjectCount" are known names, so check what comes from a file.
    static std::optional<EnumCBody> FromString(std::string_view name);
};

}  // namespace ObjectGenerator
