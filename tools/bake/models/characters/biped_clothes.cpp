// What a biped wears from the neck down.
#include "bake/models/characters/biped.h"
#include "bake/models/props.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

template <Model (*Build)(const Biped&, const Item&)>
void OnTorso(Model& model, const Biped& biped, const Item& item) {
    model.Add(Build(biped, item), biped.torso);
}

float ChestFront(const Biped& biped) { return 0.82f * 41 * biped.look.belly; }

Model Belt(const Biped& biped, const Item& item) {
    return Model()
        .Add(biped.TorsoShell(2, 20, 7), Matte(item.colour))
        .Add(Box({10, 24, 22}, 3).At({ChestFront(biped) + 5, 0, 11}), Metal(item.trim));
}

Model Kilt(const Biped& biped, const Item& item) {
    const float waist = 41 * biped.look.belly;
    const Mesh skirt = Lathe({{waist + 3, 12}, {waist + 9, -6}, {waist + 12, -22}}, 14).Warped([](Vec3 point) {
        const float tatter = point.z < -20 ? 7 * std::sin(7 * std::atan2(point.y, point.x)) : 0;
        return Vec3(point.x * 0.88f, point.y, point.z + tatter);
    });
    return Belt(biped, {item.name, Leather().colour, item.trim}).Add(skirt, Matte(item.colour));
}

Model Harness(const Biped&, const Item& item) {
    return Model()
        .AddPair(Ring(52, 6.5f).Scaled({0.84f, 1.08f, 1.3f}).Rolled(42).At({0, 0, 52}), Matte(item.colour))
        .Add(Ball(12, 8).At({45, 0, 52}), Metal(item.trim));
}

Model Breastplate(const Biped& biped, const Item& item) {
    return Model()
        .Add(biped.TorsoShell(18, 90, 8), Metal(item.colour))
        .Add(Ring(30, 8).At({4, 0, 88}), Metal(item.trim))
        .Add(Ellipsoid({9, 16, 16}, 8).At({47, 0, 56}), Metal(item.trim));
}

Model FurCollar(const Biped&, const Item& item) {
    return Model().Add(Ring(42, 19 * item.size, 24).Roughened(7, 11).Scaled({0.95f, 1.15f, 1}).At({-4, 0, 80}),
                       Mottled(item.colour, 12, 0.15f));
}

Model Cape(const Biped& biped, const Item& item) {
    const float length = 95 + 55 * biped.look.legs;
    const Mesh cloth = Patch(12, 8, [&](float u, float v) {
        const float across = 2 * u - 1;
        const float ripple = v * (6 * Sin(720 * across) + 9 * biped.trail * Sin(360 * (biped.phase * 2 - v)));
        const float back =
            24 + 26 * std::sqrt(v) + (10 + 44 * biped.trail) * v * v + ripple - (22 + 30 * v) * across * across;
        return Vec3(-back - 12, across * (44 + 26 * v), 90 - length * v * (1 - 0.15f * biped.trail));
    });
    const float hem = 90 - length * 0.86f * (1 - 0.15f * biped.trail);
    return Model().Add(cloth,
                       {.colour = item.colour, .glow = 0.12f, .pattern = [hem, trim = item.trim](Surface& surface) {
                            if (surface.local.z < hem) surface.colour = trim;
                        }});
}

Model Quiver(const Biped&, const Item& item) {
    Model quiver = Model().Add(Taper(14, 18, 80, 8), Matte(item.colour));
    quiver.AddAround(3, Limb({7, 0, 84}, {13, 0, 112}, 5, 8), Matte(item.trim));
    return Model().Add(quiver, Move({-50, -18, 14}) * Roll(-32));
}

Model PowderKeg(const Biped& biped, const Item& item) {
    Model keg = Model().Add(Lathe({{0, -70}, {46, -70}, {58, -30}, {58, 30}, {46, 70}, {40, 70}, {40, 64}, {0, 64}}),
                            Glossy(item.colour));
    for (float z : {-48.f, 48.f}) keg.Add(Ring(53, 6).At({0, 0, z}), Iron());
    keg.Add(Cylinder(59, 30).At({0, 0, -15}), Matte(item.trim))
        .AddAround(3, Model().Add(Skull(17), Move({52, 0, 3})), 60)
        .Add(Tube({{{0, 0, 62}, 5}, {{-4, 4, 88}, 5}, {{-20, 0, 100}, 5}}, 5), Bone())
        .Add(Fire(15, 42, biped.phase), Move({-22, 0, 96}));
    return Model().Add(
        keg, Move({-66, 0, 104}) * Pitch(-10) * Scale(Vec3(item.size) / Vec3(biped.look.bulk, biped.look.bulk, 1)));
}

Model Banner(const Biped& biped, const Item& item) {
    return Model().Add(Pennant(215, 95 * item.size, item.colour, biped.phase), Move({-46, 0, 10}) * Pitch(-6));
}

Model Orbs(const Biped& biped, const Item& item) {
    constexpr int kCount = 3;
    return Model().AddAround(kCount, Ball(13, 8).At({96, 0, 30}), Glowing(item.colour, 1.4f),
                             360 * biped.phase / kCount);
}

Model BackSpikes(const Biped&, const Item& item) {
    Model spikes;
    for (float z : {30.f, 56.f, 80.f})
        spikes.AddPair(Spike({-28, 18, z}, {-84, 30, z * 1.5f + 10}, 13, 5), Glowing(item.colour, 0.6f));
    return spikes;
}

