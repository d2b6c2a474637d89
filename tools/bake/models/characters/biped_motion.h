// How bipeds walk, fight and fall. Directions are the whole figure's: x forward, z up, y out to that limb's side.
#pragma once

#include "bake/models/figure.h"

namespace Bake {

// A weapon's way of being carried and used.
enum class Style { Swing, Twin, Smash, Thrust, Bow, Crossbow, Cast, Carry };

struct ArmPose {
    Vec3 reach = {0.15f, 0.3f, -0.8f};  // From the shoulder to the hand, in arm lengths.
    float pitch = 0;                    // Of what it holds: 0 points up, 90 forward.
    float splay = 0;                    // And how far that leans outwards.
};

struct BipedPose {
    Vec3 hips = Vec3(0);  // This and the feet are offsets in leg lengths.
    Vec3 rightFoot = Vec3(0), leftFoot = Vec3(0);
    float lean = 0, twist = 0, sway = 0, nod = 0;
    ArmPose right, left;
    float support = 0;  // 1 when the left hand is on the weapon too.
    float charge = 0;   // How far the bow is drawn, or the spell has grown.
    float topple = 0;   // 90 lies on its back.
};

BipedPose BipedPoseAt(Style style, Action action, float beat, float hurry);

}  // namespace Bake
