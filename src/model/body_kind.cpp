/*
 * Converts between body kinds and their names through one table, in which a name's index is the
 * number of its kind.
 */
#include "model/body_kind.h"

#include <algorithm>
#include <iterator>

namespace ObjectGenerator {
namespace {

// Must follow the order of EnumCBody, because a name put in the wrong place shifts the meaning of
// those after it.
constexpr std::string_view kNames[] = {
    "BloodEffectSmall",
    "BloodEffectMedium",
    "OrcFastToasted",
    "OrcFastToastedBoss",
    "OrcHeavyArcher",
    "OrcShamanLightning",
    "Goblin",
    "GoblinBoss",
    "OrcWarrior",
    "OrcNinja",
    "OrcWarriorBoss",
    "OrcShaman",
    "OrcShamanMegaBoss",
    "DragonBlack",
    "Kamikaze",
    "KamikazeBoss",
    "OrcArcher",
    "OrcShamanBoss",
    "OrcWarriorWithSwordAndSheet",
    "OrcWarriorWithSwordAndSheetBoss",
    "OrcWerewolf",
    "DragonRedSmall",
    "DragonRedBig",
    "DragonGreenSmall",
    "DragonGreenSmallLite",
    "DragonGreenBig",
    "OrcMegaBoss",
    "OrcSpear",
    "TowerFireDecorationWeapon",
    "TowerCrossbowShadow",
    "TowerArcherShadow",
    "TowerFireShadow",
    "TowerDecelerateShadow",
    "TowerLightning",
    "TowerPointer",
    "FencePointer",
    "Gate",
    "Defender",
    "TowerArcher",
    "TowerFire",
    "TowerCrossbow",
    "TowerDecelerate",
    "FenceWood",
    "NoneObject",
    "ObjectCount",
};
// Catches a missing or extra name but not two that are swapped.
static_assert(std::size(kNames) == kBodyKindCount + 1);

}  // namespace

std::string StringToEnumCBodyConversion::ToString(EnumCBody kind) {
    // A number outside the table is written as "NoneObject" instead of reading past its end.
    const bool known = Index(kind) >= 0 && Index(kind) < std::ssize(kNames);
    return std::string(kNames[Index(known ? kind : EnumCBody::NoneObject)]);
}

std::optional<EnumCBody> StringToEnumCBodyConversion::FromString(std::string_view name) {
    // The match is exact: "Goblin" is found at index 6, while "goblin" gives no kind.
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<EnumCBody>(found - std::begin(kNames));
}

}  // namespace ObjectGenerator
