// The jointed bodies that looks dress up, each posed at its ordinary size, and the animator's tools that they share.
#pragma once

#include <span>

#include "bake/models/characters/look.h"
#include "bake/models/figure.h"

namespace Bake {

struct PosedBeast {
    Figure figure;
    Transform saddle;
};

// A rider sits on the origin instead of standing on it.
Figure PoseBiped(const Look& look, Action action, float beat, bool riding);
PosedBeast PoseBeast(const Look& look, Action action, float beat);
Figure PoseDragon(const Look& look, Action action, float beat);
Figure PoseSplash(const Look& look, float beat);

// One value for each beat, looping, and blended between beats.
float Curve(const float (&values)[kBeats], float beat);

// The knee or elbow of a limb that is `length` long when straight, and bends towards `bend`.
Vec3 Joint(Vec3 root, Vec3 end, float length, Vec3 bend);

// Where a foot is, relative to its place at rest: planted while it moves back, lifted while it swings forward.
Vec3 Stride(float degrees, float reach, float lift);

// Coloured `back` above and `underside` below.
Material Hide(const Look& look);

// A row of a rig's table of faces or gear. `Body` tells where the rig's joints are.
template <class Body>
struct Gear {
    std::string_view name;
    void (*add)(Model& model, const Body& body, const Item& item);
};

}  // namespace Bake
