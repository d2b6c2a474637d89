// Every sound effect and music track of the game, by value and by name. The baker makes one file for each name.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_conversion.h"

// Declarations are enough here, since this header only handles pointers and a reference to a
// unique_ptr. Code that creates or destroys that unique_ptr needs the full loader class.
class CIwSoundResourceLoader;
class CIwSoundSpec;

// Each effect by the name that "Sound/sound.group" gives it. The variants of one action stand side by side.
// clang-format off
#define QUORVATH_SOUND_EFFECTS(X) \
    X(None) \
    X(ButtonClick1) \
    X(TowerDecelerate_Selected1) X(TowerDecelerate_ProcessOfUpdate1) X(TowerDecelerate_ProcessOfRepair1) \
    X(TowerDecelerate_ProcessOfDestruction1) X(TowerDecelerate_ProcessOfBuild1) X(TowerDecelerate_Hit1) \
    X(TowerDecelerate_Done1) X(TowerDecelerate_Destroyed2) X(TowerDecelerate_Destroyed1) \
    X(TowerLightning_Selected1) X(TowerLightning_ProcessOfUpdate1) X(TowerLightning_ProcessOfRepair1) \
    X(TowerLightning_ProcessOfDestruction1) X(TowerLightning_ProcessOfBuild1) X(TowerLightning_Hit1) \
    X(TowerLightning_Done1) X(TowerLightning_Destroyed2) X(TowerLightning_Destroyed1) \
    X(TowerFire_Selected1) X(TowerFire_ProcessOfUpdate1) X(TowerFire_ProcessOfRepair1) \
    X(TowerFire_ProcessOfDestruction1) X(TowerFire_ProcessOfBuild1) X(TowerFire_Hit1) X(TowerFire_Done1) \
    X(TowerFire_Destroyed2) X(TowerFire_Destroyed1) \
    X(TowerCrossbow_Selected1) X(TowerCrossbow_ProcessOfUpdate1) X(TowerCrossbow_ProcessOfRepair1) \
    X(TowerCrossbow_ProcessOfDestruction1) X(TowerCrossbow_ProcessOfBuild1) X(TowerCrossbow_Hit1) \
    X(TowerCrossbow_Done1) X(TowerCrossbow_Destroyed2) X(TowerCrossbow_Destroyed1) \
    X(TowerArcher_Selected1) X(TowerArcher_ProcessOfUpdate1) X(TowerArcher_ProcessOfRepair1) \
    X(TowerArcher_ProcessOfDestruction1) X(TowerArcher_ProcessOfBuild1) X(TowerArcher_Hit1) X(TowerArcher_Done1) \
    X(TowerArcher_Destroyed2) X(TowerArcher_Destroyed1) \
    X(OrcWarriorWithSwordAndSheetBoss_Die1) X(OrcWarriorWithSwordAndSheetBoss_Die2) \
    X(OrcWarriorWithSwordAndSheetBoss_Die3) X(OrcWarriorWithSwordAndSheetBoss_Hit1) \
    X(OrcWarriorWithSwordAndSheetBoss_Hit2) X(OrcWarriorWithSwordAndSheetBoss_Hit3) \
    X(OrcWarriorWithSwordAndSheet_Die1) X(OrcWarriorWithSwordAndSheet_Die2) X(OrcWarriorWithSwordAndSheet_Die3) \
    X(OrcWarriorWithSwordAndSheet_Hit1) X(OrcWarriorWithSwordAndSheet_Hit2) X(OrcWarriorWithSwordAndSheet_Hit3) \
    X(OrcWerewolf_Die1) X(OrcWerewolf_Die2) X(OrcWerewolf_Die3) X(OrcWerewolf_Hit1) X(OrcWerewolf_Hit2) \
    X(OrcWerewolf_Hit3) \
    X(OrcMegaBoss_Die1) X(OrcMegaBoss_Die2) X(OrcMegaBoss_Die3) X(OrcMegaBoss_Hit1) X(OrcMegaBoss_Hit2) \
    X(OrcMegaBoss_Hit3) X(OrcMegaBoss_Move1) \
    X(OrcSpear_Die1) X(OrcSpear_Die2) X(OrcSpear_Die3) X(OrcSpear_Hit1) X(OrcSpear_Hit2) X(OrcSpear_Hit3) \
    X(OrcEnsign_Die1) X(OrcEnsign_Die2) X(OrcEnsign_Die3) X(OrcEnsign_Hit1) X(OrcEnsign_Hit2) X(OrcEnsign_Hit3) \
    X(OrcWarrior_Die1) X(OrcWarrior_Die2) X(OrcWarrior_Die3) X(OrcWarrior_Hit1) X(OrcWarrior_Hit2) \
    X(OrcWarrior_Hit3) \
    X(OrcShamanBoss_Die1) X(OrcShamanBoss_Die2) X(OrcShamanBoss_Die3) X(OrcShamanBoss_Hit1) \
    X(OrcShaman_Die1) X(OrcShaman_Die2) X(OrcShaman_Die3) X(OrcShaman_Hit1) \
    X(Goblin_Die1) X(Goblin_Die2) X(Goblin_Die3) X(Goblin_Hit1) X(Goblin_Hit2) X(Goblin_Hit3) \
    X(Kamikaze_Die1) X(Kamikaze_Die2) X(Kamikaze_Die3) X(Kamikaze_Hit1) X(Kamikaze_Hit2) X(Kamikaze_Hit3) \
    X(OrcArcher_Die1) X(OrcArcher_Die2) X(OrcArcher_Die3) X(OrcArcher_Hit1) \
    X(Gate_ProcessOfDestruction1) \
    X(FenceWood_ProcessOfRepair) X(FenceWood_Build1) X(FenceWood_Destroyed1) \
    X(DragonBlack_Die1) X(DragonBlack_Hit1) X(DragonBlack_Move1) \
    X(DragonRedSmall_Die1) X(DragonRedSmall_Hit1) X(DragonRedSmall_Move1) \
    X(DragonRedBig_Die1) X(DragonRedBig_Hit1) X(DragonRedBig_Move1) \
    X(DragonGreenSmall_Die1) X(DragonGreenSmall_Hit1) X(DragonGreenSmall_Move1) \
    X(DragonGreenBig_Die1) X(DragonGreenBig_Hit1) X(DragonGreenBig_Move1) \
    X(Defender_Die1) X(Defender_Die2) X(Defender_Die3) X(Defender_Hit1) \
    X(Explosion_Created) X(Explosion_Decelerate_Created) X(Die_Created) X(Lightning_Created)
