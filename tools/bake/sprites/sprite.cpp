/*
 * Renders a figure from each facing and packs the result into the game's frames. The body is
 * rendered enlarged, outlined, shrunk and sharpened, while the shadow is a layer of its own,
 * traced or painted at the final size. Layers count their pixels from the figure's anchor, which
 * lets Flatten stack films of different sizes, crop them and store each row as a span. The weapon,
 * body and ruin points are placed last, because they depend on where the crop fell.
 */
#include "bake/sprites/sprite.h"

#include <algorithm>

#include "bake/trace/render.h"
#include "render/sprite/pixel.h"

namespace Bake {
namespace {

// Figures are rendered this many times too large, so that their outline can be thinner than a pixel.
constexpr int kZoom = 3;
// Counted in enlarged pixels, so the line is about two thirds of a final pixel wide.
constexpr int kOutlineWidth = 2;
constexpr Colour kInk = {0.07f, 0.05f, 0.08f};
constexpr float kShadowOpacity = 0.78f;
constexpr float kBlotOpacity = 0.5f;
constexpr Colour kShadowColour = {0.04f, 0.05f, 0.11f};
// Keeps a shadow in front of the ground it lies on, whose depth changes by 11 from one row to the next.
constexpr float kShadowDepthBias = 30;
// Fainter texels would change hardly a colour, but would widen the spans that the game draws and picks by, and
// make the pack larger. An upgrading tower trims as faint ones from its rows anyway.
constexpr int kFaintestAlpha = 24;

// A film whose pixels are counted from the figure's anchor.
struct Layer {
    Film film;
    glm::ivec2 anchor;

    // An offset outside the film gives an empty pixel, so callers may read past the edges and
    // stack layers of unequal size.
    Film::Pixel At(glm::ivec2 offset) const {
        const glm::ivec2 at = anchor + offset;
        return film.Contains(at.x, at.y) ? film.At(at.x, at.y) : Film::Pixel();
    }
};

// The anchor is the pixel on which the model's origin falls. It is rounded, so that layers from
// different views line up on whole pixels.
glm::ivec2 AnchorOf(const View& view) { return glm::round(Vec2(view.Project(Vec3(0)))); }

Film::Pixel Over(const Film::Pixel& top, const Film::Pixel& bottom) {
    const float below = bottom.alpha * (1 - top.alpha), alpha = top.alpha + below;
    if (alpha <= 0) return {};
    return {(top.colour * top.alpha + bottom.colour * below) / alpha, alpha, top.alpha > 0 ? top.depth : bottom.depth};
}

// Inks the ground beside the figure, and more lightly whatever lies just behind one of its own parts.
Film Outlined(const Film& film, float strength) {
    constexpr float kStepInDepth = 38;
    // Ink goes into a copy, because the search below must see only the figure and not ink laid for
    // earlier pixels.
    Film inked = film;
    for (int y = 0; y < film.height; ++y) {
        for (int x = 0; x < film.width; ++x) {
            const Film::Pixel& pixel = film.At(x, y);
            Film::Pixel ink = {kInk};
            bool behind = false;
            for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
                for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
                    const int distance = dx * dx + dy * dy;
                    // The extra 1 rounds off the brush: an offset of (1, 2) has distance 5 and
                    // counts, the corner (2, 2) has 8 and does not.
                    if (distance > kOutlineWidth * kOutlineWidth + 1 || !film.Contains(x + dx, y + dy)) continue;
                    const Film::Pixel& near = film.At(x + dx, y + dy);
                    if (near.alpha * strength > ink.alpha)
                        ink = {kInk + near.colour * 0.12f, near.alpha * strength, near.depth};
                    // Larger depths are nearer to the viewer. Only the eight direct neighbours
                    // count, so the inner lines come out thinner than the outer one.
                    behind |= distance <= 2 && near.alpha > 0 && near.depth > pixel.depth + kStepInDepth;
                }
            }
            Film::Pixel& result = inked.At(x, y) = pixel;
            if (behind) result.colour = glm::mix(pixel.colour, kInk, 0.6f * strength);
            // The ink goes underneath: it shows in full on empty ground, in part at soft edges,
            // and not at all behind an opaque pixel.
            result = Over(result, ink);
        }
    }
    return inked;
}

