/*
 * Plans the jobs that bake the catalogue's sprites, and holds the code they run. For each
 * catalogue entry with clips, BakeKind groups the frames into shots, picks a figure and a style
 * for each shot, renders it from the angles it needs and writes a file per frame. Characters get
 * their figure from a pose at some beat of a clip, buildings from their kind and state. One more
 * job writes the default camera, and another draws a roster for comparing the characters.
 */
#include "bake/sprites/sprites_step.h"

#include <map>

#include "bake/pipeline/parallel.h"
#include "bake/sprites/contact_sheet.h"
#include "bake/sprites/sprite.h"
#include "bake/trace/view.h"
#include "render/animation/animation_catalogue.h"

namespace Bake {
namespace {

using ObjectGenerator::StringToEnumCBodyConversion;

// Samples count for each ninth of a pixel: 2 make 18 for a final pixel, and the 8 of the buildings
// make 72.
constexpr SpriteStyle kWalker = {
    .outline = 0.95f, .shadow = Shadow::Blot, .fill = 0.26f, .samples = 2, .ambidextrous = true};
constexpr SpriteStyle kFlier = {.outline = 0.95f, .shadow = Shadow::None, .fill = 0.26f, .samples = 2};
constexpr SpriteStyle kPlain = {.outline = 0, .shadow = Shadow::None, .samples = 2};
constexpr SpriteStyle kBuilding = {.outline = 0.7f, .shadow = Shadow::None, .fill = 0.06f, .samples = 8};
constexpr SpriteStyle kGroundedBuilding = {.outline = 0.7f, .shadow = Shadow::Short, .fill = 0.06f, .samples = 8};
// The body is not rendered for this style, so the outline, fill and samples left at zero have no
// effect.
constexpr SpriteStyle kTowerShadow = {.shadow = Shadow::Only};

// A fence spans three cells, straight or diagonally.
constexpr float kFenceLength = 3 * 64;

// The frames that show one model: a pose from each side, or a single picture.
using Shot = std::vector<CatalogueFrame>;

bool IsCharacter(const CatalogueEntry& entry) { return entry.facing == Facing::EightWays; }

// The folder of a shadow's entry has to be the name of its tower's kind; otherwise value() throws.
EnumCBody TowerOf(const CatalogueEntry& shadow) {
    return StringToEnumCBodyConversion::FromString(shadow.folder).value();
}

// Groups the frames that can share one model. The eight angles of a character's pose become one
// shot of eight frames, whereas for anything else each angle is a shot of its own, since the model
// may depend on it, as a fence's length does.
std::vector<Shot> ShotsOf(const CatalogueEntry& entry) {
    std::vector<Shot> shots;
    std::map<std::tuple<std::string_view, int, int>, std::size_t> shotByPose;
    std::set<std::string> seen;
    for (const CatalogueFrame& frame : FramesOf(entry)) {
        // Entries can name the same file more than once; it is baked once, and no two threads
        // write it.
        if (frame.sheet.empty() || !seen.insert(frame.path).second) continue;
        const int variant = IsCharacter(entry) ? 0 : frame.fileAngle;
        const auto [found, isNew] = shotByPose.try_emplace({frame.sheet, frame.number, variant}, shots.size());
        if (isNew) shots.emplace_back();
        shots[found->second].push_back(frame);
    }
    return shots;
}

// A clip of more frames than beats is the same motion, drawn out.
float BeatOf(const CatalogueEntry& entry, const CatalogueFrame& frame) {
    // The result is dereferenced unchecked, so the frame's movement has to be among the entry's
    // clips.
    const AnimationClip& clip = *std::ranges::find(entry.clips, frame.movement, &AnimationClip::movement);
    // If a clip starts at 0 and has twice as many frames as there are beats, each frame advances
    // half a beat and frame 6 shows beat 3. Shorter clips advance a whole beat per frame.
    const float beatsPerFrame = std::min(1.f, static_cast<float>(kBeats - clip.firstFrame) / clip.frameCount);
    return clip.firstFrame + (frame.number - clip.firstFrame) * beatsPerFrame;
}

std::pair<Figure, SpriteStyle> CharacterFor(const Content& content, const CatalogueEntry& entry,
                                            const CatalogueFrame& frame) {
    // Any movement other than walking and dying is posed as an attack.
    const Action action = frame.movement == ID_MOVEMENT::Walk    ? Action::Walk
                          : frame.movement == ID_MOVEMENT::Death ? Action::Die
                                                                 : Action::Attack;
    const bool splash = entry.kind == EnumCBody::BloodEffectSmall || entry.kind == EnumCBody::BloodEffectMedium;
    return {Character(content, entry.kind).Pose(action, BeatOf(entry, frame)), splash                 ? kPlain
                                                                               : IsDragon(entry.kind) ? kFlier
                                                                                                      : kWalker};
}

// The order of the tests matters: once the pointer, the flame and the fence are dealt with,
// whatever is not a tower is taken for a tower's shadow.
std::pair<Figure, SpriteStyle> BuildingFor(const CatalogueEntry& entry, const CatalogueFrame& frame) {
    if (entry.kind == EnumCBody::FencePointer) return {FencePointer(), kBuilding};
    if (entry.kind == EnumCBody::TowerFireDecorationWeapon) return {Flame(frame.number), kPlain};
    if (entry.kind == EnumCBody::FenceWood) {
        // Angles that are multiples of 90 give the straight length of 192, the others the diagonal
        // one of about 271.5.
        const float length = kFenceLength * (frame.fileAngle % 90 == 0 ? 1 : std::sqrt(2.f));
        return {Fence(length, frame.movement == ID_MOVEMENT::Level1Damaged), kGroundedBuilding};
    }
    // One shadow serves a tower from its first level to its stump, so it is the lowest tower's.
    if (!IsTower(entry.kind)) return {Tower(TowerOf(entry), 1), kTowerShadow};

    // The storm tower has no shadow layer, and rubble has lost it.
    const SpriteStyle style = entry.kind == EnumCBody::TowerLightning ? kGroundedBuilding : kBuilding;
    switch (frame.movement) {
    case ID_MOVEMENT::Level1: return {Tower(entry.kind, 1), style};
    case ID_MOVEMENT::Level2: return {Tower(entry.kind, 2), style};
    case ID_MOVEMENT::Level3: return {Tower(entry.kind, 3), style};
    case ID_MOVEMENT::Destroyed1: return {TowerRuin(entry.kind, 1), style};
    // Takes every movement not listed above. The rubble carries its shadow in its own frame.
    default: return {TowerRuin(entry.kind, 2), kGroundedBuilding};
    }
}

// Needs at least one shot, and none may have more frames than the first, which sets the number of
// rows.
void BakeKind(const Content& content, const CatalogueEntry& entry, Output& output) {
    const std::vector<Shot> shots = ShotsOf(entry);
    // A row for each facing, a column for each shot.
    std::vector<std::vector<SpriteFrame>> sheet(shots.front().size(), std::vector<SpriteFrame>(shots.size()));
    // The sheet has its full size beforehand and each call fills only its own column, so the calls
    // need no lock for it.
    ParallelFor(static_cast<int>(shots.size()), [&](int column) {
        const Shot& shot = shots[column];
        // All frames of a shot show the same model, so the first one stands for them.
        const auto [figure, style] =
            IsCharacter(entry) ? CharacterFor(content, entry, shot[0]) : BuildingFor(entry, shot[0]);
        std::vector<int> facings;
        for (const CatalogueFrame& frame : shot) facings.push_back(frame.fileAngle);
        std::vector<SpriteFrame> frames = RenderSprites(figure, facings, style);
        for (std::size_t row = 0; row < shot.size(); ++row) {
            // The frame is written before it is moved into the sheet. Frames come back in the
            // order of the facings, which is that of the shot.
            output.Write(shot[row].path, WriteSpriteFrame(frames[row]));
            sheet[row][column] = std::move(frames[row]);
        }
    });
    if (output.WantsSheets()) {
        output.WriteSheet(Path("sprites") / (StringToEnumCBodyConversion::ToString(entry.kind) + ".png"),
                          ContactSheet(sheet));
    }
}

// Everyone side by side, to check that no two look alike.
void DrawRoster(const Content& content, Output& output) {
    if (!output.WantsSheets()) return;
    constexpr int kFacings[] = {0, 225, 315, 90};
    constexpr float kLargestSmall = 500;
    std::vector<std::vector<SpriteFrame>> small(std::size(kFacings)), large(std::size(kFacings));
    for (const CatalogueEntry& entry : AnimationCatalogue()) {
        if (!IsMonster(entry.kind) && entry.kind != EnumCBody::Defender) continue;
        // Takes the entry's second frame as the pose, so a character needs at least two.
        const auto [figure, style] = CharacterFor(content, entry, FramesOf(entry)[1]);
        const std::vector<SpriteFrame> frames = RenderSprites(figure, kFacings, style);
        const auto [low, high] = figure.model.Measure();
        // Compares the diagonal of the model's bounds. The large figures get their own sheet
        // because one tall frame raises every row of a contact sheet.
        auto& sheet = glm::distance(low, high) < kLargestSmall ? small : large;
        for (std::size_t row = 0; row < sheet.size(); ++row) sheet[row].push_back(frames[row]);
    }
    output.WriteSheet("sprites/roster-small.png", ContactSheet(small));
    output.WriteSheet("sprites/roster-large.png", ContactSheet(large));
}

}  // namespace

std::vector<Job> PlanSprites(const Content& content) {
    // The menus' effects move through this camera before any level has brought its own.
    std::vector<Job> jobs = {
        {.name = "camera",
         .run = [](Output& output) { output.Write(kCameraFileName, WriteCameraFile(MapCameraFile())); }},
        {.name = "roster", .run = [=](Output& output) { DrawRoster(content, output); }}};
    for (const CatalogueEntry& entry : AnimationCatalogue()) {
        if (entry.clips.empty()) continue;
        Job& job =
            jobs.emplace_back(Job{.name = StringToEnumCBodyConversion::ToString(entry.kind),
                                  .seconds = IsCharacter(entry) ? 4.f : 1.f,
                                  .run = [content, &entry](Output& output) { BakeKind(content, entry, output); }});
        // Only characters are posed from the content, so only they have a look file as input.
        if (IsCharacter(entry)) job.inputs = {LookFile(entry.kind)};
        // With the paths in the settings, a job's settings change when its frames are renamed,
        // added or dropped.
        for (const CatalogueFrame& frame : FramesOf(entry)) job.settings += frame.path;
    }
    return jobs;
}

}  // namespace Bake
