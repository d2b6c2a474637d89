/*
 * Traces a scene into a film of colour, coverage, depth and tag, or into a film of the shadow it
 * casts on the ground. Both renderers hand Develop a function that it calls for each pixel on many
 * threads, and both average several samples per pixel drawn from SampleAt. Shade gathers the light
 * for one hit, Expose compresses it, and Render averages the results and converts them to sRGB.
 * The pixel functions must not write to shared state.
 */
#include "bake/trace/render.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>

#include "bake/pipeline/parallel.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

// Rays leave a surface from this far above it, or they would hit it again.
constexpr float kLift = 0.6f;

// Three points of the unit square. Over the samples of a pixel each covers the square evenly.
struct Sample {
    Vec2 pixel, sun, sky;
};

Sample SampleAt(int x, int y, int index, int count) {
    // With 4 samples the strata are 0.125, 0.375, 0.625 and 0.875; the other coordinate steps by
    // the golden ratio, which spreads well for any count.
    const float i = static_cast<float>(index), stratum = (i + 0.5f) / count;
    // Every pixel has the same pattern, so that edges are clean; the light's is shifted, so that shadows do not band.
    const Vec2 shift = {Hash(x, y, 1), Hash(x, y, 2)};
    return {.pixel = {stratum, glm::fract(0.5f + i * 0.618034f)},
            .sun = glm::fract(shift + i * Vec2(0.754878f, 0.569840f)),
            .sky = glm::fract(shift + i * Vec2(0.414214f, 0.732051f))};
}

Vec3 OnSphere(Vec2 square) {
    // Equal slices of height cover equal areas of a sphere, so an even square gives an even
    // sphere.
    const float z = 1 - 2 * square.x;
    return Around(360 * square.y, std::sqrt(1 - z * z), z);
}

// A small spread gives a narrow cone around the axis, and one near 1 the cosine distribution.
// Staying just under 1 matters: a sphere point opposite the axis would otherwise leave a zero
// vector to normalise.
Vec3 Scatter(Vec3 axis, float spread, Vec2 square) { return glm::normalize(axis + spread * OnSphere(square)); }

// With the cosine distribution of matte reflection.
Vec3 Diffuse(Vec3 normal, Vec2 square) { return Scatter(normal, 0.999f, square); }

Colour SkyLight(const Lighting& lighting, Vec3 direction) {
    return glm::mix(lighting.ground, lighting.sky, 0.5f + 0.5f * direction.z);
}

Colour LampLight(const Lighting& lighting, const Surface& surface) {
    Colour light(0);
    for (const Lamp& lamp : lighting.lamps) {
        const Vec3 offset = lamp.position - surface.position;
        const float distance = glm::length(offset), fade = 1 - distance / lamp.reach;
        // Drops lamps out of reach, and avoids dividing by a zero distance below.
        if (fade <= 0 || distance == 0) continue;
        // Halfway to the reach, fade is 0.5 and the lamp gives a quarter of its light. The 0.3
        // wraps light a little past the edge; lamps cast no shadows.
        light += lamp.colour * fade * fade * std::max(0.f, 0.3f + 0.7f * glm::dot(surface.normal, offset) / distance);
    }
    return light;
}

// Metal shows a bright sky over a dark horizon, which is what makes it read as metal.
Colour MetalLight(const Lighting& lighting, Vec3 reflected) {
    // This glare takes no account of the sun's shadow; Shade merely halves the metal light where
    // the sky is blocked.
    const float glare = std::max(0.f, glm::dot(reflected, lighting.towardsSun));
    return SkyLight(lighting, reflected) * (0.9f + 1.5f * glm::smoothstep(-0.3f, 0.5f, reflected.z)) +
           lighting.sun * glare * glare;
}

