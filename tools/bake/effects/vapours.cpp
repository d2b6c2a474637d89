// Puffs and clouds are real volumes: heaps of round lobes that shade each other, seen from the front.
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>
#include <random>
#include <vector>

#include "bake/effects/brush.h"

namespace Bake::Effects {
namespace {

struct Vapour {
    unsigned seed;
    int resolution;
    int lobes;
    glm::vec3 spread;  // how far the lobes lie from the middle
    float lobeRadius;
    float softness;    // the depth over which a lobe thickens
    float turbulence;  // how much noise tears the lobes
    float thickness;   // extinction per unit of depth
    float opacity;
    glm::vec3 shadow;  // the colour where no light reaches
};

struct Lobe {
    glm::vec3 centre;
    float radius;
};

constexpr int kSlices = 40;
constexpr int kBudsPerLobe = 7;

// Each lobe carries smaller buds, which gives the cauliflower outline.
std::vector<Lobe> HeapLobes(const Vapour& vapour) {
    std::mt19937 random(vapour.seed);
    const auto unit = [&] { return static_cast<float>(random() % 4096) / 4096; };
    const auto direction = [&] {
        const float z = 2 * unit() - 1;
        const float angle = glm::two_pi<float>() * unit();
        return glm::vec3(glm::sqrt(1 - z * z) * glm::vec2(glm::cos(angle), glm::sin(angle)), z);
    };

    std::vector<Lobe> lobes = {{glm::vec3(0), vapour.lobeRadius * 1.5f}};
    for (int i = 0; i < vapour.lobes; ++i) {
        // Evenly spaced bearings keep the heap balanced while it spins.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.6f * unit()) / vapour.lobes;
        const float reach = i % 3 == 2 ? 0.5f : 0.85f + 0.15f * unit();
        const float depth = i % 3 == 2 ? -1 : 2 * unit() - 1;
        const Lobe lobe{vapour.spread * glm::vec3(reach * glm::cos(angle), reach * glm::sin(angle), depth),
                        vapour.lobeRadius * (0.8f + 0.35f * unit())};
        lobes.push_back(lobe);
        for (int bud = 0; bud < kBudsPerLobe; ++bud) {
            const glm::vec3 centre = lobe.centre + direction() * lobe.radius * 0.68f;
            lobes.push_back({centre, lobe.radius * (0.42f + 0.2f * unit())});
        }
    }
    return lobes;
}

float Density(const Vapour& vapour, const std::vector<Lobe>& lobes, glm::vec3 p) {
    float inside = -1;
    for (const Lobe& lobe : lobes) inside = glm::max(inside, lobe.radius - glm::distance(p, lobe.centre));
    if (inside < -vapour.softness - 2 * vapour.turbulence) return 0;

    const glm::vec3 q = p + static_cast<float>(vapour.seed);
    const float noise = glm::simplex(q * 2.6f) + 0.55f * glm::simplex(q * 5.9f) + 0.3f * glm::simplex(q * 12.7f);
    return glm::smoothstep(-0.4f * vapour.softness, vapour.softness, inside + vapour.turbulence * noise);
}

// Sweeps the volume from front to back. The light comes from above the viewer, so its sheet slides down as it goes.
Brush Render(const Vapour& vapour) {
    const std::vector<Lobe> lobes = HeapLobes(vapour);
    const int size = vapour.resolution;
    const float sliceDepth = 2.f / kSlices;
    const int lightSlide = size / 48;

    std::vector<float> light(size * size, 1);
    std::vector<glm::vec4> seen(size * size, glm::vec4(0));  // premultiplied
    for (int slice = 0; slice < kSlices; ++slice) {
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const int at = y * size + x;
                const glm::vec2 place = (glm::vec2(x, y) + 0.5f) * (2.f / size) - 1.f;
                const float density = Density(vapour, lobes, {place, (slice + 0.5f) * sliceDepth - 1});
                const float cover = 1 - glm::exp(-density * vapour.thickness * sliceDepth);
                const float lit = y >= lightSlide ? light[at - lightSlide * size] : 1;
                seen[at] += (1 - seen[at].a) * cover * glm::vec4(glm::mix(vapour.shadow, glm::vec3(1.16f), lit), 1);
                light[at] = lit * (1 - 0.8f * cover);
            }
        }
    }
    return [=](glm::vec2 p) {
        const glm::ivec2 texel = glm::clamp(glm::ivec2((p + 1.f) * (size / 2.f)), 0, size - 1);
        const glm::vec4 sum = seen[texel.y * size + texel.x];
        const glm::vec3 colour = sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(1);
        return glm::vec4(colour, sum.a * vapour.opacity * FadeOut(0.62f, 0.98f, glm::length(p)));
    };
}

}  // namespace

// Dozens of puffs pile up in every effect. Deep shadows keep the pile from turning into a flat blot, and a
// modest opacity lets the battle show through.
Brush Puff() {
    return Render({.seed = 11,
                   .resolution = 128,
                   .lobes = 10,
                   .spread = {0.41f, 0.41f, 0.36f},
                   .lobeRadius = 0.235f,
                   .softness = 0.085f,
                   .turbulence = 0.024f,
                   .thickness = 5.6f,
                   .opacity = 0.78f,
                   .shadow = glm::vec3(0.4f)});
}

Brush RaggedPuff() {
    return Render({.seed = 29,
                   .resolution = 128,
                   .lobes = 7,
                   .spread = {0.47f, 0.43f, 0.3f},
                   .lobeRadius = 0.18f,
                   .softness = 0.09f,
                   .turbulence = 0.065f,
                   .thickness = 6,
                   .opacity = 0.85f,
                   .shadow = glm::vec3(0.42f)});
}

// Clouds pass over the battle, so they stay thin enough to play through.
Brush Cloud() {
    return Render({.seed = 5,
                   .resolution = 256,
                   .lobes = 11,
                   .spread = {0.6f, 0.38f, 0.2f},
                   .lobeRadius = 0.24f,
                   .softness = 0.17f,
                   .turbulence = 0.05f,
                   .thickness = 3.6f,
                   .opacity = 0.62f,
                   .shadow = {0.76f, 0.8f, 0.9f}});
}

}  // namespace Bake::Effects
