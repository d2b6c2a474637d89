// The keyframes that effects of different families have in common.
#pragma once

#include "particles/pool/keyframes.h"

namespace ParticleEngine {

// A flame that cools to mauve smoke.
inline constexpr Keyframe<Colour> kSoftFireColour[] = {
    {0, {255, 187, 98, 200}},       {0.2f, {255, 128, 16, 180}}, {0.335f, {255, 80, 16, 150}},
    {0.625f, {150, 131, 141, 128}}, {1, {0, 0, 0, 0}},
};

// A denser, redder flame that cools to grey.
inline constexpr Keyframe<Colour> kHotFireColour[] = {
    {0, {255, 187, 98, 255}},       {0.2f, {255, 90, 16, 200}}, {0.335f, {255, 60, 16, 180}},
    {0.625f, {100, 100, 100, 128}}, {1, {0, 0, 0, 0}},
};

inline constexpr Keyframe<HalfSize> kSparkSize[] = {{0, 5}, {0.2f, 11}, {1, 3}};

inline constexpr Keyframe<Frame> kPuffImage[] = {{0, Frame::Puff}, {0.6f, Frame::Puff}, {1, Frame::Own}};

}  // namespace ParticleEngine
