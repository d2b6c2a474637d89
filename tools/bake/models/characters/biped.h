// The posed skeleton of an orc, a goblin or a man, and the tables of what can be put on it.
#pragma once

#include "bake/models/characters/biped_motion.h"
#include "bake/models/characters/rigs.h"

namespace Bake {

struct Biped {
    // Shoulder, elbow and hand; or hip, knee and ankle.
    struct Bones {
        Vec3 root, joint, end;
    };

    const Look& look;
    BipedPose pose;
    float phase;      // Through the action, 0 to 1: for what flutters and flickers.
    float trail;      // 0 to 1: how far loose cloth streams out behind.
    Transform torso;  // From the hips; the shoulders are at z = 72, the neck at z = 90.
    Transform head;   // From the middle of a skull of radius 40.
    Bones arms[2];    // Right, then left.
    Bones legs[2];
    float girth;  // Scales the thickness of the limbs.

    // The torso's skin between two heights, `padding` thicker: for anything that fits tightly.
    Mesh TorsoShell(float bottom, float top, float padding) const;
};

// What a hand holds: built from the grip along +z, with its edge or face towards +x.
struct Held {
    Model model;
    Vec3 muzzle = Vec3(0);
    Vec3 secondGrip = {0, 0, -30};
};

struct Weapon {
    std::string_view name;
    Style style;
    Held (*build)(const Item& item, float charge, float phase);
};

std::span<const Gear<Biped>> BipedFaces();
std::span<const Gear<Biped>> Headgear();
std::span<const Gear<Biped>> Clothes();
std::span<const Weapon> Weapons();

}  // namespace Bake
