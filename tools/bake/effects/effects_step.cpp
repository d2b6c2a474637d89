/*
 * Paints the particle textures from brushes. Each texture job runs PaintTexture, which picks the
 * pictures whose frame lies on its texture, samples each into an image of its own and draws that
 * at the frame's place. Colour is bled into the clear texels last, when the whole texture is
 * painted. Sizes and places come from the game's own frame table, whose numbers also go into the
 * settings of these jobs.
 */
#include "bake/effects/effects_step.h"

#include <string>

#include "bake/effects/brush.h"
#include "bake/pipeline/image.h"
#include "particles/effect_frames.h"

namespace Bake {
namespace {

using ParticleEngine::Frame;
using ParticleEngine::FrameRect;

struct Picture {
    Frame frame;
    // A maker and not a Brush, since a std::function could not stand in a constexpr table.
    Effects::Brush (*makeBrush)();
};

constexpr Picture kPictures[] = {
    {Frame::Arrow, Effects::Arrow},
    {Frame::BloodLarge, [] { return Effects::BloodDrop(0); }},
    {Frame::BloodMedium, [] { return Effects::BloodDrop(1); }},
    {Frame::BloodSmall, [] { return Effects::BloodDrop(2); }},
    {Frame::Cloud, Effects::Cloud},
    {Frame::Splinter1, [] { return Effects::Splinter(0); }},
    {Frame::Splinter2, [] { return Effects::Splinter(1); }},
    {Frame::Splinter3, [] { return Effects::Splinter(2); }},
    {Frame::RaggedPuff, Effects::RaggedPuff},
    {Frame::Puff, Effects::Puff},
    {Frame::Glow, Effects::Glow},
    {Frame::Flake, Effects::Flake},
    {Frame::Star, Effects::Star},
    {Frame::Stone, Effects::Stone},
    {Frame::SunRay, Effects::SunRay},
    {Frame::Lightning, Effects::Lightning},
};

constexpr int kSamplesPerSide = 4;
// Small particles are drawn from coarse mip-maps, which average the colour of clear texels from far around.
constexpr int kBleedTexels = 48;
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

// Averages 16 samples, each colour weighted by its alpha so that clear samples do not darken an
// edge. With 8 samples opaque red and 8 clear, the sum is (8, 0, 0, 8): dividing by its alpha
// keeps the red whole, and 8 / 16 gives an alpha of 128 in 255.
Rgba PaintTexel(const Effects::Brush& brush, glm::vec2 texel, glm::vec2 frameSize) {
    glm::vec4 sum(0);
    for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; ++i) {
        const glm::vec2 within = (glm::vec2(i % kSamplesPerSide, i / kSamplesPerSide) + 0.5f) / float{kSamplesPerSide};
        const glm::vec4 paint = glm::clamp(brush((texel + within) / frameSize * 2.f - 1.f), 0.f, 1.f);
        sum += glm::vec4(glm::vec3(paint), 1) * paint.a;
    }
    // With all samples clear there is no alpha to divide by.
    if (sum.a == 0) return {};
    const glm::vec4 mean(glm::vec3(sum) / sum.a, sum.a / (kSamplesPerSide * kSamplesPerSide));
    const glm::vec<4, std::uint8_t> bytes(glm::round(mean * 255.f));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Image PaintFrame(const Effects::Brush& brush, const FrameRect& rect) {
    Image image(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) image.At(x, y) = PaintTexel(brush, {x, y}, {rect.width, rect.height});
    }
    return image;
}

// A bolt's segments are sampled right up to their ends, where filtering would otherwise mix in a clear texel.
void ExtendRightEdge(Image& texture, const FrameRect& rect) {
    // The column just right of the frame is overwritten, so it must lie in the texture and belong
    // to no other picture.
    const int last = rect.x + rect.width - 1;
    for (int y = rect.y; y < rect.y + rect.height; ++y) texture.At(last + 1, y) = texture.At(last, y);
}

Image PaintTexture(int id) {
    const auto [width, height] = ParticleEngine::kEffectTextureSizes[id];
    Image texture(width, height);
    for (const Picture& picture : kPictures) {
        const FrameRect& rect = RectOf(picture.frame);
        if (rect.texture != id) continue;
        DrawOver(texture, PaintFrame(picture.makeBrush(), rect), rect.x, rect.y);
        // This comes after the bolt is drawn, as it copies the bolt's last column, and before the
        // bleeding.
        if (picture.frame == Frame::Lightning) ExtendRightEdge(texture, rect);
    }
    BleedColour(texture, kBleedTexels);
    return texture;
}

// The table is compiled in, so this text is what shows that a frame has moved or changed size.
std::string Layout() {
    std::string layout;
    for (const FrameRect& rect : ParticleEngine::kFrameRects) {
        for (int value : {rect.x, rect.y, rect.width, rect.height, rect.texture}) layout += std::to_string(value) + ' ';
    }
    return layout;
}

Job TextureJob(const std::string& name, int id) {
    return {.name = name, .settings = Layout(), .seconds = 2, .run = [=](Output& output) {
                output.WritePng("Effects/" + name + "@2x.png", PaintTexture(id));
            }};
}

}  // namespace

std::vector<Job> PlanEffects(const Content&) {
    return {
        TextureJob("Effect1", ParticleEngine::kParticleTexture),
        TextureJob("Effect2", ParticleEngine::kLightningTexture),
        // Untextured quads are drawn with this one.
        {.name = "empty",
         .run = [](Output& output) { output.WritePng("Effects/effect_empty.png", Image(4, 4, kOpaqueWhite)); }},
    };
}

}  // namespace Bake