Colour Shade(const Scene& scene, const Lighting& lighting, const Ray& ray, Hit hit, const Sample& sample,
             bool mayReflect) {
    const Material& material = *hit.material;
    Surface& surface = hit.surface;
    // Runs before anything reads the surface, as it may change the normal, colour, gloss and glow.
    if (material.pattern) material.pattern(surface);
    // Full glow ignores all light, so the shadow rays are saved.
    if (surface.glow >= 1) return surface.colour * surface.glow;
    // Stored back as well, because LampLight reads the normal from the surface.
    const Vec3 normal = surface.normal = glm::normalize(surface.normal);
    // Lifts along the flat face, since a smoothed or tilted normal could lean into the mesh.
    const Vec3 above = surface.position + hit.faceNormal * kLift;
    const Vec3 reflected = glm::reflect(ray.direction, normal);

    const float facingSun = glm::dot(normal, lighting.towardsSun);
    // Faces turned from the sun skip the ray. Scattering it over the sun's size softens shadow
    // edges once samples are averaged.
    const bool sunlit =
        facingSun > 0 && !scene.IsBlocked({above, Scatter(lighting.towardsSun, lighting.sunSize, sample.sun)});
    // One short probe per sample: if 4 of 16 are blocked, the average keeps three quarters of the
    // open sky's light.
    const bool open = !scene.IsBlocked({above, Diffuse(hit.faceNormal, sample.sky), lighting.occlusionReach});

    // A crevice is lit by its own walls, so it deepens in colour instead of going grey.
    Colour light = open ? SkyLight(lighting, normal) : lighting.ground * (0.2f + surface.colour);
    // The fill shines from the viewer, strongest on surfaces seen head-on.
    light += lighting.fill * std::max(0.f, -glm::dot(normal, ray.direction)) + LampLight(lighting, surface);
    if (sunlit) light += lighting.sun * facingSun;
    if (material.metal > 0)
        light = glm::mix(light, MetalLight(lighting, reflected) * (open ? 1.f : 0.5f), material.metal);

    // Glow pulls the light towards plain white: at 0.5, half the shading remains.
    Colour colour = surface.colour * glm::mix(light, Colour(1), surface.glow);
    // The nested call passes false, so two facing mirrors cannot recurse without end.
    if (material.mirror > 0 && mayReflect) {
        const Ray bounce = {above, reflected};
        const std::optional<Hit> seen = scene.Trace(bounce);
        colour = glm::mix(colour, seen ? Shade(scene, lighting, bounce, *seen, sample, false) : lighting.sky * 1.8f,
                          material.mirror);
    }
    if (sunlit && surface.gloss > 0) {
        // Measures how nearly the normal bisects the directions to sun and viewer. Added after the
        // mirror, so a reflection does not dim it.
        const float highlight = std::max(0.f, glm::dot(normal, glm::normalize(lighting.towardsSun - ray.direction)));
        colour += lighting.sun * surface.gloss * std::pow(highlight, 28.f);
    }
    return colour;
}

// Bright colours roll off and spill into the other channels, as on film, instead of clipping.
Colour Expose(Colour light) {
    constexpr float kKnee = 0.8f;
    // A light of (2, 0.5, 0.5) has an excess of 1, so 0.12 goes to every channel. Red, at 2.12, is
    // 1.32 over the knee and rolls off to about 0.97; the others end at 0.62.
    const float excess = std::max({light.r, light.g, light.b, 1.f}) - 1;
    light = glm::max(light, 0.f) + 0.12f * excess;
    const Colour over = glm::max(light - kKnee, 0.f);
    // The part above the knee approaches 0.2 but never passes it, so the sum stays within 1.
    return glm::min(light, kKnee) + over / (1.f + over / (1 - kKnee));
}

// Calls pixel(x, y) for the whole film, a few rows to a task.
template <class PixelAt>
Film Develop(const View& view, const PixelAt& pixel) {
    Film film(view.Width(), view.Height());
    constexpr int kPixelsPerTask = 4096;
    // A film 1000 wide gets 4 rows to a task, and one wider than 4096 still gets 1. The task count
    // rounds up and the last band is cut short. Bands do not overlap, so writing needs no lock.
    const int rows = std::max(1, kPixelsPerTask / film.width);
    ParallelFor((film.height + rows - 1) / rows, [&](int band) {
        for (int y = band * rows; y < std::min(film.height, (band + 1) * rows); ++y) {
            for (int x = 0; x < film.width; ++x) film.At(x, y) = pixel(x, y);
        }
    });
    return film;
}

}  // namespace

