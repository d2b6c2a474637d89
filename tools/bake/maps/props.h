// The things that stand about on a map, by the names that map sources call them.
#pragma once

#include <span>
#include <string_view>

#include "bake/maps/map_source.h"

namespace Bake {

// Where a scatter may put a kind.
enum class Habitat {
    Wild,
    Verge,     // Just outside the lawns and the road.
    LawnEdge,  // On the line that bounds the lawns.
    Lawn,      // Low enough to be walked and built over.
    Shore,
};

struct PropKind {
    std::string_view name;
    // Each seed gives another specimen. It stands on the origin and faces +x.
    Model (*build)(const Palette&, int seed);
    Habitat habitat = Habitat::Wild;
    float radius = 0;  // Of the ground it blocks, and keeps scattered things off; 0 for what can be walked through.
};

std::span<const PropKind> PropKinds();
const PropKind& PropKindNamed(std::string_view name);

// `material` with snow on whatever faces the sky, if the palette has snow. A higher `steepest` leaves less of it.
Material Weathered(const Palette& palette, Material material, float steepest = 0.55f);

// Plants and stones.
Model BuildOak(const Palette& palette, int seed);
Model BuildBirch(const Palette& palette, int seed);
Model BuildPine(const Palette& palette, int seed);
Model BuildDeadTree(const Palette& palette, int seed);
Model BuildBush(const Palette& palette, int seed);
Model BuildTuft(const Palette& palette, int seed);
Model BuildReeds(const Palette& palette, int seed);
Model BuildFlowers(const Palette& palette, int seed);
Model BuildMushrooms(const Palette& palette, int seed);
Model BuildLeafLitter(const Palette& palette, int seed);
Model BuildLog(const Palette& palette, int seed);
Model BuildBoulder(const Palette& palette, int seed);
Model BuildCrag(const Palette& palette, int seed);
Model BuildKerbStone(const Palette& palette, int seed);
Model BuildCrystals(const Palette& palette, int seed);

// The work of hands.
Model BuildCottage(const Palette& palette, int seed);
Model BuildWindmill(const Palette& palette, int seed);
Model BuildHaystack(const Palette& palette, int seed);
Model BuildCrops(const Palette& palette, int seed);
Model BuildBarrels(const Palette& palette, int seed);
Model BuildWarTent(const Palette& palette, int seed);
Model BuildTotem(const Palette& palette, int seed);
Model BuildRuinedWall(const Palette& palette, int seed);
Model BuildRuinedArch(const Palette& palette, int seed);
Model BuildColumn(const Palette& palette, int seed);
Model BuildStoneCircle(const Palette& palette, int seed);
Model BuildRibcage(const Palette& palette, int seed);

}  // namespace Bake