// Averages blocks of 3 by 3 pixels, placed so that the middle of one block is the large anchor.
// The additions to the size and the anchor leave room for blocks that are only partly filled at
// the edges.
Layer Shrunk(const Layer& large) {
    const glm::ivec2 anchor = large.anchor / kZoom + 1;
    Layer small = {Film(large.film.width / kZoom + 3, large.film.height / kZoom + 3), anchor};
    for (int y = 0; y < small.film.height; ++y) {
        for (int x = 0; x < small.film.width; ++x) {
            Film::Pixel sum;
            std::array<float, kZoom * kZoom> depths;
            int covered = 0;
            for (int i = 0; i < kZoom * kZoom; ++i) {
                const Film::Pixel part =
                    large.At((glm::ivec2(x, y) - anchor) * kZoom + glm::ivec2(i % kZoom, i / kZoom) - kZoom / 2);
                if (part.alpha <= 0) continue;
                // Weighted by alpha, so that empty parts do not darken the edges. The alpha itself
                // is divided by all nine parts: three opaque ones give a third.
                sum.colour += part.colour * part.alpha;
                sum.alpha += part.alpha;
                depths[covered++] = part.depth;
            }
            if (covered == 0) continue;
            // The median is a depth that some part really has. For 10, 10 and 90 it is 10, where
            // the mean of 37 would lie between the two surfaces.
            std::nth_element(depths.begin(), depths.begin() + covered / 2, depths.begin() + covered);
            small.film.At(x, y) = {sum.colour / sum.alpha, sum.alpha / (kZoom * kZoom), depths[covered / 2]};
        }
    }
    return small;
}

// The game enlarges its picture with a smoothing filter; a little extra contrast between neighbours makes up for it.
Layer Sharpened(const Layer& layer) {
    constexpr float kAmount = 0.09f;
    Layer sharp = layer;
    for (int y = 0; y < layer.film.height; ++y) {
        for (int x = 0; x < layer.film.width; ++x) {
            for (glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const Film::Pixel near = layer.At(glm::ivec2(x, y) - layer.anchor + step);
                // Differences are taken from the unsharpened layer, so the order of the pixels
                // does not matter. Empty neighbours weigh nothing, and ToTexel later clamps what
                // leaves the range 0 to 1.
                sharp.film.At(x, y).colour += (layer.film.At(x, y).colour - near.colour) * near.alpha * kAmount;
            }
        }
    }
    return sharp;
}

Layer RenderBody(const Figure& figure, const Scene& scene, float facing, const SpriteStyle& style) {
    Lighting lighting;
    lighting.sun *= 1.15f;
    lighting.fill = Colour(style.fill);
    lighting.occlusionReach = 110;
    // Without the wider border the outline would be cut off where the figure touches the edge of
    // the film.
    const View view = View::Sprite(figure.model, facing, kPixelsPerUnit * kZoom)
                          .Widened(kOutlineWidth, kOutlineWidth, kOutlineWidth, kOutlineWidth);
    const Film film = Render(scene, view, lighting.ForFacing(facing), style.samples);
    return Sharpened(Shrunk({Outlined(film, style.outline), AnchorOf(view)}));
}

Layer RenderShadow(const Figure& figure, const Scene& scene, float facing, Shadow shadow) {
    const bool isShort = shadow == Shadow::Short;
    Lighting lighting;
    lighting.occlusionReach = 70;
    if (isShort) {
        // Raising the sun shortens the shadow. This has to come before ForFacing, which works from
        // the direction set here.
        lighting.towardsSun = glm::normalize(lighting.towardsSun + 0.7f * kUp);
        lighting.sunSize = 0.07f;
    }
    lighting = lighting.ForFacing(facing);

    // The picture is framed on the model flattened along the sun's rays, with room for the blur.
    Transform flatten(1);
    // Moves each point along its ray down to height 0. With the sun towards (0.6, 0, 0.8), a point
    // 40 up lands 30 away on the side opposite the sun. The sun must stand above the horizon.
    flatten[2] = glm::vec4(-Vec2(lighting.towardsSun) / lighting.towardsSun.z, 0, 0);
    constexpr int kMargin = 14;
    const View view =
        View::Sprite(Model().Add(figure.model, flatten), facing).Widened(kMargin, kMargin / 2, kMargin, kMargin / 2);
    Layer layer = {RenderGroundShadow(scene, view, lighting, 96), AnchorOf(view)};
    for (Film::Pixel& pixel : layer.film.pixels)
        pixel = {kShadowColour, pixel.alpha * kShadowOpacity, pixel.depth + kShadowDepthBias};
    return layer;
}