Lighting Lighting::ForFacing(float facing) const {
    Lighting turned = *this;
    // Turning the sun backwards lights the unturned scene as if it had been turned by `facing`.
    turned.towardsSun = Apply(Turn(-facing), towardsSun);
    return turned;
}

Image Film::ToImage() const {
    Image image(width, height);
    std::ranges::transform(pixels, image.pixels.begin(), [](const Pixel& pixel) {
        // Adding 0.5 rounds to the nearest byte, as the conversion truncates: 0.5 becomes 128.
        const glm::u8vec4 bytes = glm::clamp(glm::vec4(pixel.colour, pixel.alpha), 0.f, 1.f) * 255.f + 0.5f;
        return Rgba{bytes.r, bytes.g, bytes.b, bytes.a};
    });
    return image;
}

Film Render(const Scene& scene, const View& view, const Lighting& lighting, int samples) {
    return Develop(view, [&](int x, int y) -> Film::Pixel {
        // Each thread reuses its own buffer, sparing an allocation per pixel, so it must be
        // cleared first.
        thread_local std::vector<std::pair<float, int>> depthsAndTags;
        depthsAndTags.clear();
        Colour sum(0);
        for (int i = 0; i < samples; ++i) {
            const Sample sample = SampleAt(x, y, i, samples);
            // Subtracting 0.5 centres the samples on the pixel's whole-number coordinates.
            const Ray ray = view.RayThrough(Vec2(x, y) + sample.pixel - 0.5f);
            const std::optional<Hit> hit = scene.Trace(ray);
            if (!hit) continue;
            // Exposed before averaging, so that one very bright sample cannot swamp an edge pixel.
            sum += Expose(Shade(scene, lighting, ray, *hit, sample, true));
            depthsAndTags.emplace_back(view.Project(hit->surface.position).z, hit->material->tag);
        }
        if (depthsAndTags.empty()) return {};
        const float hits = static_cast<float>(depthsAndTags.size());
        // An average could give a depth between a near edge and what lies behind it, belonging to
        // neither. The median is a real hit and brings its own tag; with 4 hits it is the third
        // nearest in sorted order.
        const auto median = depthsAndTags.begin() + depthsAndTags.size() / 2;
        std::ranges::nth_element(depthsAndTags, median);
        // Colour is averaged over hits alone and not multiplied by alpha: 4 hits in 16 samples
        // give their full colour at alpha 0.25.
        return {glm::convertLinearToSRGB(sum / hits), hits / samples, median->first, median->second};
    });
}

Film RenderGroundShadow(const Scene& scene, const View& view, const Lighting& lighting, int samples) {
    constexpr float kSunShare = 0.6f;
    return Develop(view, [&](int x, int y) -> Film::Pixel {
        // A ray that does not point down never meets the ground.
        if (view.RayThrough(Vec2(x, y)).direction.z >= 0) return {};
        float lost = 0;
        for (int i = 0; i < samples; ++i) {
            // The fixed 0, 0 gives all pixels the same light pattern, so the shadow has no grain
            // from pixel to pixel.
            const Sample sample = SampleAt(0, 0, i, samples);
            const Vec3 ground = view.GroundAt(Vec2(x, y) + sample.pixel - 0.5f) + kUp * kLift;
            if (scene.IsBlocked({ground, Scatter(lighting.towardsSun, lighting.sunSize, sample.sun)}))
                lost += kSunShare;
            // Sun and sky add up to 1: with the sun blocked in all 16 samples and the sky in 4,
            // alpha is 0.6 + 0.4 / 4 = 0.7.
            if (scene.IsBlocked({ground, Diffuse(kUp, sample.sky), lighting.occlusionReach})) lost += 1 - kSunShare;
        }
        // Unshadowed ground still gets its depth, with alpha 0.
        return {.alpha = lost / samples, .depth = view.Project(view.GroundAt(Vec2(x, y))).z};
    });
}

}  // namespace Bake
