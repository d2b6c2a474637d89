// Pictures of things. They are only a few pixels large on screen, so each has strong colours and a dark edge.
#include <glm/gtc/noise.hpp>
#include <vector>

#include "bake/effects/brush.h"

namespace Bake::Effects {
namespace {

const glm::vec4 kClear(0);
const glm::vec3 kEdge(0.16f, 0.1f, 0.07f);
// Points to the light, which is above, to the left and in front of the picture: y grows downwards
// and z towards the viewer.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, -0.6f, 0.65f));

using Outline = std::vector<glm::vec2>;

// Negative inside.
float SignedDistance(const Outline& outline, glm::vec2 p) {
    float distance = 2;
    bool inside = false;
    // Starting from the last point includes the edge that closes the outline. The list must not be
    // empty.
    glm::vec2 a = outline.back();
    for (const glm::vec2 b : outline) {
        distance = glm::min(distance, DistanceToSegment(p, a, b));
        // Even-odd rule: an edge crossed on the way from p towards +x flips the answer. The same
        // strict comparison on both ends skips level edges, which would divide by zero. For the
        // arrow's head and p = (0, 0.6), only the edge from (0, 0.82) to (0.15, 0.43) counts,
        // crossed at x = 0.085, so p is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < glm::mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
        a = b;
    }
    return inside ? -distance : distance;
}

}  // namespace

// The tip is at the bottom.
Brush Arrow() {
    const Outline head = {{0, 0.82f}, {0.15f, 0.43f}, {0, 0.5f}, {-0.15f, 0.43f}};
    const Outline shaft = {{-0.036f, -0.74f}, {0.036f, -0.74f}, {0.036f, 0.52f}, {-0.036f, 0.52f}};
    const Outline vanes = {{0, -0.26f}, {0.15f, -0.46f}, {0.15f, -0.8f},
                           {0, -0.66f}, {-0.15f, -0.8f}, {-0.15f, -0.46f}};
    return [=](glm::vec2 p) {
        const float shade = p.x < 0 ? 1 : 0.78f;
        const float toHead = SignedDistance(head, p);
        const float toShaft = SignedDistance(shaft, p);
        const float toVanes = SignedDistance(vanes, p);
        // The order of the tests decides what lies on top: the head over the shaft, which reaches
        // into its notch, and the shaft over the vanes.
        if (toHead < 0) return glm::vec4(glm::vec3(0.93f, 0.96f, 1) * shade, 1);
        if (toShaft < 0) return glm::vec4(glm::vec3(0.96f, 0.76f, 0.45f) * shade, 1);
        if (toVanes < 0) {
            const bool band = p.y + glm::abs(p.x) > -0.46f;
            return glm::vec4((band ? glm::vec3(1, 0.97f, 0.9f) : glm::vec3(0.92f, 0.22f, 0.16f)) * shade, 1);
        }
        return glm::min(toHead, glm::min(toShaft, toVanes)) < 0.035f ? glm::vec4(kEdge, 0.85f) : kClear;
    };
}

// A ball cut by planes, spread evenly on a spiral and nudged by noise.
Brush Stone() {
    constexpr int kFacets = 26;
    constexpr float kGoldenAngle = 2.399963f;
    std::vector<glm::vec4> planes;
    for (int i = 0; i < kFacets; ++i) {
        const float index = static_cast<float>(i);
        // Equal steps in z cover the sphere evenly, from 0.96 for the first plane to -0.96 for the
        // last. The even count keeps z off 0, by which the brush would divide; with 25 planes the
        // thirteenth would land on it.
        const float z = 1 - (2 * index + 1) / kFacets;
        const float angle = kGoldenAngle * index + 0.3f * glm::simplex(glm::vec2(index, 0.3f));
        const float ring = glm::sqrt(1 - z * z);
        planes.emplace_back(ring * glm::cos(angle), ring * glm::sin(angle), z,
                            0.54f + 0.06f * glm::simplex(glm::vec2(index, 7.7f)));
    }
    return [=](glm::vec2 p) {
        float front = 1;
        float back = -1;
        glm::vec3 normal(0, 0, 1);
        for (const glm::vec4 plane : planes) {
            // The depth at which the line of sight through p meets the plane. Planes facing the
            // viewer lower the front and the others raise the back; where the two pass each other,
            // the line misses the stone.
            const float z = (plane.w - glm::dot(glm::vec2(plane), p)) / plane.z;
            if (plane.z < 0) {
                back = glm::max(back, z);
            } else if (z < front) {
                front = z;
                normal = plane;
            }
        }
        if (front <= back) return kClear;
        const float grain = 1 + 0.05f * glm::simplex(p * 5.f) + 0.04f * glm::simplex(p * 15.f);
        const glm::vec3 rock = glm::mix(glm::vec3(0.43f, 0.4f, 0.42f), glm::vec3(0.95f, 0.9f, 0.8f),
                                        glm::max(glm::dot(normal, kLight), 0.f));
        return glm::vec4(glm::mix(kEdge, rock * grain, glm::smoothstep(0.f, 0.3f, front - back)), 1);
    };
}

// Drawn about three times as tall as wide. One side is bark, the other freshly split wood.
Brush Splinter(int variant) {
    const Outline outlines[] = {
        {{-0.1f, -0.92f},
         {0.35f, -0.45f},
         {0.62f, -0.7f},
         {0.6f, 0.45f},
         {0.1f, 0.92f},
         {-0.15f, 0.5f},
         {-0.6f, 0.7f},
         {-0.55f, -0.3f}},
        {{0.3f, -0.94f}, {0.7f, 0.1f}, {0.45f, 0.8f}, {0.05f, 0.55f}, {-0.4f, 0.92f}, {-0.6f, 0}},
        {{-0.6f, -0.85f}, {-0.1f, -0.55f}, {0.15f, -0.9f}, {0.65f, -0.5f}, {0.4f, 0.4f}, {-0.1f, 0.94f}, {-0.5f, 0.2f}},
    };
    // Variants run from 0 to 2. Only the chosen outline is copied into the brush.
    return [outline = outlines[variant], variant](glm::vec2 p) {
        const float distance = SignedDistance(outline, p);
        if (distance > 0) return kClear;
        const float grain = glm::simplex(glm::vec2(p.x * 4, p.y * 0.5f) + static_cast<float>(variant) * 3.1f);
        const glm::vec3 wood = glm::mix(glm::vec3(0.95f, 0.77f, 0.48f), glm::vec3(0.52f, 0.32f, 0.16f),
                                        glm::smoothstep(0.f, 0.3f, p.x + 0.15f * grain));
        return glm::vec4(glm::mix(wood * (1 + 0.1f * grain), kEdge, 0.6f * FadeOut(0.04f, 0.12f, -distance)), 1);
    };
}

Brush BloodDrop(int variant) {
    return [variant](glm::vec2 p) {
        const float wobble = glm::simplex(glm::normalize(p) * 0.8f + static_cast<float>(variant) * 4.3f);
        const glm::vec2 onDrop = p / (0.72f + 0.16f * wobble);
        // The square of the height of a unit ball over this point, so it is 0 at the rim. The
        // noise depends on the bearing alone, which gives the drop an uneven rim without dents in
        // its face.
        const float height = 1 - glm::dot(onDrop, onDrop);
        if (height <= 0) return kClear;
        const float lit = glm::max(glm::dot(glm::vec3(onDrop, glm::sqrt(height)), kLight), 0.f);
        const glm::vec3 red = glm::mix(glm::vec3(0.42f, 0.02f, 0.04f), glm::vec3(0.8f, 0.07f, 0.07f), lit);
        return glm::vec4(red + 0.4f * glm::pow(lit, 30.f), 1);
    };
}

}  // namespace Bake::Effects
