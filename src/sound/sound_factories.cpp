/*
 * Builds the tables that tell which sounds belong to which action of a body or a control. A body's
 * kind first goes through a switch for towers, gate and fence; other kinds are looked up in
 * kUnitSounds, and one found in neither gets an empty reference. The tables lean on the order of
 * the catalogue: variants and tower sounds are reached by adding offsets to a first SoundType, so
 * moving an entry there changes what plays here.
 */
#include "sound/sound_factories.h"

#include <algorithm>

#include "sound/sound_catalogue.h"
#include "sound/sound_game_object.h"

namespace ObjectGenerator {
namespace {

using namespace Sound;
using enum EnumCBody;

// The variants of one action, which stand side by side in the catalogue.
struct Variants {
    // With the defaults an action has no sound: a count of 0 makes Atom return an empty set, and
    // first is not read.
    SoundType first = SFX_None;
    int count = 0;

    SoundAtomHelper Atom() const {
        SoundAtomHelper atom;
        // Counts up from first, so {SFX_Goblin_Die1, 3} gives SFX_Goblin_Die1 and the two
        // catalogue entries after it. A count larger than the run would draw in whatever sounds
        // follow.
        for (int i = 0; i < count; ++i) atom.AddSound(static_cast<SoundType>(first + i));
        return atom;
    }
};

// The row of one kind in kUnitSounds. A list left out of a row keeps count 0 and adds no sounds;
// OrcShamanLightning, for example, has none for a hit.
struct UnitSounds {
    EnumCBody kind;
    Variants die{};
    Variants hit{};
    Variants move{};
};

// Searched from the top by kind, so the order of the rows is free, but of two rows with the same
// kind only the first would count. Kinds may share sounds: OrcNinja uses those of OrcWarrior. A
// kind with a case of its own in Create is not looked up here.
constexpr UnitSounds kUnitSounds[] = {
    {.kind = OrcFastToasted, .die = {SFX_Goblin_Die1, 3}, .hit = {SFX_Goblin_Hit1, 3}},
    {.kind = OrcFastToastedBoss, .die = {SFX_Goblin_Die1, 3}, .hit = {SFX_Goblin_Hit1, 3}},
    {.kind = Goblin, .die = {SFX_Goblin_Die1, 3}, .hit = {SFX_Goblin_Hit1, 3}},
    {.kind = GoblinBoss, .die = {SFX_Goblin_Die1, 3}, .hit = {SFX_Goblin_Hit1, 3}},
    {.kind = OrcHeavyArcher, .die = {SFX_OrcArcher_Die1, 3}, .hit = {SFX_OrcArcher_Hit1, 1}},
    {.kind = OrcArcher, .die = {SFX_OrcArcher_Die1, 3}, .hit = {SFX_OrcArcher_Hit1, 1}},
    {.kind = OrcShamanLightning, .die = {SFX_OrcShaman_Die1, 3}},
    {.kind = OrcWarrior, .die = {SFX_OrcWarrior_Die1, 3}, .hit = {SFX_OrcWarrior_Hit1, 3}},
    {.kind = OrcNinja, .die = {SFX_OrcWarrior_Die1, 3}, .hit = {SFX_OrcWarrior_Hit1, 3}},
    {.kind = OrcWarriorBoss, .die = {SFX_OrcWarrior_Die1, 3}, .hit = {SFX_OrcWarrior_Hit1, 3}},
    {.kind = OrcShaman, .die = {SFX_OrcShaman_Die1, 3}, .hit = {SFX_OrcShaman_Hit1, 1}},
    {.kind = OrcShamanMegaBoss, .die = {SFX_OrcShaman_Die1, 3}, .hit = {SFX_OrcShaman_Hit1, 1}},
    {.kind = Kamikaze, .die = {SFX_Kamikaze_Die1, 3}, .hit = {SFX_Kamikaze_Hit1, 3}},
    {.kind = KamikazeBoss, .die = {SFX_Kamikaze_Die1, 3}, .hit = {SFX_Kamikaze_Hit1, 3}},
    {.kind = OrcShamanBoss, .die = {SFX_OrcShamanBoss_Die1, 3}, .hit = {SFX_OrcShamanBoss_Hit1, 1}},
    {.kind = OrcWarriorWithSwordAndSheet,
     .die = {SFX_OrcWarriorWithSwordAndSheet_Die1, 3},
     .hit = {SFX_OrcWarriorWithSwordAndSheet_Hit1, 3}},
    {.kind = OrcWarriorWithSwordAndSheetBoss,
     .die = {SFX_OrcWarriorWithSwordAndSheetBoss_Die1, 3},
     .hit = {SFX_OrcWarriorWithSwordAndSheetBoss_Hit1, 3}},
    {.kind = OrcWerewolf, .die = {SFX_OrcWerewolf_Die1, 3}, .hit = {SFX_OrcWerewolf_Hit1, 3}},
    {.kind = OrcMegaBoss,
     .die = {SFX_OrcMegaBoss_Die1, 3},
     .hit = {SFX_OrcMegaBoss_Hit1, 3},
     .move = {SFX_OrcMegaBoss_Move1, 1}},
    {.kind = OrcSpear, .die = {SFX_OrcSpear_Die1, 3}, .hit = {SFX_OrcSpear_Hit1, 3}},
    {.kind = DragonBlack,
     .die = {SFX_DragonBlack_Die1, 1},
     .hit = {SFX_DragonBlack_Hit1, 1},
     .move = {SFX_DragonBlack_Move1, 1}},
    {.kind = DragonRedSmall,
     .die = {SFX_DragonRedSmall_Die1, 1},
     .hit = {SFX_DragonRedSmall_Hit1, 1},
     .move = {SFX_DragonRedSmall_Move1, 1}},
    {.kind = DragonRedBig,
     .die = {SFX_DragonRedBig_Die1, 1},
     .hit = {SFX_DragonRedBig_Hit1, 1},
     .move = {SFX_DragonRedBig_Move1, 1}},
    {.kind = DragonGreenSmall,
     .die = {SFX_DragonGreenSmall_Die1, 1},
     .hit = {SFX_DragonGreenSmall_Hit1, 1},
     .move = {SFX_DragonGreenSmall_Move1, 1}},
    {.kind = DragonGreenSmallLite,
     .die = {SFX_DragonGreenSmall_Die1, 1},
     .hit = {SFX_DragonGreenSmall_Hit1, 1},
     .move = {SFX_DragonGreenSmall_Move1, 1}},
    {.kind = DragonGreenBig,
     .die = {SFX_DragonGreenBig_Die1, 1},
     .hit = {SFX_DragonGreenBig_Hit1, 1},
     .move = {SFX_DragonGreenBig_Move1, 1}},
    {.kind = Defender, .die = {SFX_Defender_Die1, 3}, .hit = {SFX_Defender_Hit1, 1}},
};

// Sets die, hit and move even when their lists are empty. UnitSoundShot gets no entry, as a row
// has no field for it.
AutoRef<SoundActionHelper> UnitTable(const UnitSounds& sounds) {
    auto table = MakeRef<SoundActionHelperImp<UnitSoundActionCount>>();
    table->SetSoundToAction(UnitSoundDie, sounds.die.Atom());
    table->SetSoundToAction(UnitSoundHit, sounds.hit.Atom());
    table->SetSoundToAction(UnitSoundMove, sounds.move.Atom());
    return table;
}

// Sets just the actions it is given. The gate's table, for instance, gets an entry for
// BuildingSoundDestruction alone.
AutoRef<SoundActionHelper> BuildingTable(
    std::initializer_list<std::pair<BuildingSoundAction, SoundAtomHelper>> actions) {
    auto table = MakeRef<SoundActionHelperImp<BuildingSoundActionCount>>();
    for (const auto& [action, sounds] : actions) table->SetSoundToAction(action, sounds);
    return table;
}

// Every tower has the same nine sounds in the same order, so the archer's serve as the pattern.
AutoRef<SoundActionHelper> TowerTable(SoundType selected) {
    // Moves an archer sound to the same place in the run that begins at selected. If the archer's
    // done sound stood one past its selected sound, this would give selected + 1. For the archer
    // itself it gives back the sound it was passed.
    const auto like = [=](SoundType archers) {
        return static_cast<SoundType>(selected + (archers - SFX_TowerArcher_Selected1));
    };
    // Eight actions cover the nine sounds, because BuildingSoundDestroyed takes two.
    return BuildingTable({
        {BuildingSoundSelected, {selected}},
        {BuildingSoundDone, {like(SFX_TowerArcher_Done1)}},
        {BuildingSoundDestroyed, {like(SFX_TowerArcher_Destroyed1), like(SFX_TowerArcher_Destroyed2)}},
        {BuildingSoundBuild, {like(SFX_TowerArcher_ProcessOfBuild1)}},
        {BuildingSoundUpgrade, {like(SFX_TowerArcher_ProcessOfUpdate1)}},
        {BuildingSoundRepair, {like(SFX_TowerArcher_ProcessOfRepair1)}},
        {BuildingSoundDestruction, {like(SFX_TowerArcher_ProcessOfDestruction1)}},
        {BuildingSoundShot, {like(SFX_TowerArcher_Hit1)}},
    });
}

}  // namespace

AutoRef<SoundActionHelper> ConcreteFactoryCBodySound::Create(EnumCBody kind) {
    switch (kind) {
    case TowerLightning: return TowerTable(SFX_TowerLightning_Selected1);
    case TowerArcher: return TowerTable(SFX_TowerArcher_Selected1);
    case TowerFire: return TowerTable(SFX_TowerFire_Selected1);
    case TowerCrossbow: return TowerTable(SFX_TowerCrossbow_Selected1);
    case TowerDecelerate: return TowerTable(SFX_TowerDecelerate_Selected1);
    case Gate: return BuildingTable({{BuildingSoundDestruction, {SFX_Gate_ProcessOfDestruction1}}});
    case FenceWood:
        return BuildingTable({
            {BuildingSoundDestroyed, {SFX_FenceWood_Destroyed1}},
            {BuildingSoundBuild, {SFX_FenceWood_Build1}},
            {BuildingSoundRepair, {SFX_FenceWood_ProcessOfRepair}},
        });
    default:
        // The projection compares the kind field of each row with the argument. Reaching the end
        // means that the kind has no row.
        const auto* unit = std::ranges::find(kUnitSounds, kind, &UnitSounds::kind);
        return unit == std::end(kUnitSounds) ? nullptr : UnitTable(*unit);
    }
}

// Makes a table whose single action is the click; userData has no influence on it.
AutoRef<SoundActionHelper> CreateDefaultButtonSound(Model::BasePropertyProcessor* /*userData*/) {
    auto table = MakeRef<SoundActionHelperImp<ControlSoundActionCount>>();
    table->SetSoundToAction(ControlSoundClick, {SFX_ButtonClick1});
    return table;
}

AutoRef<SoundActionHelper> UISoundFactory::Create(UISoundKindType kind, Model::BasePropertyProcessor* userData) const {
    return kind == UISoundDefaultButton ? CreateDefaultButtonSound(userData) : nullptr;
}

}  // namespace ObjectGenerator
