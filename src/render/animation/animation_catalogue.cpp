/*
 * Describes each kind's animation as constant data and expands it on request into single frames
 * with file paths. Clips name a movement, a sheet and a run of frame numbers, and many kinds share
 * the same clip list. Catalogue entries join a clip list to a folder, a facing and a depth offset.
 * FramesOf multiplies an entry's clips by its directions and frame numbers, and PathOf turns each
 * result into a path. The entries are looked up by kind index, so their order is checked at
 * compile time.
 */
#include "render/animation/animation_catalogue.h"

#include "render/sprite/sprite_frame.h"

namespace {

using enum ID_MOVEMENT;
using enum ObjectGenerator::EnumCBody;

constexpr AnimationClip Walking(std::int16_t durationMs) { return {Walk, "walk", 0, 8, durationMs}; }
constexpr AnimationClip kStrike{Attack, "hit", 0, 8, 1000};
// Ranged kinds split one sheet between two movements: winding up plays frames 0 to 4 and the
// attack goes on with 5 to 7, each part taking 500 ms.
constexpr AnimationClip kAim{WindUp, "hit", 0, 5, 500};
constexpr AnimationClip kRelease{Attack, "hit", 5, 3, 500};
constexpr AnimationClip kFall{Death, "death", 0, 8, 400};

constexpr AnimationClip kSplash[] = {{Death, "death", 0, 8, 800}};
constexpr AnimationClip kQuickMelee[] = {Walking(700), kStrike, kFall};
constexpr AnimationClip kMelee[] = {Walking(1000), kStrike, kFall};
constexpr AnimationClip kSlowMelee[] = {Walking(1500), kStrike, kFall};
constexpr AnimationClip kRanged[] = {Walking(1000), kAim, kRelease, kFall};
// The attack runs from frame 5 to frame 15. Its 11 frames stay within kMaxFramesPerMovement, which
// is 16; Animation drops frames beyond that.
constexpr AnimationClip kLongCast[] = {Walking(1000), kAim, {Attack, "hit", 5, 11, 1500}, kFall};
constexpr AnimationClip kKamikaze[] = {Walking(1000), kFall};
// Without a Death clip the frame table stays empty for that movement, so its frame count is 0.
constexpr AnimationClip kDragon[] = {Walking(1000), kStrike};
constexpr AnimationClip kDefender[] = {kAim, kRelease, kFall};

// Damage shows as fire and smoke, so a damaged tower keeps its picture.
constexpr AnimationClip kTower[] = {
    {Level1, "Level1"},
    {Level1Damaged, "Level1"},
    {Level2, "Level2"},
    {Level2Damaged, "Level2"},
    {Level3, "Level3"},
    {Level3Damaged, "Level3"},
    {Destroyed1, "LevelDestroyed1"},
    {Destroyed2, "LevelDestroyed2"},
};

constexpr std::int16_t kTowerPartMs = 1300;

// All levels and the first ruin share the Level1 shadow. The empty sheet of Destroyed2 still
// yields one slot, filled with the empty frame, so the movement exists but shows nothing.
constexpr AnimationClip kShadow[] = {
    {Level1, "Level1", 0, 1, kTowerPartMs},     {Level1Damaged, "Level1", 0, 1, kTowerPartMs},
    {Level2, "Level1", 0, 1, kTowerPartMs},     {Level2Damaged, "Level1", 0, 1, kTowerPartMs},
    {Level3, "Level1", 0, 1, kTowerPartMs},     {Level3Damaged, "Level1", 0, 1, kTowerPartMs},
    {Destroyed1, "Level1", 0, 1, kTowerPartMs}, {Destroyed2, ""},
};

constexpr AnimationClip kWeaponDecoration[] = {
    {Level1, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Level1Damaged, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Level2, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Level2Damaged, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Level3, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Level3Damaged, "DecorationWeapon", 0, 8, kTowerPartMs},
    {Destroyed1, "", 0, 1, kTowerPartMs},
    {Destroyed2, ""},
};

// The sheet here is a folder called 0, not an angle: the entry is Fixed, so no angle folder is
// added and the path ends in \0\_0.png.
constexpr AnimationClip kFencePointer[] = {{Level1, "0"}};
constexpr AnimationClip kFence[] = {{Level1, "normal"}, {Level1Damaged, "StateRuin"}};

// Works on its own copy of the entry and overwrites root and facing, so setting either in the
// braces has no effect. A facing other than Fixed must come as the second argument.
constexpr CatalogueEntry Building(CatalogueEntry entry, Facing facing = Facing::Fixed) {
    entry.root = "Towers";
    entry.facing = facing;
    return entry;
}

// The shadow lies beside the tower's own pictures and differs only in extension: for TowerFire the
// Level1 file is Towers\TowerFire\Level1\_0.shadow.png.
constexpr CatalogueEntry Shadow(ObjectGenerator::EnumCBody kind, std::string_view tower) {
    return Building({.kind = kind, .clips = kShadow, .folder = tower, .extension = ".shadow.png"});
}

// The position of an entry is its kind's index, so a new kind needs its entry at the matching
// place, even if it has no clips.
constexpr CatalogueEntry kCatalogue[] = {
    {.kind = BloodEffectSmall, .depthOffset = 100, .clips = kSplash},
    {.kind = BloodEffectMedium, .depthOffset = 100, .clips = kSplash},
    {.kind = OrcFastToasted, .depthOffset = 150, .clips = kQuickMelee},
    {.kind = OrcFastToastedBoss, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcHeavyArcher, .depthOffset = 150, .clips = kRanged},
    {.kind = OrcShamanLightning, .depthOffset = 150, .clips = kRanged},
    {.kind = Goblin, .depthOffset = 150, .clips = kQuickMelee},
    {.kind = GoblinBoss, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcWarrior, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcNinja, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcWarriorBoss, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcShaman, .depthOffset = 150, .clips = kRanged},
    {.kind = OrcShamanMegaBoss, .depthOffset = 150, .clips = kRanged},
    {.kind = DragonBlack, .depthOffset = 4096, .clips = kDragon},
    {.kind = Kamikaze, .depthOffset = 150, .clips = kKamikaze},
    {.kind = KamikazeBoss, .depthOffset = 150, .clips = kKamikaze},
    {.kind = OrcArcher, .depthOffset = 150, .clips = kRanged},
    {.kind = OrcShamanBoss, .depthOffset = 250, .clips = kLongCast},
    {.kind = OrcWarriorWithSwordAndSheet, .depthOffset = 150, .clips = kMelee},
    {.kind = OrcWarriorWithSwordAndSheetBoss, .depthOffset = 250, .clips = kMelee},
    {.kind = OrcWerewolf, .depthOffset = 150, .clips = kMelee},
    {.kind = DragonRedSmall, .depthOffset = 4096, .clips = kDragon},
    {.kind = DragonRedBig, .depthOffset = 4096, .clips = kDragon},
    {.kind = DragonGreenSmall, .depthOffset = 4096, .clips = kDragon},
    {.kind = DragonGreenSmallLite, .depthOffset = 4096, .clips = kDragon},
    {.kind = DragonGreenBig, .depthOffset = 4096, .clips = kDragon},
    {.kind = OrcMegaBoss, .depthOffset = 250, .clips = kSlowMelee},
    {.kind = OrcSpear, .depthOffset = 150, .clips = kMelee},
    Building({.kind = TowerFireDecorationWeapon, .clips = kWeaponDecoration, .folder = "TowerFire"}),
    Shadow(TowerCrossbowShadow, "TowerCrossbow"),
    Shadow(TowerArcherShadow, "TowerArcher"),
    Shadow(TowerFireShadow, "TowerFire"),
    Shadow(TowerDecelerateShadow, "TowerDecelerate"),
    Building({.kind = TowerLightning, .clips = kTower}),
    Building({.kind = TowerPointer}),  // wears the layers of the tower being dragged
    Building({.kind = FencePointer, .depthOffset = 1024, .clips = kFencePointer}),
    Building({.kind = Gate}),  // painted into the map
    {.kind = Defender, .depthOffset = 50, .clips = kDefender},
    Building({.kind = TowerArcher, .depthOffset = 75, .clips = kTower}),
    Building({.kind = TowerFire, .clips = kTower}),
    Building({.kind = TowerCrossbow, .clips = kTower}),
    Building({.kind = TowerDecelerate, .clips = kTower}),
    Building({.kind = FenceWood, .depthOffset = 100, .clips = kFence}, Facing::FourWays),
};

// Compares each entry's kind with its position, then the number of entries with the number of
// creatable kinds. A swapped, doubled or missing entry therefore stops the build instead of giving
// a kind another's sprites.
constexpr bool IsInKindOrder() {
    int expected = 0;
    for (const CatalogueEntry& entry : kCatalogue) {
        if (Index(entry.kind) != expected++) return false;
    }
    return expected == ObjectGenerator::kCreatableKindCount;
}
static_assert(IsInKindOrder());

// An eight-way walk frame 3 at 45 degrees becomes Characters\, the folder, then \walk\45\_3.png.
// Fixed entries leave out the angle folder. The empty sheet is handled first, because it has no
// file to name.
std::string PathOf(const CatalogueEntry& entry, std::string_view folder, const CatalogueFrame& frame) {
    if (frame.sheet.empty()) return kEmptyFrameName;
    std::string path;
    path.append(entry.root).append("\\").append(folder).append("\\").append(frame.sheet);
    if (entry.facing != Facing::Fixed) path.append("\\").append(std::to_string(frame.fileAngle));
    return path.append("\\_").append(std::to_string(frame.number)).append(entry.extension);
}

}  // namespace

