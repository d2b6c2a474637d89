// Faces and headgear, all modelled on a skull of radius 40 that looks along +x.
#include "bake/models/characters/biped.h"
#include "bake/models/props.h"

namespace Bake {
namespace {

template <Model (*Build)(const Biped&, const Item&)>
void OnHead(Model& model, const Biped& biped, const Item& item) {
    model.Add(Build(biped, item), biped.head);
}

Material Skin(const Biped& biped) { return {.colour = biped.look.skin, .gloss = 0.15f}; }

// A pixel or two each, so they are bright and sit in a dark socket.
Model Scowl(const Biped& biped, Colour eyes) {
    return Model()
        .AddPair(Ellipsoid({7, 12, 10}, 8).At({31, 16, 5}), Dark())
        .AddPair(Ellipsoid({6, 8, 6.5f}, 8).At({35, 16, 4}), Glowing(eyes))
        .AddPair(Ellipsoid({2, 2.4f, 3.6f}, 6).At({40, 14.5f, 4}), Dark())
        .AddPair(Limb({37, 5, 13}, {28, 27, 20}, 6, 5), Matte(biped.look.skin * 0.45f));
}

Mesh Ear(float length) {
    return Blade({{0, -13}, {length * 0.5f, -7}, {length, 16}, {length * 0.35f, 17}, {0, 12}}, 14)
        .Turned(105)
        .At({0, 33, 2});
}

Model OrcFace(const Biped& biped, const Item& item) {
    const float tusk = item.size;
    return Scowl(biped, item.colour)
        .Add(Ellipsoid({39, 40, 38}), Skin(biped))
        .Add(Ellipsoid({33, 37, 20}).At({15, 0, -22}), {.colour = biped.look.underside})
        .Add(Ellipsoid({14, 25, 5}, 8).At({32, 0, -11}), Dark())
        .Add(Ellipsoid({9, 11, 7}, 8).At({39, 0, -2}), Skin(biped))
        .AddPair(
            Tube({{{39, 19, -19}, 7 * tusk}, {{46, 24, -19 + 13 * tusk}, 6 * tusk}, {{46, 28, -19 + 29 * tusk}, 0}}, 6),
            Bone())
        .AddPair(Ear(34), Skin(biped));
}

Model GoblinFace(const Biped& biped, const Item& item) {
    return Scowl(biped, item.colour)
        .Add(Ellipsoid({39, 42, 36}), Skin(biped))
        .Add(Tube({{{32, 0, -2}, 11}, {{52, 0, -3}, 9}, {{68, 0, -12}, 2}}), {.colour = biped.look.underside})
        .Add(Ellipsoid({17, 27, 8}, 10).At({21, 0, -18}), Dark())
        .AddPair(Box({8, 11, 8}).Turned(25).At({33, 11, -17}), Bone())
        .AddPair(Ear(62 * item.size).Scaled({1, 1, 1.3f}), Skin(biped));
}

Model HumanFace(const Biped& biped, const Item& item) {
    return Model()
        .Add(Ellipsoid({37, 36, 39}), Skin(biped))
        .AddPair(Ellipsoid({5, 5, 7}, 6).At({33, 14, 2}), Dark())
        .Add(Ball(8, 8).At({37, 0, -6}), Skin(biped))
        .Add(Ellipsoid({24, 28, 17}).At({15, 0, -27}), Matte(item.colour));
}

// The skull's crown, from `bottom` up.
Mesh Cap(float radius, float bottom) {
    std::vector<Vec2> profile = {{0, bottom}};
    for (float angle = 0; angle < 90; angle += 18)
        profile.emplace_back(radius * Cos(angle), bottom + (radius + 2 - bottom) * Sin(angle));
    profile.emplace_back(0, radius + 2);
    return Lathe(profile);
}

// Cloth that streams back from `knot`.
Mesh Streamer(const Biped& biped, Vec3 knot, float length, float radius, float lag) {
    std::vector<Knot> knots;
    for (float along : {0.f, 0.33f, 0.66f, 1.f}) {
        const float wave = Sin(360 * (biped.phase + lag) - 300 * along) * 16 * along;
        const Vec3 hang = glm::mix(Vec3(-0.35f, 0, -0.9f), Vec3(-1, 0, 0), biped.trail);
        knots.push_back({knot + hang * length * along + Vec3(0, wave + lag * 60 * along, wave),
                         radius * (1 - 0.6f * along * along)});
    }
    return Tube(knots, 6);
}

Model Topknot(const Biped& biped, const Item& item) {
    return Model()
        .Add(Taper(15, 11, 20, 8).Pitched(-15).At({-6, 0, 33}), Matte(item.trim))
        .Add(Ball(17, 8).At({-14, 0, 60}), Glossy(item.colour))
        .Add(Streamer(biped, {-18, 0, 62}, 62, 14, 0), Glossy(item.colour));
}

Model FireHair(const Biped& biped, const Item& item) {
    return Model().Add(Fire(36, 100 * item.size, biped.phase), Move({-4, 0, 20}) * Pitch(-15 - 25 * biped.trail));
}

Model PointedCap(const Biped& biped, const Item& item) {
    const float bob = 6 * Sin(720 * biped.phase);
    return Model()
        .Add(Tube({{{-2, 0, 20}, 37}, {{-10, 0, 48}, 25}, {{-34, 0, 66 + bob}, 13}, {{-62, 0, 54 + 2 * bob}, 4}}, 10),
             Matte(item.colour))
        .Add(Ball(10, 8).At({-64, 0, 52 + 2 * bob}), Matte(item.trim));
}

Model Hood(const Biped&, const Item& item) {
    return Model()
        .Add(Ellipsoid({44, 47, 47}).At({-12, 0, 6}), Matte(item.colour))
        .Add(Tube({{{-14, 0, 22}, 32}, {{-38, 0, 46}, 17}, {{-68, 0, 50}, 0}}), Matte(item.colour))
        .Add(Ring(39, 8 * item.size).Pitched(84).At({17, 0, 2}), Matte(item.trim));
}

Model NinjaMask(const Biped& biped, const Item& item) {
    return Model()
        .Add(Cap(43, 18), Matte(item.colour))
        .Add(Ellipsoid({46, 44, 24}).At({8, 0, -22}), Matte(item.colour))
        .Add(Ellipsoid({34, 42, 40}).At({-11, 0, 0}), Matte(item.colour))
        .Add(Ring(41, 7).At({0, 0, 22}), Matte(item.trim))
        .Add(Streamer(biped, {-40, 0, 22}, 105, 10, 0.2f), Matte(item.trim))
        .Add(Streamer(biped, {-40, 0, 22}, 85, 10, -0.25f), Matte(item.trim));
}

Model WizardHat(const Biped&, const Item& item) {
    return Model().Add(Model()
                           .Add(Lathe({{0, 0}, {68, -4}, {66, 3}, {36, 10}}), Matte(item.colour))
                           .Add(Tube({{{0, 0, 4}, 38}, {{-2, 0, 42}, 24}, {{-10, 0, 78}, 12}, {{-34, 0, 98}, 2}}, 10),
                                Matte(item.colour))
                           .Add(Taper(39, 34, 15).At({0, 0, 8}), Glowing(item.trim, 0.4f)),
                       Move({-6, 0, 26}) * Pitch(-14));
}

Model Helmet(const Biped&, const Item& item) {
    return Model()
        .Add(Cap(43, 16), Metal(item.colour))
        .Add(Ring(42, 6).At({0, 0, 19}), Metal(item.trim))
        .Add(Box({8, 10, 26}, 2).At({43, 0, 10}), Metal(item.trim))
        .Add(Cone(11, 32 * item.size, 6).At({0, 0, 41}), Metal(item.trim));
}

Model KettleHat(const Biped&, const Item& item) {
    return Model().Add(Model()
                           .Add(Cap(41, 14).Scaled({1, 1, 1.15f}), Metal(item.colour))
                           .Add(Lathe({{0, 16}, {60 * item.size, 12}, {40, 26}}), Metal(item.colour))
                           .Add(Ring(40, 5).At({0, 0, 28}), Matte(item.trim)),
                       Move({-3, 0, 3}) * Pitch(-12));
}

Model GreatHelm(const Biped&, const Item& item) {
    return Model()
        .Add(Lathe({{0, -42}, {52, -42}, {54, 0}, {47, 32}, {26, 48}, {0, 52}}, 10).At({5, 0, 0}), Metal(item.colour))
        .Add(Ring(50, 6).At({5, 0, 24}), Metal(item.trim))
        .Add(Box({10, 11, 66}, 2).At({57, 0, -8}), Metal(item.trim))
        .AddPair(Box({10, 24, 10}).Turned(25).At({50, 20, 6}), Glowing(Rgb(0xff5020), 1.4f));
}

Model Plume(const Biped& biped, const Item& item) {
    const float bob = 5 * Sin(720 * biped.phase);
    return Model().Add(Tube({{{8, 0, 0}, 8}, {{0, 0, 28}, 19}, {{-34, 0, 36 + bob}, 21}, {{-70, 0, 4 + 2 * bob}, 4}})
                           .Scaled(Vec3(1, 0.7f, 1) * item.size)
                           .At({0, 0, 44}),
                       Matte(item.colour));
}

Model Horns(const Biped&, const Item& item) {
    return Model().AddPair(Tube({{{0, 0, 0}, 15}, {{2, 30, 6}, 14}, {{10, 46, 32}, 9}, {{20, 38, 64}, 0}})
                               .Scaled(Vec3(item.size))
                               .At({2, 28, 24}),
                           Glossy(item.colour));
}

Model Antlers(const Biped&, const Item& item) {
    const Material horn = Glowing(item.colour, 0.25f);
    return Model()
        .AddPair(Tube({{{0, 22, 34}, 8}, {{-4, 52, 56}, 7.5f}, {{-8, 76, 88}, 6}, {{-4, 70, 124}, 2}}, 6), horn)
        .AddPair(Spike({-3, 46, 52}, {14, 34, 98}, 7), horn)
        .AddPair(Spike({-6, 64, 70}, {-10, 108, 84}, 7), horn)
        .Add(Skull(30), Move({14, 0, 36}) * Pitch(-10) * Scale({1.1f, 1.15f, 0.8f}));
}

Model Crown(const Biped&, const Item& item) {
    return Model()
        .Add(Taper(33, 37, 18).At({0, 0, 26}), Metal(item.colour))
        .Add(Ellipsoid({30, 30, 16}).At({0, 0, 42}), Matte(item.trim))
        .AddAround(6, Spike({31, 0, 40}, {42, 0, 40 + 36 * item.size}, 12, 4), Metal(item.colour))
        .Add(Ball(8, 6).At({37, 0, 35}), Glowing(item.trim));
}

// A fan of long spikes behind the head.
Model Headdress(const Biped&, const Item& item) {
    Model fan = Model().Add(Cap(42, 18), Metal(item.colour)).Add(Ball(11, 8).At({38, 0, 27}), Glowing(item.trim, 1.3f));
    for (int i = -3; i <= 3; ++i) {
        const float length = 118 - 10.f * std::abs(i);
        fan.Add(Blade({{0, 20}, {15, length * 0.62f}, {0, length}, {-15, length * 0.62f}}, 16)
                    .Turned(90)
                    .Rolled(24.f * i)
                    .Pitched(-16)
                    .At({-8, 0, 8}),
                i % 2 == 0 ? Metal(item.colour) : Glowing(item.trim, 0.6f));
    }
    return fan;
}

Model Goggles(const Biped&, const Item& item) {
    return Model()
        .Add(Cap(41, 20), Matte(item.colour))
        .AddPair(Rod({26, 15, 10}, {43, 19, 11}, 15, 10), Gold())
        .AddPair(Ellipsoid({5, 11, 11}, 8).At({43, 19, 11}), Glowing(item.trim));
}

Model Beard(const Biped&, const Item& item) {
    return Model().Add(Tube({{{24, 0, -24}, 27}, {{42, 0, -48}, 22}, {{50, 0, -48 - 44 * item.size}, 2}}),
                       Mottled(item.colour, 10, 0.15f));
}

constexpr Gear<Biped> kFaces[] = {
    {"orc", OnHead<OrcFace>}, {"goblin", OnHead<GoblinFace>}, {"human", OnHead<HumanFace>}};

constexpr Gear<Biped> kHeadgear[] = {
    {"topknot", OnHead<Topknot>}, {"fire-hair", OnHead<FireHair>},   {"pointed-cap", OnHead<PointedCap>},
    {"hood", OnHead<Hood>},       {"ninja-mask", OnHead<NinjaMask>}, {"wizard-hat", OnHead<WizardHat>},
    {"helmet", OnHead<Helmet>},   {"kettle-hat", OnHead<KettleHat>}, {"great-helm", OnHead<GreatHelm>},
    {"plume", OnHead<Plume>},     {"horns", OnHead<Horns>},          {"antlers", OnHead<Antlers>},
    {"crown", OnHead<Crown>},     {"headdress", OnHead<Headdress>},  {"goggles", OnHead<Goggles>},
    {"beard", OnHead<Beard>},
};

}  // namespace

std::span<const Gear<Biped>> BipedFaces() { return kFaces; }
std::span<const Gear<Biped>> Headgear() { return kHeadgear; }

}  // namespace Bake
