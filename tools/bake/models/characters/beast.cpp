// The four-legged rig: wolves and boars, on their own or under a rider.
#include "bake/models/characters/rigs.h"
#include "bake/models/props.h"

namespace Bake {
namespace {

// One moment's pose, handed to every face and piece of gear. It only refers to the Look, which
// must outlive it.
struct Beast {
    const Look& look;
    float phase;
    float jaws;       // 0 shut, 1 wide open.
    Transform trunk;  // From the hips; the chest is at kChest.
    Transform head;
};

constexpr Vec3 kChest = {105, 0, 8};

void WolfFace(Model& model, const Beast& beast, const Item& item) {
    const Material fur = Hide(beast.look), muzzle = Matte(beast.look.underside);
    // Modelled from its hinge, so that the pitch below swings it open, from 8 degrees when shut to
    // 42 at full gape.
    const Model jaw = Model()
                          .Add(Limb({0, 0, 0}, {54, 0, -2}, 16, 9), muzzle)
                          .Add(Limb({6, 0, 8}, {48, 0, 4}, 11, 6), Matte(Rgb(0xd03848)));
    model.Add(Model()
                  .Add(Ellipsoid({40, 38, 35}), fur)
                  .Add(Limb({20, 0, -4}, {72, 0, -6}, 22, 14), muzzle)
                  .Add(Ball(10, 8).At({83, 0, 0}), Dark())
                  .AddPair(Spike({64, 10, -12}, {66, 11, -36}, 6, 5), Bone())
                  .AddPair(Spike({-8, 20, 20}, {-18, 34, 76}, 18, 4), Matte(beast.look.skin * 0.6f))
                  .AddPair(Spike({0, 22, -8}, {-28, 60, -18}, 20, 5), muzzle)
                  .AddPair(Ellipsoid({9, 9, 6.5f}, 8).At({29, 19, 16}), Glowing(item.colour, 1.3f))
                  .AddPair(Ellipsoid({3, 3, 4.5f}, 6).At({36, 21, 17}), Dark())
                  .AddPair(Limb({36, 8, 20}, {22, 27, 26}, 5, 5), Matte(beast.look.skin * 0.4f))
                  .Add(jaw, Move({16, 0, -22}) * Pitch(8 + 34 * beast.jaws)),
              beast.head);
}

// A boar has no moving jaw: where a wolf would open its mouth, it tosses its whole head up by as
// much as 20 degrees, tusks and all.
void BoarFace(Model& model, const Beast& beast, const Item& item) {
    model.Add(
        Model()
            .Add(Limb({0, 0, 0}, {52, 0, -18}, 44, 24), Hide(beast.look))
            .Add(Rod({62, 0, -20}, {80, 0, -23}, 21, 10), Matte(item.trim))
            .AddPair(Ball(6, 6).At({79, 8, -21}), Dark())
            .AddPair(Tube({{{46, 18, -28}, 10}, {{66, 40, -20}, 9}, {{82, 46, 6}, 6}, {{80, 40, 32}, 0}}, 6), Bone())
            .AddPair(Spike({-6, 26, 24}, {-14, 54, 62}, 17, 4), Matte(beast.look.skin * 0.6f))
            .AddPair(Ball(7, 6).At({30, 25, 14}), Glowing(item.colour, 1.3f)),
        beast.head * Pitch(-20 * beast.jaws));
}

void Mane(Model& model, const Beast& beast, const Item& item) {
    Model tufts;
    for (int row = 0; row < 4; ++row) {
        for (int i = -2; i <= 2; ++i) {
            // Tufts shorten towards the back and sides: 56 at the front middle, 24 at the rear
            // corners, before `size`.
            const float length = (56 - 8.f * row - 4.f * std::abs(i)) * item.size;
            const Vec3 root = {-24.f * row, 0, (42 - 3.f * row) * beast.look.bulk};
            // Each tuft is rolled about the spine before it moves to the chest, fanning a row from
            // -72 to 72 degrees. Odd rows are turned by 14 more to fill the gaps.
            tufts.Add(Spike(root, root + Vec3(-0.75f, 0, 0.8f) * length, 19, 5)
                          .Rolled(36.f * i + (row % 2) * 14)
                          .At(kChest + Vec3(24, 0, 0)),
                      Matte((row + i) % 2 == 0 ? item.colour : item.trim));
        }
    }
    model.Add(tufts, beast.trunk);
}

void BushyTail(Model& model, const Beast& beast, const Item& item) {
    // One full wag per cycle, so the last beat runs on into the first.
    const float wag = Sin(360 * beast.phase);
    const Vec3 tip = {-132, 18 * wag, 44 + 22 * wag};
    model.Add(Model()
                  .Add(Tube({{{-28, 0, 14}, 10}, {{-64, 4 * wag, 22}, 19}, {tip * 0.8f, 19}}), Matte(item.colour))
                  .Add(Spike(tip * 0.78f, tip * 1.12f, 19), Matte(item.trim)),
              beast.trunk);
}

void Flames(Model& model, const Beast& beast, const Item& item) {
    // The head's fire runs 0.4 of a cycle ahead, so the two do not flicker together.
    model.Add(Fire(26, 110 * item.size, beast.phase), beast.trunk * Move({-32, 0, 16}) * Pitch(-58))
        .Add(Fire(30, 72 * item.size, beast.phase + 0.4f), beast.head * Move({-22, 0, 16}) * Pitch(-35));
}

void Saddle(Model& model, const Beast& beast, const Item& item) {
    const float radius = 55 * beast.look.bulk;
    // u runs along the back from x = 2 to 86 and v wraps 110 degrees down each flank. The blanket
    // widens by 8 towards the front, as the body does.
    const Mesh blanket = Patch(2, 10, [=](float u, float v) {
        return Vec3(2 + 84 * u, (radius - 6 + 8 * u) * Sin(220 * v - 110),
                    3 + (radius - 6 + 8 * u) * Cos(220 * v - 110));
    });
    model.Add(Model().Add(blanket, {.colour = item.colour,
                                    .pattern =
                                        [trim = item.trim](Surface& surface) {
                                            // The border is the last 11 at either end, below x =
                                            // 13 and above 75, and the lower edges. It is measured
                                            // in the blanket's own space, so it stays put as the
                                            // beast moves.
                                            if (std::abs(surface.local.x - 44) > 31 || surface.local.z < -4)
                                                surface.colour = trim;
                                        }}),
              beast.trunk);
}

void Breeches(Model& model, const Beast& beast, const Item& item) {
    model.Add(Model().Add(Ellipsoid(Vec3(46, 47, 44) * beast.look.bulk).Roughened(4, 12), Matte(item.colour)),
              beast.trunk);
}

constexpr Gear<Beast> kFaces[] = {{"wolf", WolfFace}, {"boar", BoarFace}};
constexpr Gear<Beast> kGear[] = {
    {"mane", Mane}, {"bushy-tail", BushyTail}, {"flames", Flames}, {"saddle", Saddle}, {"breeches", Breeches},
};

// Root and paw are in the figure's space, not the trunk's, so a paw keeps its place on the ground
// while the trunk moves above it. The knee is worked out from the two; kneeForward is -1 to bend
// it back and 1 to bend it forward.
void AddLeg(Model& model, const Look& look, Vec3 root, Vec3 paw, float length, float girth, float kneeForward) {
    const Material fur = Matte(look.skin), sock = Matte(look.skin * 0.55f);
    const Vec3 knee = Joint(root, paw, length, {kneeForward, 0, -0.2f});
    model.Add(Limb(root, knee, 27 * girth, 15 * girth), fur)
        .Add(Limb(knee, paw, 15 * girth, 11 * girth), fur)
        .Add(Ellipsoid(Vec3(21, 16, 12) * girth, 8).At(paw + Vec3(6, 0, 0)), sock);
    for (float y : {-9.f, 0.f, 9.f}) {
        model.Add(Spike(paw + Vec3(16, y, 2) * girth, paw + Vec3(36, 1.5f * y, -6) * girth, 5 * girth, 4), Bone());
    }
}

}  // namespace

PosedBeast PoseBeast(const Look& look, Action action, float beat) {
    const float turn = 360 * beat / kBeats, leg = 88 * look.legs;
    const bool walking = action == Action::Walk, attacking = action == Action::Attack;
    // The curves hold one value for each of the eight beats. The beast rears highest on beat 3,
    // then drops as the lunge carries it forward.
    const float rise = attacking ? Curve({0.55f, 0.8f, 1, 1.05f, 0.85f, 0.35f, 0.25f, 0.4f}, beat) : 0;
    const float lunge = attacking ? Curve({0, -8, -16, -18, 6, 36, 30, 12}, beat) : 0;
    // It starts below zero so that the fall has already begun on beat 0, and is complete by beat
    // 6.
    const float fallen = action == Action::Die ? glm::smoothstep(-0.7f, 6.f, beat) : 0;
    // A dying beast rears by up to 28 degrees halfway through its fall and is level again at the
    // end, so it lies flat.
    const float pitch = walking ? 8 * Sin(turn + 20) - 4 : -look.rear * rise - 28 * Sin(180 * fallen);

    Beast beast = {.look = look,
                   .phase = beat / kBeats,
                   .jaws = attacking ? Curve({0.3f, 0.6f, 0.9f, 1, 1, 0.1f, 0, 0.2f}, beat) : 0.35f + 0.4f * fallen};
    beast.trunk = Move({lunge - 62, 0, leg + 10 + (walking ? 9 * Cos(turn + 60) : 0)}) * Pitch(pitch);
    // The head takes its position from the trunk but only a fifth of its pitch, so it keeps
    // looking ahead while the body rears. The scale comes last, to act about the head's own
    // origin.
    beast.head = Move(Apply(beast.trunk, kChest + Vec3(42 + 20 * look.neck, 0, 24 * look.neck))) * Pitch(pitch * 0.2f) *
                 Scale(look.head);

    Figure figure = {.weapon = Apply(beast.head, {70, 0, -10}), .body = Apply(beast.trunk, kChest * 0.6f)};
    const float bulk = look.bulk;
    figure.shade = {140, 72 * bulk};
    figure.model.Add(Model().Add(Limb(Vec3(0), kChest, 38 * bulk * look.belly, 52 * bulk), Hide(look)), beast.trunk);
    for (float side : {-1.f, 1.f}) {
        // A gallop: the fore pair and the hind pair are half a cycle apart, and one side leads a little.
        Vec3 fore = {48 + lunge, 36 * side * bulk, 12}, hind = {-68, 34 * side * bulk, 12};
        const Vec3 shoulder = Apply(beast.trunk, kChest + Vec3(0, 36 * side * bulk, -8));
        if (walking) {
            fore += Stride(turn + 25 * side, 0.62f * leg, 0.45f * leg);
            hind += Stride(turn + 180 + 25 * side, 0.58f * leg, 0.4f * leg);
        } else if (attacking) {
            // One paw runs a beat ahead of the other, so they do not strike as one.
            const float swipe = Curve({-20, 20, 50, 60, 10, -45, -55, -40}, beat + (side > 0 ? 1 : 0));
            const Vec3 clawing = shoulder + Vec3(Cos(swipe), 0.35f * side, Sin(swipe)) * leg * 0.9f;
            // A beast that rears by 10 degrees or less keeps its fore paws down, and one that
            // rears by 45 or more claws fully; between them the paw is blended.
            fore = glm::mix(fore, clawing, glm::smoothstep(10.f, 45.f, look.rear));
        }
        AddLeg(figure.model, look, shoulder, fore, leg * 1.1f, bulk * look.arms, -1);
        AddLeg(figure.model, look, Apply(beast.trunk, {0, 28 * side * bulk, -6}), hind, leg * 1.12f, bulk, 1);
    }
    // Every look must have a face, as the pointer is followed without a check. Faces and gear are
    // found by name in the tables above, so a new piece needs an entry there.
    look.face->name.OneOf(kFaces).add(figure.model, beast, *look.face);
    for (const Item& item : look.gear) item.name.OneOf(kGear).add(figure.model, beast, item);

    // Rolling about the ground line would throw the body leg + 10 to one side. The sideways move
    // cancels that, and the lift leaves it resting at about half its thickness. With `fallen` at 0
    // this does nothing.
    const Transform fall = Move({0, -(leg + 10) * fallen, 44 * bulk * fallen}) * Roll(-88 * fallen);
    // The second value is a seat near the middle of the saddle. It includes the fall, so whatever
    // is placed there goes down with the beast.
    return {figure.Transformed(fall), fall * beast.trunk * Move({42, 0, 46 * bulk})};
}

}  // namespace Bake
