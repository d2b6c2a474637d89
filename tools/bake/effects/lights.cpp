// Pictures of light. Effects are blended, never added, so a glow is a bright colour whose alpha falls away.
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include "bake/effects/brush.h"

namespace Bake::Effects {
namespace {

const glm::vec3 kWhite(1);

// Folds the plane onto one mirrored half of an arm that points along +x.
glm::vec2 OntoArm(glm::vec2 p, int arms, float turn = 0) {
    const float sector = glm::two_pi<float>() / static_cast<float>(arms);
    const float angle = glm::abs(glm::mod(glm::atan(p.y, p.x) + turn + sector / 2, sector) - sector / 2);
    return glm::length(p) * glm::vec2(glm::cos(angle), glm::sin(angle));
}

// A ray along +x that narrows and dims to nothing at `length`.
float Spike(glm::vec2 p, float length, float width) {
    const float left = glm::max(1 - p.x / length, 0.f);
    return Bell(p.y, 0.008f + width * left * left) * glm::min(2.2f * left, 1.f);
}

float Screen(float a, float b) { return a + b - a * b; }

}  // namespace

// Several overlap over a tower, so each is faint but for its heart.
Brush Glow() {
    return [](glm::vec2 p) {
        const float r = glm::length(p);
        const float wisps = 1 + 0.35f * glm::simplex(glm::normalize(p) * 1.7f + r * 0.8f) * glm::min(3 * r, 1.f);
        const float heart = Bell(r, 0.12f);
        const float alpha = Screen(0.6f * heart, 0.2f * Bell(r, 0.42f) * wisps) * FadeOut(0.6f, 0.97f, r);
        const glm::vec3 halo = glm::mix(glm::vec3(0.2f, 0.5f, 1), glm::vec3(0.5f, 0.88f, 1), Bell(r, 0.35f));
        return glm::vec4(glm::mix(halo, kWhite, heart), alpha);
    };
}

// Fine enough that a heap of them stays lacy, and that a small one, tinted orange, passes for a spark.
Brush Flake() {
    return [](glm::vec2 p) {
        const glm::vec2 arm = OntoArm(p, 6);
        const float r = glm::length(p);
        float distance = DistanceToSegment(arm, {0, 0}, {0.62f, 0});
        distance = glm::min(distance, DistanceToSegment(arm, {0.36f, 0}, {0.47f, 0.14f}));
        const float crystal = FadeOut(0.018f, 0.062f - 0.025f * r, distance);
        const float haze = Screen(0.5f * Bell(r, 0.2f), 0.12f * Bell(r, 0.5f));
        return glm::vec4(glm::vec3(0.85f + 0.15f * crystal), Screen(crystal, haze) * FadeOut(0.7f, 0.97f, r));
    };
}

Brush Star() {
    return [](glm::vec2 p) {
        const float r = glm::length(p);
        const float rays = Screen(Spike(OntoArm(p, 4), 0.74f, 0.085f),
                                  0.8f * Spike(OntoArm(p, 4, glm::quarter_pi<float>()), 0.36f, 0.05f));
        const float heart = Screen(FadeOut(0.06f, 0.19f, r), 0.13f * Bell(r, 0.3f));
        return glm::vec4(kWhite, Screen(rays, heart) * FadeOut(0.8f, 0.98f, r));
    };
}

// Dozens cross the menu at once. The game fades the left end.
Brush SunRay() {
    return [](glm::vec2 p) {
        const float across = p.y / (0.85f - 0.15f * p.x);
        const float streaks = 0.7f + 0.3f * glm::simplex(glm::vec2(across * 2.6f, 3.3f));
        const float ends = FadeOut(0.3f, 0.98f, p.x) * FadeOut(0.5f, 0.99f, -p.x);
        return glm::vec4(kWhite, 0.95f * Bell(across, 0.5f) * FadeOut(0.6f, 0.97f, glm::abs(across)) * streaks * ends);
    };
}

// The same all along, so that the segments of a bolt join without seams.
Brush Lightning() {
    return [](glm::vec2 p) {
        const float across = glm::abs(p.y);
        const float core = FadeOut(0.2f, 0.4f, across);
        const glm::vec3 halo = glm::mix(glm::vec3(0.25f, 0.4f, 1), glm::vec3(0.4f, 0.85f, 1), Bell(across, 0.5f));
        return glm::vec4(glm::mix(halo, kWhite, core), Screen(core, FadeOut(0.35f, 0.97f, across)));
    };
}

}  // namespace Bake::Effects
