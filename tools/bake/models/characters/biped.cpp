#include "bake/models/characters/biped.h"

#include "bake/models/props.h"

namespace Bake {
namespace {

constexpr float kLegLength = 76, kArmLength = 78, kAnkleHeight = 13;
constexpr Vec3 kSides[] = {{1, -1, 1}, {1, 1, 1}};

// {radius, height} from the seat to the neck.
constexpr Vec2 kTorsoProfile[] = {{0, -20}, {30, -14}, {39, 2},  {41, 22}, {47, 44},
                                  {52, 64}, {46, 80},  {26, 92}, {0, 96}};

float TorsoRadius(float z) {
    std::size_t i = 1;
    while (i + 1 < std::size(kTorsoProfile) && kTorsoProfile[i].y < z) ++i;
    const Vec2 low = kTorsoProfile[i - 1], high = kTorsoProfile[i];
    return glm::mix(low.x, high.x, (z - low.y) / (high.y - low.y));
}

Biped BuildSkeleton(const Look& look, const BipedPose& pose, Action action, float beat, bool riding) {
    const float leg = kLegLength * look.legs, arm = kArmLength * look.arms;
    const Vec3 hips = riding ? kUp * 14.f : pose.hips * leg + kUp * (leg + kAnkleHeight);
    Biped biped = {.look = look,
                   .pose = pose,
                   .phase = beat / kBeats,
                   .trail = action == Action::Walk     ? 0.5f + 0.5f * look.hurry
                            : action == Action::Attack ? 0.3f
                                                       : 0,
                   .girth = look.bulk * (0.5f + 0.5f * look.arms)};
    const Transform spine = Move(hips) * Pitch(pose.lean) * Turn(pose.twist) * Roll(pose.sway);
    biped.torso = spine * Scale({look.bulk, look.bulk, 1});
    // Chins are held a little high, because the camera looks down on them.
    biped.head = Move(Apply(spine, {10 * look.bulk, 0, 82 * look.neck + 32 * look.head})) * Turn(pose.twist * 0.25f) *
                 Pitch(pose.lean + pose.nod - 8) * Scale(look.head);

    for (int side = 0; side < 2; ++side) {
        const Vec3 mirror = kSides[side];
        biped.arms[side].root = Apply(biped.torso, Vec3(0, 52, 70) * mirror);
        biped.arms[side].end = biped.arms[side].root + (side == 0 ? pose.right : pose.left).reach * mirror * arm;

        const Vec3 hip = hips + Vec3(0, 22 * look.bulk, -4) * mirror;
        const Vec3 step = (side == 0 ? pose.rightFoot : pose.leftFoot) * leg;
        const Vec3 ankle = (riding ? Vec3(22, 62, -38) : Vec3(0, 27 * look.bulk, kAnkleHeight) + step) * mirror;
        biped.legs[side] = {hip, Joint(hip, ankle, leg * 1.04f, Vec3(1, 0.3f, 0.2f) * mirror), ankle};
    }
    return biped;
}

// Puts an item in a hand, and returns the transform of its grip.
Transform Grip(const Biped& biped, int side, const Item& item) {
    const ArmPose& arm = side == 0 ? biped.pose.right : biped.pose.left;
    return Move(biped.arms[side].end) * Scale(kSides[1 - side]) * Pitch(arm.pitch) * Roll(arm.splay) * Scale(item.size);
}

void AddBody(Model& model, const Biped& biped) {
    const Material skin = {.colour = biped.look.skin, .gloss = 0.15f};
    const float girth = biped.girth, legGirth = biped.look.bulk;
    model.Add(Model()
                  .Add(biped.TorsoShell(-20, 96, 0), skin)
                  .AddPair(Ellipsoid({14, 19, 17}, 10).Turned(14).At({25, 17, 60}), skin),
              biped.torso);
    for (const auto& [shoulder, elbow, hand] : biped.arms) {
        model.Add(Limb(shoulder, elbow, 20 * girth, 14 * girth), skin)
            .Add(Limb(elbow, hand, 14 * girth, 13 * girth), skin)
            .Add(Ball(17 * girth, 10).At(hand), skin);
    }
    for (const auto& [hip, knee, ankle] : biped.legs) {
        model.Add(Limb(hip, knee, 19 * legGirth, 15 * legGirth), skin)
            .Add(Limb(knee, ankle, 15 * legGirth, 12 * legGirth), skin)
            .Add(Ellipsoid({25 * legGirth, 16 * legGirth, 12}, 10).At(ankle + Vec3(10, 0, -2)), skin);
    }
}

void AddGear(Model& model, const Biped& biped) {
    std::vector<Gear<Biped>> wardrobe(Headgear().begin(), Headgear().end());
    wardrobe.insert(wardrobe.end(), Clothes().begin(), Clothes().end());
    biped.look.face->name.OneOf(BipedFaces()).add(model, biped, *biped.look.face);
    for (const Item& item : biped.look.gear) item.name.OneOf(wardrobe).add(model, biped, item);
}

}  // namespace

Mesh Biped::TorsoShell(float bottom, float top, float padding) const {
    constexpr int kBands = 10;
    std::vector<Vec2> profile = {{0, bottom}};
    for (int i = 0; i <= kBands; ++i) {
        const float z = glm::mix(bottom, top, static_cast<float>(i) / kBands);
        const float paunch = glm::mix(look.belly, 1.f, glm::smoothstep(0.f, 50.f, std::abs(z - 20)));
        profile.emplace_back(std::max(1.f, TorsoRadius(z) * paunch + padding), z);
    }
    profile.emplace_back(0, top);
    return Lathe(profile).Scaled({0.82f, 1, 1});
}

Figure PoseBiped(const Look& look, Action action, float beat, bool riding) {
    const Weapon& weapon = look.weapon->name.OneOf(Weapons());
    const bool twoBlades = look.offhand && look.offhand->name.Text() == look.weapon->name.Text();
    const Style style = twoBlades ? Style::Twin : weapon.style;
    // A rider goes down with his mount, still in the saddle.
    const BipedPose pose = riding && action == Action::Die ? BipedPoseAt(style, Action::Attack, 0, 0)
                                                           : BipedPoseAt(style, action, beat, look.hurry);
    Biped biped = BuildSkeleton(look, pose, action, beat, riding);

    const Held held = weapon.build(*look.weapon, pose.charge, biped.phase);
    const Transform grip = weapon.style == Style::Carry
                               ? Move((biped.arms[0].end + biped.arms[1].end) / 2.f) * Scale(look.weapon->size)
                               : Grip(biped, 0, *look.weapon);
    biped.arms[1].end = glm::mix(biped.arms[1].end, Apply(grip, held.secondGrip), pose.support);
    for (int side = 0; side < 2; ++side) {
        Biped::Bones& arm = biped.arms[side];
        arm.joint = Joint(arm.root, arm.end, kArmLength * look.arms, Vec3(-0.6f, 0.7f, -0.4f) * kSides[side]);
    }

    Figure figure = {.weapon = Apply(grip, held.muzzle), .body = Apply(biped.torso, {0, 0, 45})};
    AddBody(figure.model, biped);
    AddGear(figure.model, biped);
    figure.model.Add(held.model, grip);
    if (look.offhand) {
        figure.model.Add(look.offhand->name.OneOf(Weapons()).build(*look.offhand, 0, biped.phase).model,
                         Grip(biped, 1, *look.offhand));
    }
    if (riding) return figure;

    // The feet shoot forward as it falls, so that the corpse lies where the monster stood.
    const float fallen = pose.topple / 90;
    figure.shade = Vec2(72 * look.bulk + 60 * fallen, 72 * look.bulk);
    return figure.Transformed(Move({105 * fallen, 0, 32 * look.bulk * Sin(pose.topple)}) * Turn(20 * fallen * fallen) *
                              Pitch(-pose.topple));
}

}  // namespace Bake