// Glowing cracks in the skin of the trunk.
Model Embers(const Biped& biped, const Item& item) {
    return Model().Add(biped.TorsoShell(10, 94, 5),
                       {.colour = item.colour, .pattern = [glow = item.trim](Surface& surface) {
                            if (std::abs(Noise(surface.local / 26.f)) > 0.1f) return;
                            surface.colour = glow;
                            surface.glow = 1.3f;
                        }});
}

void Tunic(Model& model, const Biped& biped, const Item& item) {
    model.Add(Model().Add(biped.TorsoShell(-18, 92, 5), Matte(item.colour)), biped.torso);
    for (const auto& arm : biped.arms)
        model.Add(Limb(arm.root, arm.joint, 22 * biped.girth, 17 * biped.girth), Matte(item.trim));
}

void Trousers(Model& model, const Biped& biped, const Item& item) {
    const float girth = biped.look.bulk;
    model.Add(Model().Add(biped.TorsoShell(-21, 10, 3), Matte(item.colour)), biped.torso);
    for (const auto& leg : biped.legs) model.Add(Limb(leg.root, leg.joint, 22 * girth, 18 * girth), Matte(item.colour));
}

void Robe(Model& model, const Biped& biped, const Item& item) {
    Tunic(model, biped, {item.name, item.colour, item.colour});
    for (const auto& arm : biped.arms) {
        const Vec3 cuff = glm::mix(arm.joint, arm.end, 0.62f);
        model.Add(Taper(16, 23, glm::distance(arm.joint, cuff), 10)
                      .Scaled({biped.girth, biped.girth, 1})
                      .Transformed(Aim(arm.joint, cuff)),
                  Matte(item.trim));
    }
    Trousers(model, biped, item);
    // The hem hangs from the hips whatever the torso does, and is kicked about by the feet.
    const Vec3 hips = biped.torso[3];
    const float drop = hips.z - 16, waist = 43 * biped.look.bulk * biped.look.belly;
    const float kick = (biped.legs[1].end.x - biped.legs[0].end.x) / 2;
    const Mesh skirt =
        Lathe({{waist, 18}, {waist * 1.18f, -drop / 2}, {waist * 1.42f, -drop}}, 20).Warped([=](Vec3 point) {
            const float low = std::max(0.f, -point.z / drop),
                        fold = 1 + 0.06f * low * std::sin(5 * std::atan2(point.y, point.x));
            return Vec3(point.x * 0.9f * fold + low * kick * 0.4f * point.y / waist, point.y * fold, point.z);
        });
    const Material cloth = {.colour = item.colour, .pattern = [=, trim = item.trim](Surface& surface) {
                                const Vec3 at = surface.local;
                                if (at.z < 16 - drop || (at.x > 0 && std::abs(at.y) < 9)) surface.colour = trim;
                            }};
    model.Add(Model().Add(skirt, cloth), Move(hips));
}

void Boots(Model& model, const Biped& biped, const Item& item) {
    const float girth = biped.look.bulk;
    for (const auto& [hip, knee, ankle] : biped.legs) {
        model.Add(Limb(glm::mix(knee, ankle, 0.35f), ankle, 17 * girth, 15 * girth), Glossy(item.trim))
            .Add(Ellipsoid({28 * girth, 18 * girth, 14}, 10).At(ankle + Vec3(10, 0, -1)), Glossy(item.colour));
    }
}

void Bracers(Model& model, const Biped& biped, const Item& item) {
    for (const auto& arm : biped.arms) {
        model.Add(Rod(arm.joint, glm::mix(arm.joint, arm.end, 0.7f), 17.5f * biped.girth), Glossy(item.colour));
    }
}

template <bool kSpiked>
void Pauldrons(Model& model, const Biped& biped, const Item& item) {
    Model plate = Model()
                      .Add(Lathe({{0, -4}, {30, -4}, {27, 10}, {16, 21}, {0, 25}}, 12), Metal(item.colour))
                      .Add(Ring(29, 4.5f, 12).At({0, 0, -3}), Metal(item.trim));
    if (kSpiked)
        plate.Add(Cone(10, 40, 6).At({0, 0, 18}), Bone()).AddAround(2, Spike({12, 0, 12}, {36, 0, 38}, 8, 6), Bone());
    const Model shoulder =
        Model().Add(plate, Move({0, 56, 76}) * Scale({1, 1, biped.look.bulk}) * Roll(-32) * Scale(item.size));
    model.Add(shoulder, biped.torso).Add(shoulder, biped.torso * Scale({1, -1, 1}));
}

constexpr Gear<Biped> kClothes[] = {
    {"belt", OnTorso<Belt>},
    {"kilt", OnTorso<Kilt>},
    {"harness", OnTorso<Harness>},
    {"breastplate", OnTorso<Breastplate>},
    {"fur-collar", OnTorso<FurCollar>},
    {"cape", OnTorso<Cape>},
    {"quiver", OnTorso<Quiver>},
    {"powder-keg", OnTorso<PowderKeg>},
    {"banner", OnTorso<Banner>},
    {"orbs", OnTorso<Orbs>},
    {"back-spikes", OnTorso<BackSpikes>},
    {"embers", OnTorso<Embers>},
    {"tunic", Tunic},
    {"robe", Robe},
    {"trousers", Trousers},
    {"boots", Boots},
    {"bracers", Bracers},
    {"pauldrons", Pauldrons<false>},
    {"spiked-pauldrons", Pauldrons<true>},
};

}  // namespace

std::span<const Gear<Biped>> Clothes() { return kClothes; }

}  // namespace Bake
