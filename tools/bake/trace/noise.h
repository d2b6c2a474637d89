// Randomness that is the same on every bake.
#pragma once

#include "bake/trace/space.h"

namespace Bake {

// In [0, 1), unrelated for neighbouring arguments.
float Hash(int x, int y = 0, int z = 0);

// In [-1, 1], with features about one unit wide.
float Noise(Vec3 point);
// Noise with finer and finer detail laid over it.
float Fractal(Vec3 point, int octaves = 3);

class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    float Between(float low, float high) { return low + (high - low) * Hash(seed_, rolls_++, 77); }
    bool Chance(float probability) { return Between(0, 1) < probability; }

private:
    int seed_;
    int rolls_ = 0;
};

}  // namespace Bake
