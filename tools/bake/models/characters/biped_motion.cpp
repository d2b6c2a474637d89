/*
 * Turns a style, an action and a beat into the pose of a biped. The style picks a set of moves: a
 * rest pose, the keys of its attack and how much its arms swing. Walking is computed from sines on
 * top of the rest pose, while attacks and deaths are lists of keys that one player blends between.
 * Nothing is kept from one call to the next, so the beats of a cycle can be asked for in any
 * order.
 */
#include "bake/models/characters/biped_motion.h"

#include "bake/models/characters/rigs.h"

namespace Bake {
namespace {

struct Key {
    float beat;
    BipedPose pose;
};

// A pose that names no field leaves it at the default of BipedPose, not at the value from `rest`.
// A key must therefore repeat what should stay as it was, such as `support` or the left arm.
struct Moves {
    BipedPose rest;
    std::vector<Key> attack;  // From rest and back to it.
    float armSwing = 0.25f;   // Of the weapon arm, when walking.
};

ArmPose Mix(const ArmPose& a, const ArmPose& b, float t) {
    return {glm::mix(a.reach, b.reach, t), glm::mix(a.pitch, b.pitch, t), glm::mix(a.splay, b.splay, t)};
}

// Fields are blended by hand through member pointers. One that is added to BipedPose must join a
// list here too, or it drops to its default in whatever passes through Play.
BipedPose Mix(const BipedPose& a, const BipedPose& b, float t) {
    BipedPose pose = {.right = Mix(a.right, b.right, t), .left = Mix(a.left, b.left, t)};
    for (auto field : {&BipedPose::hips, &BipedPose::rightFoot, &BipedPose::leftFoot}) {
        pose.*field = glm::mix(a.*field, b.*field, t);
    }
    for (auto field : {&BipedPose::lean, &BipedPose::twist, &BipedPose::sway, &BipedPose::nod, &BipedPose::support,
                       &BipedPose::charge, &BipedPose::topple}) {
        pose.*field = glm::mix(a.*field, b.*field, t);
    }
    return pose;
}

// Finds the first key at or after `beat` and blends towards it from the key before, with `rest`
// standing in as a key at beat 0. For Swing at beat 2.5, that is halfway from key 2 to key 3, so
// the lean is -12. Key beats must start above 0 and rise strictly, or the division is by zero.
BipedPose Play(const BipedPose& rest, const std::vector<Key>& keys, float beat) {
    Key previous = {0, rest};
    for (const Key& key : keys) {
        if (beat <= key.beat) return Mix(previous.pose, key.pose, (beat - previous.beat) / (key.beat - previous.beat));
        previous = key;
    }
    // Past the last key the pose returns to rest, reaching it at kBeats, where the cycle can start
    // again. With no keys at all this blends rest with rest.
    return Mix(previous.pose, rest, (beat - previous.beat) / (kBeats - previous.beat));
}

// Arm poses that several styles share. A negative pitch tips the weapon back over the shoulder,
// and one above 90 points it below the horizontal, so from kRaised to kStruck it sweeps through
// 153 degrees.
constexpr ArmPose kGuard = {{0.55f, 0.2f, -0.5f}, 15, 15};
constexpr ArmPose kRaised = {{-0.15f, 0.4f, 0.85f}, -55, 15};
constexpr ArmPose kOverhead = {{0.6f, 0.2f, 0.7f}, 25, 5};
constexpr ArmPose kStruck = {{0.95f, -0.15f, -0.25f}, 98, -8};
constexpr ArmPose kPulledBack = {{-0.2f, 0.55f, -0.5f}, 20, 30};
constexpr Vec3 kCoil = {-0.18f, 0, 0}, kLunge = {0.3f, 0, -0.2f};

// Winds up until beat 3, strikes between 4 and 5, and follows through at 6. The hips go back and
// the twist turns away first, so that both reverse into the blow.
Moves Swing() {
    return {{.right = {{0.7f, 0.45f, -0.35f}, 30, 20}, .left = kGuard},
            {{2, {.hips = kCoil, .lean = -8, .twist = -25, .right = kRaised, .left = kGuard}},
             {3, {.hips = kCoil, .lean = -16, .twist = -35, .right = {{-0.35f, 0.3f, 0.85f}, -80, 10}, .left = kGuard}},
             {4, {.lean = 8, .right = kOverhead, .left = kGuard}},
             {5, {.hips = kLunge, .lean = 28, .twist = 30, .nod = -15, .right = kStruck, .left = kPulledBack}},
             {6,
              {.hips = kLunge,
               .lean = 24,
               .twist = 34,
               .nod = -12,
               .right = {{0.75f, -0.2f, -0.5f}, 108, -15},
               .left = kPulledBack}}}};
}

// Two blows in one cycle: the right hand lands at beat 3 and the left at 6, with the twist
// mirrored from 35 to -35. Each arm winds up while the other finishes.
Moves Twin() {
    constexpr ArmPose kReady = {{0.35f, 0.6f, -0.45f}, 35, 38};
    return {{.right = kReady, .left = kReady},
            {{1, {.hips = kCoil, .lean = -8, .twist = -30, .right = kRaised, .left = kReady}},
             {2, {.lean = 8, .right = kOverhead, .left = kPulledBack}},
             {3, {.hips = kLunge, .lean = 26, .twist = 35, .nod = -15, .right = kStruck, .left = kPulledBack}},
             {4, {.lean = -6, .twist = 30, .right = kReady, .left = kRaised}},
             {5, {.lean = 8, .right = kPulledBack, .left = kOverhead}},
             {6, {.hips = kLunge, .lean = 26, .twist = -35, .nod = -15, .right = kPulledBack, .left = kStruck}}},
            0.4f};
}

// The rest pose holds the weapon in one hand. `support` blends from 0 to 1 over the first two
// beats, so the left hand is halfway into its grip at beat 1, and it lets go again after beat 6.
Moves Smash() {
    constexpr Vec3 kCrouch = {0.3f, 0, -0.32f};
    return {{.right = {{0.7f, 0.45f, -0.35f}, 20, 16}},
            {{2, {.hips = kCoil, .lean = -10, .right = {{0.35f, -0.2f, 0.85f}, -40, 5}, .support = 1}},
             {3, {.hips = kCoil, .lean = -22, .nod = 10, .right = {{-0.1f, -0.35f, 1.1f}, -80, 0}, .support = 1}},
             {4, {.hips = {0.1f, 0, 0.1f}, .lean = 6, .right = {{0.7f, -0.45f, 0.7f}, 20, 0}, .support = 1}},
             {5, {.hips = kCrouch, .lean = 36, .nod = -22, .right = {{0.85f, -0.55f, -0.4f}, 98, 0}, .support = 1}},
             {6, {.hips = kCrouch, .lean = 30, .nod = -18, .right = {{0.8f, -0.55f, -0.42f}, 94, 0}, .support = 1}}},
            0.12f};
}

// The pitch stays near 90 from beat 2 to 6, so the point leads while the hand travels. Between
// beats 4 and 5 the hand goes from 0.7 behind the shoulder to 1 in front.
Moves Thrust() {
    return {{.right = {{0.35f, 0.55f, -0.4f}, 30, 12}, .left = kGuard},
            {{2, {.hips = kCoil, .lean = -8, .twist = -30, .right = {{-0.4f, 0.35f, -0.1f}, 80, -4}, .left = kGuard}},
             {4, {.hips = kCoil, .lean = -14, .twist = -42, .right = {{-0.7f, 0.35f, 0.1f}, 92, -6}, .left = kGuard}},
             {5,
              {.hips = kLunge,
               .lean = 26,
               .twist = 35,
               .nod = -15,
               .right = {{1, 0, -0.15f}, 98, -6},
               .left = kPulledBack}},
             {6,
              {.hips = kLunge,
               .lean = 20,
               .twist = 25,
               .nod = -10,
               .right = {{0.8f, 0.1f, -0.25f}, 94, -5},
               .left = kPulledBack}}},
            0.1f};
}

// The draw is full at beat 4 and gone at 5. As charge is blended like the rest, it is still 0.5 at
// beat 4.5.
Moves Bow() {
    constexpr ArmPose kAimed = {{0.95f, -0.1f, 0.15f}, -8, 12};
    return {{.right = {{0.95f, 0.35f, -0.2f}, 12, 16}},
            {{1, {.twist = 15, .right = {{0.8f, 0.1f, -0.2f}, 10, 14}, .left = {{-0.2f, 0.1f, 0.6f}}}},
             {2, {.twist = 35, .right = kAimed, .support = 1, .charge = 0.25f}},
             {4, {.hips = kCoil, .lean = -10, .twist = 55, .right = kAimed, .support = 1, .charge = 1}},
             {5, {.lean = -4, .twist = 55, .right = {{1, -0.1f, 0.2f}, 6, 12}, .left = {{-0.6f, 0.4f, 0.35f}}}},
             {6, {.twist = 40, .right = {{0.9f, 0, 0}, 12, 14}, .left = {{-0.5f, 0.5f, -0.1f}}}}}};
}

// Loaded at rest, so it also walks loaded. The shot falls between beats 4 and 5, and charge stays
// 0 until 7, after which the blend back to rest loads it again.
Moves Crossbow() {
    constexpr ArmPose kAimed = {{0.7f, -0.4f, 0.05f}, 86, 0};
    return {{.right = {{0.65f, 0.05f, -0.55f}, 40, 10}, .support = 1, .charge = 1},
            {{2, {.twist = 10, .right = kAimed, .support = 1, .charge = 1}},
             {4, {.hips = {0, 0, -0.18f}, .lean = 10, .twist = 10, .right = kAimed, .support = 1, .charge = 1}},
             {5, {.hips = kCoil, .lean = -16, .right = {{0.45f, -0.4f, 0.2f}, 62, 0}, .support = 1}},
             {7, {.lean = 10, .nod = 15, .right = {{0.6f, -0.2f, -0.55f}, 95, 0}, .support = 1}}},
            0.05f};
}

Moves Cast() {
    constexpr ArmPose kHigh = {{0.3f, 0.45f, 0.75f}, -14, 6}, kConjuring = {{0.3f, 0.75f, 0.55f}};
    constexpr ArmPose kPointing = {{0.95f, 0.05f, 0.05f}, 52, 0};
    return {{.right = {{0.78f, 0.5f, -0.2f}, 10, 8}},
            {{2, {.lean = -8, .nod = -10, .right = kHigh, .left = kConjuring, .charge = 0.5f}},
             {3, {.hips = kCoil, .lean = -16, .nod = -14, .right = kHigh, .left = kConjuring, .charge = 0.85f}},
             {4, {.lean = 8, .twist = 12, .right = {{0.8f, 0.2f, 0.45f}, 24, 2}, .left = kConjuring, .charge = 1}},
             {5, {.hips = kLunge, .lean = 20, .twist = 28, .nod = -12, .right = kPointing, .left = kPulledBack}},
             {6,
              {.hips = kLunge,
               .lean = 14,
               .twist = 20,
               .nod = -8,
               .right = {{0.9f, 0.15f, -0.1f}, 42, 2},
               .left = kPulledBack}}},
            0.18f};
}

// With no attack keys and no arm swing, both hands stay aloft whether it walks or attacks.
Moves Carry() {
    constexpr ArmPose kAloft = {{-0.15f, 0.25f, 1.45f}};
    return {{.right = kAloft, .left = kAloft}, {}, 0};
}

Moves MovesOf(Style style) {
    // Indexed by the value of Style, so the order must match the enum's.
    constexpr Moves (*kByStyle[])() = {Swing, Twin, Smash, Thrust, Bow, Crossbow, Cast, Carry};
    return kByStyle[static_cast<int>(style)]();
}

// The feet run half a cycle apart, and each arm swings against the foot on its own side.
BipedPose Walk(const Moves& moves, float beat, float hurry) {
    const float turn = 360 * beat / kBeats;
    const float reach = 0.62f + 0.25f * hurry, lift = 0.4f + 0.25f * hurry;
    BipedPose pose = moves.rest;
    pose.rightFoot = Stride(turn, reach, lift);
    pose.leftFoot = Stride(turn + 180, reach, lift);
    // The hips bob twice in a cycle, once for each step. With `hurry` 0 they range from -0.13 to
    // 0.01 leg lengths.
    pose.hips.z = -0.06f - (0.07f + 0.04f * hurry) * Cos(2 * turn - 30);
    pose.lean = 5 + 18 * hurry;
    // Takes back most of the lean, so that a sprinter still looks ahead: at `hurry` 1 the body
    // leans 23 degrees and the head gives back 16.
    pose.nod = -pose.lean * 0.7f + 3 * Sin(2 * turn);
    pose.twist = -11 * Cos(turn);
    pose.sway = 5 * Sin(turn);
    pose.right.reach.x -= moves.armSwing * Cos(turn);
    pose.right.pitch -= 35 * moves.armSwing * Cos(turn);
    // The left arm swings by a fixed amount, except for a style whose arm swing is 0, as its left
    // hand is busy too.
    if (moves.armSwing > 0) pose.left.reach.x += 0.4f * Cos(turn);
    return pose;
}

BipedPose Die(const Moves& moves, float beat) {
    constexpr ArmPose kFlung = {{0.5f, 0.7f, 0.55f}, 10, 40}, kLimp = {{-0.2f, 0.9f, 0.3f}, -4, 50};
    constexpr Vec3 kKick = {0.7f, 0.15f, 0.35f}, kSprawl = {-0.15f, 0.3f, 0};
    const BipedPose still = {.rightFoot = kSprawl,
                             .leftFoot = kSprawl,
                             .right = kLimp,
                             .left = {{-0.25f, 0.85f, -0.35f}, 0, 110},
                             .topple = 88};
    // The topple overshoots to 92, bounces to 82 and settles at 88. The same pose at beats 7 and
    // kBeats keeps the body still, and keeps Play from ever blending back to rest.
    return Play(
        moves.rest,
        {{1, {.hips = kCoil, .lean = -20, .nod = -22, .right = kFlung, .left = kFlung, .topple = 6}},
         {3, {.rightFoot = kKick, .lean = -12, .twist = 15, .nod = -10, .right = kFlung, .left = kFlung, .topple = 45}},
         {5, {.rightFoot = kKick, .leftFoot = kKick, .nod = 10, .right = kFlung, .left = kFlung, .topple = 92}},
         {6, {.rightFoot = kKick * 0.6f, .leftFoot = kSprawl, .nod = 14, .right = kLimp, .left = kLimp, .topple = 82}},
         {7, still},
         {kBeats, still}},
        // The blow has already landed when the first picture shows.
        std::max(beat, 0.5f));
}

}  // namespace

// Whatever is neither a walk nor a death plays the attack.
BipedPose BipedPoseAt(Style style, Action action, float beat, float hurry) {
    const Moves moves = MovesOf(style);
    if (action == Action::Walk) return Walk(moves, beat, hurry);
    if (action == Action::Die) return Die(moves, beat);
    BipedPose pose = Play(moves.rest, moves.attack, beat);
    // A fixed stance, right foot back and left foot forward, under a slightly lowered body. The
    // hips keep the offset from their keys, but the feet are overwritten, so feet set in an attack
    // key have no effect.
    pose.hips.z -= 0.06f;
    pose.rightFoot = {-0.25f, 0.15f, 0};
    pose.leftFoot = {0.35f, 0.15f, 0};
    return pose;
}

}  // namespace Bake
