// The depth-tested blit beside SDL's alpha blits, which have no depth test, on the same sprites and places.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "render/sprite/blit.h"
#include "render/sprite/pixel.h"
#include "render/sprite/sprite_frame.h"
#include "yardstick.h"

namespace {

// The sprite is a square of this side; the buffers and the count of pixels per pass are all
// derived from it.
constexpr int kSide = 64;
constexpr int kWidth = 1024;
constexpr int kHeight = 576;
// Together 256 x 4096, about 1.05 million source pixels on a screen of 589,824, so sprites overlap
// and the depth test has hidden pixels to meet.
constexpr int kSpritesPerPass = 256;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface MakeSurface(int width, int height, SDL_PixelFormatEnum format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format), SDL_FreeSurface};
}

// A disc that covers 45 % of the square and fades out over its last two pixels.
std::uint8_t AlphaAt(int x, int y) {
    // Measured from the pixel's centre to the square's centre. At a distance of 23.2 the pixel is
    // 1 inside the rim, and so gets ceil(127.5) = 128. Rounding up gives every pixel inside the
    // rim an alpha of at least 1, so a row's covered span has no holes.
    const double inside = 24.2 - std::hypot(x + 0.5 - kSide / 2, y + 0.5 - kSide / 2);
    return static_cast<std::uint8_t>(std::ceil(255 * std::clamp(inside / 2, 0.0, 1.0)));
}

// One sprite in two forms, a SpriteFrame and an SDL surface, with the same colours and alphas. The
// generator has its default seed, so each benchmark builds the same picture and the same places.
struct Workload {
    Workload() {
        std::minstd_rand random;
        frame.width = kSide;
        for (int y = 0; y < kSide; ++y) AddRow(y, random);
        // The ranges keep sprites wholly on the screen: x is at most 959, and 959 + 64 still fits
        // into 1024. No blit is clipped.
        for (SDL_Point& place : places) place = {int(random() % (kWidth - kSide)), int(random() % (kHeight - kSide))};
    }

    void AddRow(int y, std::minstd_rand& random) {
        auto* pixels = static_cast<std::uint32_t*>(picture->pixels) + y * kSide;
        std::int16_t start = 0;
        while (start < kSide && AlphaAt(start, y) == 0) ++start;
        // In a row that the disc misses, such as row 0, start has run to 64, so the span is empty:
        // it adds no texels, yet still gets its rowStarts and rowEnds entry.
        std::int16_t end = start;
        for (; end < kSide && AlphaAt(end, y) > 0; ++end) {
            const std::uint32_t rgb = random() & 0xFFFFFF;
            pixels[end] = std::uint32_t{AlphaAt(end, y)} << 24 | rgb;
            frame.texels.push_back(PackRgb565(rgb >> 16, rgb >> 8, rgb));
            frame.alphas.push_back(AlphaAt(end, y));
            frame.depths.push_back(static_cast<std::int16_t>(kSide - y));
        }
        frame.rowStarts.push_back(start);
        frame.rowEnds.push_back(end);
    }

    SpriteFrame frame;
    Surface picture = MakeSurface(kSide, kSide, SDL_PIXELFORMAT_ARGB8888);
    SDL_Point places[kSpritesPerPass];
};

// Draws a pass of sprites per iteration. `prepare` is not timed. Returns nanoseconds per source pixel.
template <class Prepare, class Draw>
double Time(benchmark::State& state, const Workload& work, Prepare prepare, Draw draw) {
    const double seconds = MedianSeconds(state, prepare, [&] {
        for (int i = 0; i < kSpritesPerPass; ++i) draw(work.places[i], i);
    });
    // Every pixel of the square counts, the transparent ones too. A pass of 1 ms comes to about
    // 0.95 ns.
    const double nanoseconds = seconds * 1e9 / (kSpritesPerPass * kSide * kSide);
    state.counters["ns/pixel"] = nanoseconds;
    return nanoseconds;
}

// Filled in by SdlBlit and read by DepthBlit for its ratios. Zero means that the SDL benchmark has
// not run, as when a filter leaves it out.
double sdlPlainTime = 0;
double sdlRleTime = 0;

void SdlBlit(benchmark::State& state, bool rle) {
    const Workload work;
    const Surface screen = MakeSurface(kWidth, kHeight, SDL_PIXELFORMAT_RGB565);
    SDL_SetSurfaceBlendMode(work.picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(work.picture.get(), rle);

    // Not SDL_FillRect: it writes past the cache, which would leave SDL a colder screen than ours.
    const auto clear = [&] { std::fill_n(static_cast<std::uint16_t*>(screen->pixels), kWidth * kHeight, 0); };
    (rle ? sdlRleTime : sdlPlainTime) = Time(state, work, clear, [&](SDL_Point place, int /*index*/) {
        // SDL writes the clipped rectangle back into `to`, so each blit gets a fresh one; the
        // width and height given here are ignored.
        SDL_Rect to{place.x, place.y, 0, 0};
        SDL_BlitSurface(work.picture.get(), nullptr, screen.get(), &to);
    });
}

void DepthBlit(benchmark::State& state, decltype(&Blit) blit) {
    const Workload work;
    const SpriteView sprite = work.frame.View();
    std::vector<std::uint16_t> colours(kWidth * kHeight);
    std::vector<std::int16_t> depths(colours.size());

    const auto clear = [&] {
        std::ranges::fill(colours, 0);
        // Depths left over from one pass would hide sprites of the next, and the passes would no
        // longer do equal work.
        std::ranges::fill(depths, kFarthestDepth);
    };
    // From far to near, as in the game.
    const double time = Time(state, work, clear, [&](SDL_Point place, int index) {
        // The steps equal the span of the sprite's own depths, 1 to 64. The bases run from -20000
        // to -3680, well within 16 bits.
        const auto depth = static_cast<std::int16_t>(index * kSide - 20000);
        blit(sprite, {place.x, place.y, depth, {0, 0, kWidth, kHeight}}, {colours.data(), depths.data(), kWidth});
    });
    if (sdlPlainTime > 0) state.counters["x SDL"] = time / sdlPlainTime;
    if (sdlRleTime > 0) state.counters["x SDL RLE"] = time / sdlRleTime;
    if (blit == Blit) state.SetLabel("target: at most 0.5 x SDL");
}

// Benchmarks run in the order of registration, so both SDL times are known before the depth blits
// divide by them.
BENCHMARK_CAPTURE(SdlBlit, plain, false)->UseManualTime();
BENCHMARK_CAPTURE(SdlBlit, rle, true)->UseManualTime();
BENCHMARK_CAPTURE(DepthBlit, vectorised, Blit)->UseManualTime();
BENCHMARK_CAPTURE(DepthBlit, scalar, BlitScalar)->UseManualTime();

}  // namespace
