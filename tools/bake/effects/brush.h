// A brush is a particle picture as a function of place. Every effect picture is one.
#pragma once

#include <functional>
#include <glm/glm.hpp>

namespace Bake::Effects {

// Takes a point of the square from (-1, -1) to (1, 1), y down, and answers colour and straight alpha from 0 to 1.
// The square is the quad on screen, so a picture keeps its shape whatever the shape of its frame.
using Brush = std::function<glm::vec4(glm::vec2)>;

inline float Bell(float distance, float width) { return glm::exp(-distance * distance / (width * width)); }

// 1 up to `inner`, easing to 0 at `outer`.
inline float FadeOut(float inner, float outer, float distance) { return 1 - glm::smoothstep(inner, outer, distance); }

inline float DistanceToSegment(glm::vec2 p, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    return glm::distance(p, from + along * glm::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.f, 1.f));
}

// Smoke, dust, flame and cloud: white, so that the game can tint them.
Brush Puff();
Brush RaggedPuff();
Brush Cloud();

// Light.
Brush Glow();
Brush Flake();
Brush Star();
Brush SunRay();
Brush Lightning();

// Things, in their own colours.
Brush Arrow();
Brush Stone();
Brush Splinter(int variant);
Brush BloodDrop(int variant);

}  // namespace Bake::Effects
