/*
 * Lists the kinds of prop, each with its builder, its habitat and the radius it blocks, and finds
 * a kind by its name. It also holds the wrapper that lays snow over a material by adding a step to
 * its pattern.
 */
#include "bake/maps/props.h"

#include <algorithm>

#include "bake/trace/noise.h"

namespace Bake {
namespace {

using enum Habitat;

// A row without a habitat is Wild, and one without a radius blocks nothing. Names must differ, as
// the lookup stops at the first match.
constexpr PropKind kPropKinds[] = {
    {.name = "oak", .build = BuildOak, .radius = 90},
    {.name = "birch", .build = BuildBirch, .radius = 70},
    {.name = "pine", .build = BuildPine, .radius = 80},
    {.name = "dead-tree", .build = BuildDeadTree, .radius = 60},
    {.name = "bush", .build = BuildBush, .radius = 55},
    {.name = "tuft", .build = BuildTuft, .habitat = Verge},
    {.name = "reeds", .build = BuildReeds, .habitat = Shore},
    {.name = "flowers", .build = BuildFlowers, .habitat = Verge},
    {.name = "mushrooms", .build = BuildMushrooms, .habitat = Verge},
    {.name = "leaf-litter", .build = BuildLeafLitter, .habitat = Lawn},
    {.name = "log", .build = BuildLog, .radius = 110},
    {.name = "boulder", .build = BuildBoulder, .radius = 80},
    {.name = "shore-stone", .build = BuildKerbStone, .habitat = Shore},
    {.name = "kerb-stone", .build = BuildKerbStone, .habitat = LawnEdge},
    {.name = "crag", .build = BuildCrag, .radius = 190},
    {.name = "crystals", .build = BuildCrystals, .radius = 70},
    {.name = "cottage", .build = BuildCottage, .radius = 320},
    {.name = "windmill", .build = BuildWindmill, .radius = 330},
    {.name = "haystack", .build = BuildHaystack, .radius = 120},
    {.name = "crops", .build = BuildCrops, .radius = 420},
    {.name = "barrels", .build = BuildBarrels, .radius = 90},
    {.name = "war-tent", .build = BuildWarTent, .radius = 250},
    {.name = "totem", .build = BuildTotem, .radius = 60},
    {.name = "ruined-wall", .build = BuildRuinedWall, .radius = 230},
    {.name = "ruined-arch", .build = BuildRuinedArch, .radius = 230},
    {.name = "column", .build = BuildColumn, .radius = 80},
    {.name = "stone-circle", .build = BuildStoneCircle, .radius = 360},
    {.name = "ribcage", .build = BuildRibcage, .radius = 340},
};

}  // namespace

std::span<const PropKind> PropKinds() { return kPropKinds; }

// The name must be in the table, since the result of the search is dereferenced directly.
const PropKind& PropKindNamed(std::string_view name) { return *std::ranges::find(kPropKinds, name, &PropKind::name); }

Material Weathered(const Palette& palette, Material material, float steepest) {
    if (!palette.snowy) return material;
    // The old pattern is copied before it is replaced, and runs first so that snow covers its
    // colours and follows the normal it leaves. Leaving noise aside, a face at 45 degrees has a
    // normal.z of 0.71: all snow at 0.55, where the change ends at 0.65, but nearly bare at 0.7.
    material.pattern = [bare = material.pattern, snow = palette.wild[0], steepest](Surface& surface) {
        if (bare) bare(surface);
        const float lie = surface.normal.z + 0.4f * Noise(surface.position / 42.f);
        surface.colour = glm::mix(surface.colour, snow, glm::smoothstep(steepest, steepest + 0.1f, lie));
    };
    return material;
}

}  // namespace Bake