std::span<const CatalogueEntry> AnimationCatalogue() { return kCatalogue; }

// Yields one element per clip, direction and number: the ranged clips hold 8 + 5 + 3 + 8 = 24
// frames, which makes 192 over eight directions. An entry without clips gives an empty list.
std::vector<CatalogueFrame> FramesOf(const CatalogueEntry& entry) {
    const std::string folder = entry.folder.empty() ? ObjectGenerator::StringToEnumCBodyConversion::ToString(entry.kind)
                                                    : std::string(entry.folder);
    const int directions = entry.facing == Facing::Fixed ? 1 : kDirectionCount;

    std::vector<CatalogueFrame> frames;
    for (const AnimationClip& clip : entry.clips) {
        for (int direction = 0; direction < directions; ++direction) {
            const int angle = direction * kDegreesPerDirection;
            // Opposite directions share files: 225 degrees reads folder 45, and 180 reads folder
            // 0. The angle itself stays whole, so both directions still get their own slots.
            const int fileAngle = entry.facing == Facing::FourWays ? angle % 180 : angle;
            // Numbers must rise here, since Animation appends frames in the order it receives
            // them. Slots count from 0 in each movement, so a clip that starts at frame 5 has that
            // frame in slot 0.
            for (int number = clip.firstFrame; number < clip.firstFrame + clip.frameCount; ++number) {
                CatalogueFrame frame{clip.movement, angle, clip.sheet, fileAngle, number};
                // PathOf reads the sheet, file angle and number, so these are filled in first.
                frame.path = PathOf(entry, folder, frame);
                frames.push_back(std::move(frame));
            }
        }
    }
    return frames;
}
