// The flying rig. It is centred on its body, and its mouth stays on the middle line, because the game aims by it.
#include "bake/models/characters/rigs.h"
#include "bake/models/props.h"

namespace Bake {
namespace {

// The joints of one pose, handed to every face and gear function. `head` and `tailTip` already
// include `trunk`, but the points of `spine` do not, so what is built on the spine must be added
// with `trunk`. The look is only referred to and must outlive this.
struct Dragon {
    const Look& look;
    float turn;  // Through the wing beat, in degrees.
    float jaws;  // 0 shut, 1 breathing fire.
    Transform trunk;
    Transform head;
    Transform tailTip;        // +z points on along the tail.
    std::vector<Knot> spine;  // From the head to the tail's tip.
};

// Built in the head's own space, with x forward and `snout` as the x where the muzzle ends. The
// item's size and colour affect the eyes alone; the size of the whole head comes from
// `dragon.head`.
Model Head(const Dragon& dragon, const Item& item, float snout) {
    const Material scales = Glossy(dragon.look.skin);
    // Built with its hinge at the origin, so that the pitch which opens it, from 5 degrees shut to
    // 41 wide open, turns it there before it is moved into place. The throat glows brighter as it
    // opens.
    const Model jaw =
        Model()
            .Add(Limb({0, 0, 0}, {snout - 8, 0, 0}, 19, 12).Scaled({1, 1.15f, 0.7f}), Matte(dragon.look.underside))
            .Add(Limb({6, 0, 8}, {snout - 14, 0, 6}, 12, 8), Glowing(Rgb(0xff8a20), 0.4f + dragon.jaws));
    return Model()
        .Add(Ellipsoid({38, 34, 31}), scales)
        .Add(Limb({16, 0, 0}, {snout, 0, -2}, 24, 17).Scaled({1, 1.15f, 0.8f}), scales)
        .AddPair(Ball(7, 6).At({snout + 3, 9, 10}), Matte(dragon.look.skin * 0.35f))
        .AddPair(Spike({snout - 4, 13, -8}, {snout - 2, 14, -30}, 6, 4), Bone())
        .AddPair(Ellipsoid(Vec3(11, 8, 9) * item.size, 8).At({20, 24, 13}), Glowing(item.colour, 1.3f))
        .AddPair(Ellipsoid(Vec3(3, 3, 6) * item.size, 6).At(Vec3(20, 24, 13) + Vec3(6, 5, 0) * item.size), Dark())
        .AddPair(Limb({32, 14, 22}, {4, 27, 28}, 6, 8), Matte(dragon.look.skin * 0.5f))
        .Add(jaw, Move({10, 0, -19}) * Pitch(5 + 36 * dragon.jaws));
}

void LongFace(Model& model, const Dragon& dragon, const Item& item) { model.Add(Head(dragon, item, 76), dragon.head); }
void SnubFace(Model& model, const Dragon& dragon, const Item& item) { model.Add(Head(dragon, item, 50), dragon.head); }

// `colour` is the membrane by the bones, `trim` by the trailing edge.
void Wings(Model& model, const Dragon& dragon, const Item& item) {
    // The hand follows the arm late, which is what makes a wing beat look supple.
    const Transform arm = Roll(8 + 44 * Cos(dragon.turn));
    // The arm turns about the shoulder, and the hand is then hung on the wrist it arrives at. The
    // hand's angles are not added to the arm's: the arm rolls between -36 and 52 degrees and the
    // hand between -56 and 52.
    const Vec3 wrist = Apply(arm, {48, 118, 0});
    const Transform hand = Move(wrist) * Pitch(-10 * Sin(dragon.turn)) * Roll(-2 + 54 * Cos(dragon.turn - 30));
    // Three finger tips that move with the hand, and a last corner that stays put beside the body.
    // Each panel spans two neighbours, so three panels need four points.
    const Vec3 tips[] = {
        Apply(hand, {-14, 178, 0}), Apply(hand, {-104, 128, -6}), Apply(hand, {-148, 44, -8}), {-112, -12, -10}};

    const Material bone = Glossy(dragon.look.skin * 0.8f);
    Model wing = Model()
                     .Add(Tube({{Vec3(0), 19}, {Apply(arm, {8, 60, 4}), 13}, {wrist, 12}}), bone)
                     .Add(Spike(wrist, wrist + Vec3(38, 4, 10), 9, 5), Bone());
    // The pattern holds copies of the wrist and colours, as it stays in the model after this
    // function returns. The membrane is plain `colour` up to 50 from the wrist, an even mix at 100
    // and plain `trim` from 150.
    const Material membrane = {
        .glow = 0.3f, .pattern = [wrist, colour = item.colour, trim = item.trim](Surface& surface) {
            surface.colour = glm::mix(colour, trim, glm::smoothstep(50.f, 150.f, glm::distance(surface.local, wrist)));
        }};
    for (int i = 0; i < 3; ++i) {
        wing.Add(Limb(wrist, tips[i], i == 0 ? 10 : 7, 3.5f), bone);
        // `u` runs along the trailing edge and `v` from the wrist out to it. Halfway between two
        // fingers the edge is drawn in to 0.8 of its distance and the skin bulges up by 7. Both
        // terms vanish at u = 0 and 1, so neighbouring panels meet along the bone.
        wing.Add(Patch(8, 3,
                       [&](float u, float v) {
                           const Vec3 edge = glm::mix(tips[i], tips[i + 1], u);
                           return glm::mix(wrist, edge, v * (1 - 0.2f * Sin(180 * u))) + kUp * (7 * v * Sin(180 * u));
                       }),
                 membrane);
    }
    // Closes the gap between the arm and the body, from shoulder to wrist to the fixed corner.
    wing.Add(Mesh{{Vec3(0), wrist, tips[3]}, {{0, 1, 2}}}, membrane);
    // Bulk moves the shoulder out and up with the body. The scale applies before the move, so
    // larger wings still grow from the same root.
    const Model placed =
        Model().Add(wing, Move({26, 30 * dragon.look.bulk, 26 * dragon.look.bulk}) * Scale(1.12f * dragon.look.wings));
    model.Add(placed, dragon.trunk).Add(placed, dragon.trunk * Scale({1, -1, 1}));
}

void SweptHorns(Model& model, const Dragon& dragon, const Item& item) {
    // Starts at the origin, so that scaling by the item's size leaves the root of the horn on the
    // skull.
    const Mesh horn = Tube({{Vec3(0), 11}, {{-30, 8, 20}, 10}, {{-62, 12, 28}, 6}, {{-88, 10, 48}, 0}}, 6);
    model.Add(Model().AddPair(horn.Scaled(Vec3(item.size)).At({-8, 17, 20}), Glossy(item.colour)), dragon.head);
}

void BullHorns(Model& model, const Dragon& dragon, const Item& item) {
    const Mesh horn = Tube({{Vec3(0), 14}, {{-16, 32, 12}, 13}, {{2, 54, 34}, 9}, {{40, 48, 52}, 0}}, 6);
    model.Add(Model().AddPair(horn.Scaled(Vec3(item.size)).At({-10, 20, 16}), Glossy(item.colour)), dragon.head);
}

void NoseHorn(Model& model, const Dragon& dragon, const Item& item) {
    // The size stretches the horn's length only; its root and its thickness stay as they are.
    model.Add(Model().Add(Spike({46, 0, 8}, Vec3(46, 0, 8) + Vec3(14, 0, 50) * item.size, 12, 6), Glossy(item.colour)),
              dragon.head);
}

void Frill(Model& model, const Dragon& dragon, const Item& item) {
    Model frill;
    // Seven blades fan out from -99 to 99 degrees. Odd ones take the trim, the negative ones
    // included, as their remainder is -1 and not 0.
    for (int i = -3; i <= 3; ++i) {
        frill.Add(Blade({{0, 10}, {19, 54}, {0, 88}, {-19, 54}}, 10).Turned(90).Pitched(-38).Rolled(33.f * i),
                  Glowing(i % 2 == 0 ? item.colour : item.trim, 0.3f));
    }
    model.Add(frill, dragon.head * Move({-10, 0, 0}) * Scale(item.size));
}

void Crest(Model& model, const Dragon& dragon, const Item& item) {
    // Skips the skull at index 0 and stops one knot early, as each step needs the next knot as
    // well. Every stretch gets a plate at its start and another in `trim` halfway along, which
    // leaves the tip free for tail gear.
    for (std::size_t i = 1; i + 1 < dragon.spine.size(); ++i) {
        for (float along : {0.f, 0.5f}) {
            const Knot &from = dragon.spine[i], &to = dragon.spine[i + 1];
            const float radius = glm::mix(from.radius, to.radius, along), height = (18 + 0.5f * radius) * item.size;
            // At 0.8 of the radius the root lies inside the body, so no gap shows under the plate.
            const Vec3 root = glm::mix(from.point, to.point, along) + kUp * radius * 0.8f;
            model.Add(Model().Add(Blade({{18, 0}, {-14, height}, {-18, 0}}, 16).At(root),
                                  Glowing(along > 0 ? item.trim : item.colour, 0.35f)),
                      dragon.trunk);
        }
    }
}

void TailSpade(Model& model, const Dragon& dragon, const Item& item) {
    model.Add(Model().Add(Blade({{0, -4}, {32, -12}, {0, 62}, {-32, -12}}, 16).Turned(90), Glowing(item.colour, 0.3f)),
              dragon.tailTip * Scale(item.size));
}

void TailClub(Model& model, const Dragon& dragon, const Item& item) {
    model.Add(
        Model().Add(Ball(24), Glossy(item.colour)).AddAround(6, Spike(Vec3(0), {50, 0, 12}, 15, 5), Glossy(item.trim)),
        dragon.tailTip * Scale(item.size));
}

void TailFlame(Model& model, const Dragon& dragon, const Item& item) {
    // The fire's phase is the fraction of the wing beat that has passed, so the flame goes through
    // one cycle with it.
    model.Add(Fire(24, 86, dragon.turn / 360), dragon.tailTip * Scale(item.size));
}

constexpr Gear<Dragon> kFaces[] = {{"long", LongFace}, {"snub", SnubFace}};
// The names that `face` and `wear` lines can use for a dragon. New gear needs a function of this
// form and a row here.
constexpr Gear<Dragon> kGear[] = {
    {"wings", Wings},          {"swept-horns", SweptHorns},
    {"bull-horns", BullHorns}, {"nose-horn", NoseHorn},
    {"frill", Frill},          {"crest", Crest},
    {"tail-spade", TailSpade}, {"tail-club", TailClub},
    {"tail-flame", TailFlame},
};

// `dangle` goes from 0 in level flight to 1 in the attack and lets the hind feet hang: at a bulk
// of 1 they move from x -92 to -62 and from z -66 to -80. The claws keep their size whatever the
// bulk.
Model Legs(const Look& look, float dangle) {
    const float bulk = look.bulk;
    const Material scales = Glossy(look.skin * 0.85f);
    const Vec3 hindFoot = Vec3(-92 + 30 * dangle, 40, -66 - 14 * dangle) * bulk, foreFoot = Vec3(66, 30, -62) * bulk;
    return Model()
        .AddPair(Limb(Vec3(-48, 30, -10) * bulk, Vec3(-36, 44, -46) * bulk, 27 * bulk, 15 * bulk), scales)
        .AddPair(Limb(Vec3(-36, 44, -46) * bulk, hindFoot, 13 * bulk, 12 * bulk), scales)
        .AddPair(Spike(hindFoot, hindFoot + Vec3(-8, 0, -30), 10, 5), Bone())
        .AddPair(
            Tube({{Vec3(42, 28, -16) * bulk, 16 * bulk}, {Vec3(34, 38, -48) * bulk, 11 * bulk}, {foreFoot, 10 * bulk}}),
            scales)
        .AddPair(Spike(foreFoot, foreFoot + Vec3(18, 0, -18), 9, 5), Bone());
}

}  // namespace

// Sets the trunk first, then the skull and spine in the trunk's space, and last the head and tail
// tip from those. Only then can the body, face and gear be added. The look must have a face, which
// ReadLooks ensures.
Figure PoseDragon(const Look& look, Action action, float beat) {
    const bool attacking = action == Action::Attack;
    const float turn = 360 * beat / kBeats, bulk = look.bulk, neck = look.neck;
    // It hovers to attack: tail down, head thrust at the ground.
    const float upright = attacking ? 24 : 4;
    // Draws back to -1 at beat 2 and lunges to 1 at beat 5. The jaws follow, from 0.3 open to
    // fully open.
    const float thrust = attacking ? Curve({0, -0.5f, -1, -0.4f, 0.8f, 1, 0.8f, 0.4f}, beat) : 0;
    Dragon dragon = {.look = look,
                     .turn = turn,
                     .jaws = attacking ? 0.65f + 0.35f * thrust : 0.05f,
                     .trunk = Move(kUp * (-12 * Cos(turn - 30))) * Pitch(3 * Sin(turn) - upright)};

    // A thrust of 1 carries the skull forward and down: with a neck of 1, x goes from 138 to 174
    // over the lunge. y stays 0 to keep the mouth on the middle line.
    const Vec3 skull =
        Vec3(78 + (78 + 18 * thrust) * neck, 0, ((attacking ? 12 : 56) - 20 * thrust) * neck + 6 * Cos(turn));
    // Adding `upright` cancels the tilt of the trunk, so the angle after it is how far the head
    // looks down. The scale comes last and enlarges the head without moving it.
    dragon.head = dragon.trunk * Move(skull) * Pitch(upright + (attacking ? 14 + 8 * thrust : 4)) * Scale(look.head);
    dragon.spine = {{skull, 21 * bulk},
                    {{70 + 30 * neck, 0, 14 + 14 * neck}, 26 * bulk},
                    {{40, 0, 2}, 47 * bulk},
                    {{-34, 0, -2}, 44 * bulk * look.belly}};
    // Each knot trails the one before by 55 degrees and swings wider, so a wave runs down the
    // tail. The radius falls from 26.5 to 7 at a bulk of 1; a sixth knot would make it negative.
    for (int i = 1; i <= 4; ++i) {
        const float wave = turn - 55.f * i;
        dragon.spine.push_back(
            {{-40 - 62.f * i, 7.f * i * Sin(wave), 5.f * i * Cos(wave) - 6}, (33 - 6.5f * i) * bulk});
    }
    const Vec3 tip = dragon.spine.back().point;
    // Aims at a point one more segment beyond the tip, so that +z carries on in the direction of
    // the last segment.
    dragon.tailTip = dragon.trunk * Aim(tip, 2.f * tip - dragon.spine[dragon.spine.size() - 2].point);

    // One point serves both faces: 62 lies between the ends of the snub snout, 50, and the long
    // one, 76.
    Figure figure = {.weapon = Apply(dragon.head, {62, 0, -16})};
    figure.model.Add(Legs(look, attacking ? 1 : 0).Add(Tube(dragon.spine, 12), Hide(look)), dragon.trunk);
    look.face->name.OneOf(kFaces).add(figure.model, dragon, *look.face);
    for (const Item& item : look.gear) item.name.OneOf(kGear).add(figure.model, dragon, item);
    return figure;
}

}  // namespace Bake
