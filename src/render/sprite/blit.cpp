#include "render/sprite/blit.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/sprite/pixel.h"

namespace {

// Room for a sprite of 290 x 290, more than any tower needs, so that drawing does not allocate.
constexpr int kUsualMatrixCells = 292 * 292;

// Moves `under` towards `over` by weight / 2^kShift, rounding each channel down.
template <int kShift>
std::uint16_t Blend(std::uint16_t under, std::uint16_t over, int weight) {
    const auto mix = [weight](int from, int to) { return from + ((to - from) * weight >> kShift); };
    return FromChannels(mix(Red5(under), Red5(over)), mix(Green6(under), Green6(over)), mix(Blue5(under), Blue5(over)));
}

std::ptrdiff_t PixelUnder(const Placement& placement, const RenderTarget& target, int row, int column) {
    return std::ptrdiff_t{placement.y + row} * target.stride + placement.x + column;
}

void DrawTexel(const SpriteView& sprite, int texel, int anchorDepth, std::uint16_t& colour, std::int16_t& depth) {
    const std::uint16_t source = sprite.texels[texel];
    const std::int16_t sourceDepth = AddDepth(anchorDepth, sprite.DepthOffset(texel));
    if (source == kKeyColour || sourceDepth < depth) return;

    if (sprite.alphas[texel] >= kOpaqueAlpha) {
        colour = source;
        depth = sourceDepth;
    } else {
        colour = Blend<8>(colour, source, sprite.alphas[texel]);
    }
}

// The compiler's own vector types: SSE2 on x86-64, NEON on ARM and plain code anywhere else.
constexpr int kLanes = 8;
using Lanes = std::int16_t __attribute__((vector_size(2 * kLanes)));
using UnsignedLanes = std::uint16_t __attribute__((vector_size(2 * kLanes)));
using ByteLanes = std::uint8_t __attribute__((vector_size(2 * kLanes)));
using Halves = std::uint64_t __attribute__((vector_size(2 * kLanes)));

Lanes Splat(int value) { return Lanes{} + static_cast<std::int16_t>(value); }

// Reads kBytes into the front of a vector. Going through a scalar keeps a short read out of memory.
template <int kBytes>
Lanes Load(const void* from) {
    if constexpr (kBytes == sizeof(Lanes)) {
        Lanes lanes;
        std::memcpy(&lanes, from, kBytes);
        return lanes;
    } else {
        std::uint64_t half = 0;
        std::memcpy(&half, from, kBytes);
        return Lanes(Halves{half, 0});
    }
}

Lanes WidenBytes(Lanes bytes) {
    static_assert(std::endian::native == std::endian::little, "each byte is put in the low half of its lane");
    return Lanes(
        __builtin_shufflevector(ByteLanes(bytes), ByteLanes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

// SSE2 has a cheaper answer to these two than the compiler finds for the plain forms.
#if defined(__SSE2__)
bool Any(Lanes mask) { return _mm_movemask_epi8(__m128i(mask)) != 0; }
Lanes AddDepths(Lanes depths, Lanes offsets) { return Lanes(_mm_adds_epi16(__m128i(depths), __m128i(offsets))); }
#else
bool Any(Lanes mask) { return (Halves(mask)[0] | Halves(mask)[1]) != 0; }
// As AddDepth: a sum that wrapped takes the limit on the side of its terms, which share a sign it lacks.
Lanes AddDepths(Lanes depths, Lanes offsets) {
    const Lanes sum = Lanes(UnsignedLanes(depths) + UnsignedLanes(offsets));
    const Lanes wrapped = ((depths ^ sum) & (offsets ^ sum)) < 0;
    return wrapped ? (depths < 0 ? Splat(kFarthestDepth) : Splat(kNearestDepth)) : sum;
}
#endif

[[gnu::always_inline]] inline Lanes BlendLanes(Lanes under, Lanes over, Lanes alpha) {
    const auto change = [alpha](Lanes from, Lanes to) { return UnsignedLanes((to - from) * alpha >> 8); };
    const auto red = [](Lanes colour) { return Lanes(UnsignedLanes(colour) >> 11); };
    // No channel leaves its range, so the changes can be added to the packed colour.
    return Lanes(UnsignedLanes(under) + (change(red(under), red(over)) << 11) +
                 (change(under >> 5 & 0x3F, over >> 5 & 0x3F) << 5) + change(under & 0x1F, over & 0x1F));
}

template <bool kHasDepths>
class SpanBlitter {
public:
    SpanBlitter(const SpriteView& sprite, const Placement& placement, const RenderTarget& target)
        : sprite_(sprite), placement_(placement), target_(target), anchorDepth_(Splat(placement.depth)) {}

    void operator()(int row, int column, int texel, int count) const {
        const std::ptrdiff_t pixel = PixelUnder(placement_, target_, row, column);
        if (count >= kLanes) {
            DrawRun<kLanes>(texel, pixel, count);
        } else if (count >= kLanes / 2) {
            DrawRun<kLanes / 2>(texel, pixel, count);
        } else {
            for (int i = 0; i < count; ++i) {
                DrawTexel(sprite_, texel + i, placement_.depth, target_.colours[pixel + i], target_.depths[pixel + i]);
            }
        }
    }

private:
    struct Pixels {
        Lanes colours;
        Lanes depths;
    };

    // The last group ends with the span and so may overlap the one before. Shading it before anything is stored gives
    // the shared pixels the same result twice, where shading it last would blend them twice.
    template <int kCount>
    [[gnu::always_inline]] void DrawRun(std::ptrdiff_t texel, std::ptrdiff_t pixel, int count) const {
        const std::ptrdiff_t last = count - kCount;
        const Pixels tail = Shade<kCount>(texel + last, pixel + last);
        for (std::ptrdiff_t i = 0; i < last; i += kCount) Store<kCount>(pixel + i, Shade<kCount>(texel + i, pixel + i));
        Store<kCount>(pixel + last, tail);
    }

    template <int kCount>
    [[gnu::always_inline]] Pixels Shade(std::ptrdiff_t texel, std::ptrdiff_t pixel) const {
        const Pixels under{Load<2 * kCount>(target_.colours + pixel), Load<2 * kCount>(target_.depths + pixel)};
        const Lanes colours = Load<2 * kCount>(sprite_.texels + texel);
        const Lanes alphas = WidenBytes(Load<kCount>(sprite_.alphas + texel));
        Lanes depths = anchorDepth_;
        if constexpr (kHasDepths) {
            depths = AddDepths(depths, Load<2 * kCount>(sprite_.depths + texel));
        }

        const Lanes skipped = (depths < under.depths) | (colours == Splat(kKeyColour));
        const Lanes kept = skipped | (alphas < kOpaqueAlpha);
        if (!Any(kept)) return {colours, depths};

        // A weight of 256 copies the texel and one of 0 leaves the pixel, so one blend serves every case.
        const Lanes weights = kept ? alphas & ~skipped : Splat(256);
        return {BlendLanes(under.colours, colours, weights), kept ? under.depths : depths};
    }

    template <int kCount>
    void Store(std::ptrdiff_t pixel, Pixels pixels) const {
        std::memcpy(target_.colours + pixel, &pixels.colours, 2 * kCount);
        std::memcpy(target_.depths + pixel, &pixels.depths, 2 * kCount);
    }

    // Copies, so that the compiler knows that no store changes them.
    const SpriteView sprite_;
    const Placement placement_;
    const RenderTarget target_;
    const Lanes anchorDepth_;
};

}  // namespace

void Blit(const SpriteView& sprite, const Placement& placement, const RenderTarget& target) {
    if (sprite.depths) {
        ForEachSpan(sprite, placement.RegionOf(sprite), SpanBlitter<true>(sprite, placement, target));
    } else {
        ForEachSpan(sprite, placement.RegionOf(sprite), SpanBlitter<false>(sprite, placement, target));
    }
}

void BlitScalar(const SpriteView& sprite, const Placement& placement, const RenderTarget& target) {
    ForEachTexel(sprite, placement.RegionOf(sprite), [&](int row, int column, int texel) {
        const std::ptrdiff_t pixel = PixelUnder(placement, target, row, column);
        DrawTexel(sprite, texel, placement.depth, target.colours[pixel], target.depths[pixel]);
    });
}

void BlitSoftEdged(const SpriteView& sprite, const Placement& placement, const RenderTarget& target,
                   DistanceMatrix& scratch) {
    if (scratch.Compute(sprite, placement, target)) {
        ForEachTexel(sprite, placement.RegionOf(sprite), [&](int row, int column, int texel) {
            const int distance = scratch.At(row, column);
            if (distance == 0 || distance == DistanceMatrix::kFar || sprite.texels[texel] == kKeyColour) return;
            const int fade = distance * 255 / DistanceMatrix::kFar;
            std::uint16_t& colour = target.colours[PixelUnder(placement, target, row, column)];
            colour = Blend<16>(colour, sprite.texels[texel], sprite.alphas[texel] * (256 - fade));
        });
    }
    // The texels at distance 0 are exactly those that pass the depth test.
    Blit(sprite, placement, target);
}

DistanceMatrix::DistanceMatrix() { cells_.reserve(kUsualMatrixCells); }

bool DistanceMatrix::Compute(const SpriteView& sprite, const Placement& placement, const RenderTarget& target) {
    region_ = placement.RegionOf(sprite);
    if (region_.IsEmpty()) return false;

    cells_.assign(static_cast<std::size_t>(Stride()) * (region_.Height() + 2), kFar);
    if (!MarkVisible(sprite, placement, target)) return false;

    for (int row = region_.top; row < region_.bottom; ++row) SweepRow(row, row - 1);
    for (int row = region_.bottom - 1; row >= region_.top; --row) SweepRow(row, row + 1);
    return true;
}

// Sets the visible cells to 0 and tells whether any other is left. Outside its spans the sprite counts as flat.
bool DistanceMatrix::MarkVisible(const SpriteView& sprite, const Placement& placement, const RenderTarget& target) {
    const auto mark = [&](int row, int column, int count, auto depthAt) {
        std::uint8_t* cells = &cells_[IndexOf(row, column)];
        const std::int16_t* under = target.depths + PixelUnder(placement, target, row, column);
        for (int i = 0; i < count; ++i) cells[i] = under[i] <= depthAt(i) ? 0 : kFar;
    };

    const std::int16_t anchor = placement.depth;
    for (int row = region_.top; row < region_.bottom; ++row) {
        mark(row, region_.left, region_.Width(), [anchor](int) { return anchor; });
    }
    if (const std::int16_t* offsets = sprite.depths) {
        ForEachSpan(sprite, region_, [&](int row, int column, int texel, int count) {
            mark(row, column, count, [=](int i) { return AddDepth(anchor, offsets[texel + i]); });
        });
    }
    return std::count(cells_.begin(), cells_.end(), 0) < std::ptrdiff_t{region_.Width()} * region_.Height();
}

// Carries distances over from the neighbouring row, and along the row from both of its ends at once.
void DistanceMatrix::SweepRow(int row, int neighbourRow) {
    std::uint8_t* cells = &cells_[IndexOf(row, region_.left)];
    const std::uint8_t* neighbours = &cells_[IndexOf(neighbourRow, region_.left)];
    const auto relax = [=](int at, int from) {
        if (cells[at] == 0) return;
        const int side = std::min(neighbours[at], cells[from]) + kSideStep;
        cells[at] = static_cast<std::uint8_t>(std::min({int{cells[at]}, neighbours[from] + kDiagonalStep, side}));
    };

    for (int forward = 0, backward = region_.Width() - 1; backward >= 0; ++forward, --backward) {
        relax(forward, forward - 1);
        relax(backward, backward + 1);
    }
}