// clang-format on

namespace Sound {

// The list macro applies its argument to each name, so the enum and the name table come from the
// same list and cannot drift apart. Here X(ButtonClick1) becomes "SFX_ButtonClick1,". A new effect
// is added to the list alone; the count, the slots, the text conversion and the loading loop
// follow from it.
#define QUORVATH_SOUND_VALUE(name) SFX_##name,
// Values count up from SFX_None = 0 in list order, so SFX_ButtonClick1 is 1 and
// SFX_TowerDecelerate_Selected1 is 2; a name inserted in the middle shifts those after it. The
// `int` has to stay the same as in the forward declaration in sound_action_helper.h, or the two do
// not compile together.
enum SoundType : int { QUORVATH_SOUND_EFFECTS(QUORVATH_SOUND_VALUE) };
#undef QUORVATH_SOUND_VALUE

// Indexed by SoundType: the value's name without "SFX_".
#define QUORVATH_SOUND_NAME(name) std::string_view(#name),
// The array's length is deduced from the list. That works because the macro makes each entry a
// string_view; bare literals of different lengths would have no common element type. The views
// point at string literals, which last as long as the program.
inline constexpr std::array kSoundResourceNames{QUORVATH_SOUND_EFFECTS(QUORVATH_SOUND_NAME)};
#undef QUORVATH_SOUND_NAME

// Includes None, so loops up to this count visit slot 0 as well. It is an int to match the enum's
// underlying type and the int loop counters.
constexpr int kSoundTypeCount = kSoundResourceNames.size();

// Unlike the effects, this enum and kMusicNames are written out separately and must be kept in the
// same order: MFX_MUSIC_2 is 3 and so is the index of its name. The array's size is fixed by hand
// too: a tenth name does not compile until the 9 is raised, but a missing one just leaves an empty
// name at the end.
enum MusicTypes : int {
    MFX_NONE,
    MFX_MUSIC_GAME_1,
    MFX_MUSIC_FAIL,
    MFX_MUSIC_2,
    MFX_MUSIC_1,
    MFX_MUSIC_GAME_COMPLETE,
    MFX_MUSIC_WIN,
    MFX_MUSIC_GAME_LITE_1,
    MFX_MUSIC_LITE_1,
};

// Indexed by MusicTypes. A track's file is "Music/" + name + ".mp3".
inline constexpr std::array<std::string_view, 9> kMusicNames{
    "MFX_NONE",      "MFX_MUSIC_GAME_1",      "MFX_MUSIC_FAIL",
    "MFX_MUSIC_2",   "MFX_MUSIC_1",           "MFX_MUSIC_GAME_COMPLETE",
    "MFX_MUSIC_WIN", "MFX_MUSIC_GAME_LITE_1", "MFX_MUSIC_LITE_1",
};

// Pairs each track's name with its value, taking the value from the name's index.
class StringToMusicTypeConversion : public TypeConversion<std::string, MusicTypes> {
public:
    StringToMusicTypeConversion();
};

// Its names carry the "SFX_".
class StringToSoundTypeConversion : public TypeConversion<std::string, SoundType> {
public:
    // Enters each effect under its enumerator's spelling, so "SFX_Goblin_Die1" stands for
    // SFX_Goblin_Die1; plain "Goblin_Die1" is not entered.
    StringToSoundTypeConversion();
};

// Indexed by SoundType; null where the group file defines no such effect. The loader owns them.
using SoundSpecSlots = std::array<CIwSoundSpec*, kSoundTypeCount>;

// Fills the slots, which also preloads every effect.
void LoadSoundEffects(SoundSpecSlots& slots, const std::unique_ptr<CIwSoundResourceLoader>& loader);

}  // namespace Sound

#undef QUORVATH_SOUND_EFFECTS