Layer PaintBlot(const Figure& figure, float facing) {
    const Vec3 centre = {Vec2(figure.body), 0};
    const View view = View::Sprite(Model().Add(Ellipsoid({figure.shade, 1}).At(centre), {}), facing);
    Layer layer = {Film(view.Width(), view.Height()), AnchorOf(view)};
    for (int y = 0; y < view.Height(); ++y) {
        for (int x = 0; x < view.Width(); ++x) {
            const Vec3 ground = view.GroundAt(Vec2(x, y));
            // Distance is measured in radii of the oval: full strength up to 0.45, half at 0.75,
            // nothing from 1.05 on.
            const float inside = 1 - glm::smoothstep(0.45f, 1.05f, glm::length(Vec2(ground - centre) / figure.shade));
            layer.film.At(x, y) = {kShadowColour, kBlotOpacity * inside, view.Project(ground).z + kShadowDepthBias};
        }
    }
    return layer;
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

std::uint16_t ToTexel(Colour colour) {
    const glm::ivec3 steps = glm::clamp(colour, 0.f, 1.f) * Vec3(31, 63, 31) + 0.5f;
    const std::uint16_t texel = FromChannels(steps.r, steps.g, steps.b);
    // The key colour marks gaps, so a visible pixel that happens to have it moves to the value
    // just below.
    return texel == kKeyColour ? texel - 1 : texel;
}

// The layers, top one first, as spans.
SpriteFrame Flatten(const std::vector<Layer>& layers) {
    const auto at = [&](int x, int y) {
        Film::Pixel pixel;
        for (const Layer& layer : layers) pixel = Over(pixel, layer.At({x, y}));
        return pixel;
    };
    // Tests the byte that will be stored, and all layers together, so that two faint ones may add
    // up to a visible pixel.
    const auto shows = [&](int x, int y) { return ToByte(at(x, y).alpha) >= kFaintestAlpha; };

    glm::ivec2 first(std::numeric_limits<int>::max()), last(std::numeric_limits<int>::min());
    for (const auto& [film, anchor] : layers) {
        for (int y = -anchor.y; y < film.height - anchor.y; ++y) {
            for (int x = -anchor.x; x < film.width - anchor.x; ++x) {
                if (!shows(x, y)) continue;
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (first.x > last.x) throw std::runtime_error("a figure is too small to be seen");

    // The box includes both ends: from -12 to 9 it is 22 wide, and the anchor is at 12.
    SpriteFrame frame = {.width = last.x - first.x + 1,
                         .centre = {static_cast<std::int16_t>(-first.x), static_cast<std::int16_t>(-first.y)}};
    for (int y = first.y; y <= last.y; ++y) {
        // Trims each row to its visible pixels. A row without any ends up with start and end both
        // at 0 and adds no texels.
        int start = first.x, end = last.x + 1;
        while (start < end && !shows(end - 1, y)) --end;
        while (start < end && !shows(start, y)) ++start;
        frame.rowStarts.push_back(static_cast<std::int16_t>(start - first.x));
        frame.rowEnds.push_back(static_cast<std::int16_t>(end - first.x));
        for (int x = start; x < end; ++x) {
            const Film::Pixel pixel = at(x, y);
            const bool gap = !shows(x, y);
            frame.texels.push_back(gap ? kKeyColour : ToTexel(pixel.colour));
            frame.alphas.push_back(gap ? 0 : ToByte(pixel.alpha));
            // A span starts with a visible pixel, so a gap has a depth to its left to repeat.
            frame.depths.push_back(gap ? frame.depths.back() : RoundDepth(pixel.depth));
        }
    }
    return frame;
}

SpriteFrame RenderSprite(const Figure& figure, const Scene& scene, float facing, const SpriteStyle& style) {
    std::vector<Layer> layers;
    // The body goes in first because Flatten takes the top layer first.
    if (style.shadow != Shadow::Only) layers.push_back(RenderBody(figure, scene, facing, style));
    if (style.shadow == Shadow::Blot) {
        layers.push_back(PaintBlot(figure, facing));
    } else if (style.shadow != Shadow::None) {
        layers.push_back(RenderShadow(figure, scene, facing, style.shadow));
    }
    SpriteFrame frame = Flatten(layers);

    const View view = View::Sprite(Model(), facing);
    const auto locate = [&](Vec3 point) {
        // Adding the centre makes the point count from the corner of the cropped frame, so this
        // has to follow Flatten. The depth is not shifted.
        const glm::i16vec3 at = glm::round(view.Project(point) + Vec3(frame.centre.x, frame.centre.y, 0));
        return FramePoint{at.x, at.y, at.z};
    };
    frame.weaponPoint = locate(figure.weapon);
    frame.bodyPoint = locate(figure.body);
    std::ranges::transform(figure.ruinPoints, std::back_inserter(frame.ruinHelpers), locate);
    return frame;
}

}  // namespace

std::vector<SpriteFrame> RenderSprites(const Figure& figure, std::span<const int> facings, const SpriteStyle& style) {
    const Figure figures[] = {figure, figure.Transformed(Scale({1, -1, 1}))};
    std::optional<Scene> scenes[2];
    std::vector<SpriteFrame> frames;
    for (int facing : facings) {
        const bool mirrored = style.ambidextrous && glm::dot(Around(facing, 1), kScreenRight) > 0.1f;
        // Each scene is built once, on the first facing that needs it, and shared by the later
        // ones. The mirrored one is never built for styles that keep their hands.
        if (!scenes[mirrored]) scenes[mirrored].emplace(figures[mirrored].model);
        frames.push_back(RenderSprite(figures[mirrored], *scenes[mirrored], facing, style));
    }
    return frames;
}

}  // namespace Bake
