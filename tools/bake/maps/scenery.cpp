/*
 * Builds the ground, sets castle and bridges on it, fills it with props and gathers the lamps.
 * Props that the source places are planted first, because each solid one leaves a footprint that
 * the scatters after it must avoid. Models are built once per kind and number and then reused.
 * Seeds come from running counters, so the same source gives the same map, but reordering its
 * props or scatters changes specimens and positions.
 */
#include "bake/maps/scenery.h"

#include <algorithm>
#include <map>

#include "bake/maps/castle.h"
#include "bake/maps/ground.h"
#include "bake/maps/props.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

class Planter {
public:
    Planter(const Terrain& terrain, Model& model) : terrain_(terrain), model_(model) {}

    // Takes the source at its word: neither Suits nor the headroom is consulted.
    void Place(const Prop& prop) {
        const PropKind& kind = PropKindNamed(prop.kind);
        Plant(kind, SpecimenOf(kind, placed_++), prop.placement);
    }

    // One try in each square of a grid, shifted at random within it.
    void Strew(const Scatter& scatter) {
        const PropKind& kind = PropKindNamed(scatter.kind);
        const int layer = ++scatters_;
        // The spacing in raster cells. Both loops stop one step short of the far edge, which keeps
        // the shifted point on the grid.
        const float step = scatter.spacing / Raster::kStep;
        Dice dice(layer);
        for (float row = 0; row < Raster::kRows - step; row += step) {
            for (float column = 0; column < Raster::kColumns - step; column += step) {
                // All five draws are made before a square can be given up, so a change of cover or
                // terrain does not disturb the dice for later squares.
                const Vec2 shift = {dice.Between(0, step), dice.Between(0, step)};
                Placement placement{Raster::Point(column + shift.x, row + shift.y), dice.Between(0, 360),
                                    dice.Between(0.8f, 1.2f)};
                const Specimen& specimen = SpecimenOf(kind, static_cast<int>(dice.Between(0, kSpecimens)));
                // Slow noise leaves clearings, and `layer` gives each scatter its own. A cover of
                // 0.5 sets the limit at 0.6, so squares with noise up to 0.11 go on.
                if (0.5f + 0.9f * Noise({placement.at / 950.f, 3.7f * layer}) > scatter.cover * 1.2f) continue;

                if (kind.habitat == Habitat::LawnEdge) placement.at = OntoLawnEdge(placement.at);
                // Suits tests the full size, and shrinking only makes the footprint smaller, so it
                // holds afterwards.
                if (Suits(kind, placement) && ShrinkToHeadroom(kind, specimen, placement))
                    Plant(kind, specimen, placement);
            }
        }
    }

private:
    static constexpr int kSpecimens = 12;

    struct Specimen {
        Model model;
        float height = 0;
    };
    struct Footprint {
        Vec2 centre;
        float radius;
    };

    const Specimen& SpecimenOf(const PropKind& kind, int number) {
        // A std::map keeps its entries in place, so references handed out earlier stay valid as
        // specimens are added.
        const auto [entry, isNew] = specimens_.try_emplace({kind.name, number % kSpecimens});
        if (isNew) {
            entry->second.model = kind.build(terrain_.source.palette, number % kSpecimens);
            entry->second.height = entry->second.model.Measure().high.z;
        }
        return entry->second;
    }

    void Plant(const PropKind& kind, const Specimen& specimen, const Placement& placement) {
        // In deep water a prop stands 8 below the surface, not on the bed.
        model_.Add(specimen.model, placement.On(std::max(terrain_.height(placement.at), Terrain::kWaterLevel - 8)));
        if (kind.radius > 0) taken_.push_back({placement.at, kind.radius * placement.scale});
    }

    // Only a point that is already near the edge is moved.
    Vec2 OntoLawnEdge(Vec2 p) const {
        const Raster& lawn = terrain_.lawn;
        // The lawn raster is roughly a distance, so moving down its slope by its value less 12
        // ends near 12: from 40 the point moves 28. A flat spot has no direction to normalise and
        // stays where it is.
        const Vec2 slope = {lawn(p + Vec2(10, 0)) - lawn(p), lawn(p + Vec2(0, 10)) - lawn(p)};
        return std::abs(lawn(p)) < 70 && slope != Vec2(0) ? p - glm::normalize(slope) * (lawn(p) - 12) : p;
    }

    bool Suits(const PropKind& kind, const Placement& placement) const {
        const Vec2 p = placement.at;
        // An oak at scale 1.2 has a radius of 108, so it needs more than 153 to open ground and
        // 158 to water.
        const float radius = kind.radius * placement.scale, open = terrain_.open(p), water = terrain_.water(p);
        const auto crowds = [&](const Footprint& other) {
            return glm::distance(p, other.centre) < other.radius + radius;
        };
        const auto carries = [&](const Bridge& bridge) { return bridge.Carries(p); };

        bool suits = false;
        switch (kind.habitat) {
        case Habitat::Wild: suits = open > radius + 45 && water > radius + 50; break;
        case Habitat::Verge: suits = open > 25 && open < 520 && water > 70; break;
        case Habitat::LawnEdge: suits = std::abs(terrain_.lawn(p) - 12) < 8 && terrain_.road(p) > 25; break;
        case Habitat::Lawn: suits = open < 400 && water > 70; break;
        case Habitat::Shore: suits = water > -25 && water < 50 && open > 70; break;
        }
        return suits && DistanceFromCastle(terrain_.source.castle, p) > 2 * radius + 50 &&
               std::ranges::none_of(terrain_.bridges, carries) && std::ranges::none_of(taken_, crowds);
    }

    // Crowns may overlap the edge of the battlefield, which gives it depth, but must not hide the battle.
    bool ShrinkToHeadroom(const PropKind& kind, const Specimen& specimen, Placement& placement) const {
        constexpr float kOverlap = 15, kSmallest = 0.62f;
        if (kind.radius == 0) return true;
        // Headroom counts from level 0, so the height of the ground comes off. With 400 of room a
        // specimen 500 tall shrinks to 0.8; with 300 it would be 0.6 and is refused.
        const float room = terrain_.headroom(placement.at) - std::max(0.f, terrain_.height(placement.at)) + kOverlap;
        placement.scale = std::min(placement.scale, room / specimen.height);
        return placement.scale >= kSmallest;
    }

    const Terrain& terrain_;
    Model& model_;
    std::map<std::pair<std::string_view, int>, Specimen> specimens_;
    std::vector<Footprint> taken_;
    int placed_ = 0;
    int scatters_ = 0;
};

}  // namespace

Scenery BuildScenery(const Terrain& terrain) {
    const MapSource& source = terrain.source;
    Scenery scenery{BuildGround(terrain), source.lighting};
    scenery.model.Add(BuildCastle(source.palette), source.castle.On(0));
    for (const Bridge& bridge : terrain.bridges)
        scenery.model.Add(BuildBridge(source.palette, bridge), bridge.placement.On(0));

    Planter planter(terrain, scenery.model);
    for (const Prop& prop : source.props) planter.Place(prop);
    for (const Scatter& scatter : source.scatters) planter.Strew(scatter);

    // This assignment replaces the whole list, so the torches have to be added after it.
    scenery.lighting.lamps = LavaLamps(terrain);
    for (Lamp torch : CastleTorches()) {
        // Torches are given relative to the castle and need the same transform as its model.
        torch.position = Apply(source.castle.On(0), torch.position);
        scenery.lighting.lamps.push_back(torch);
    }
    return scenery;
}

}  // namespace Bake
