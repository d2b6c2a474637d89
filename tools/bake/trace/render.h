// The ray tracer: one warm sun with soft shadows, sky light with ambient occlusion, and anti-aliasing.
//
//     const Film film = Render(Scene(model), View::Map());
//     output.WritePng("map.png", film.ToImage());
#pragma once

#include "bake/pipeline/image.h"
#include "bake/trace/view.h"

namespace Bake {

// A torch or a lava pool: full `colour` on what is next to it, fading to nothing at `reach`. It casts no shadows.
struct Lamp {
    Vec3 position;
    Colour colour;
    float reach;
};

// Sprites are lit by these defaults. A map may tint the colours, but should leave the sun where it is.
struct Lighting {
    Vec3 towardsSun = glm::normalize(Vec3(-0.16f, -0.66f, 0.74f));  // Over the viewer's left shoulder.
    float sunSize = 0.09f;                                          // Larger gives softer shadows.
    Colour sun = {0.92f, 0.80f, 0.60f};
    Colour sky = {0.34f, 0.40f, 0.52f};
    Colour ground = {0.26f, 0.22f, 0.17f};  // What bounces up from below.
    Colour fill = Colour(0);                // From the viewer, without shadows: keeps small figures readable.
    float occlusionReach = 220;             // Things nearer than this shade each other from the sky.
    std::vector<Lamp> lamps;

    // To go with View::Sprite(model, facing).
    Lighting ForFacing(float facing) const;
};

struct Film {
    struct Pixel {
        Colour colour = Colour(0);  // As the screen shows it (sRGB, 0 to 1), with straight alpha.
        float alpha = 0;
        float depth = 0;  // Of one real surface in the pixel, never a blend of two.
        int tag = 0;      // Of that surface's material.
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Film(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Image ToImage() const;
};

// Transparent where nothing is hit. A sample costs three rays; 8 will do for a draft. Uses every idle core.
Film Render(const Scene& scene, const View& view, const Lighting& lighting = {}, int samples = 24);

// Only the shadow that the scene casts on the plane z = 0, which is not part of it: `alpha` is the light lost.
Film RenderGroundShadow(const Scene& scene, const View& view, const Lighting& lighting = {}, int samples = 24);

}  // namespace Bake
