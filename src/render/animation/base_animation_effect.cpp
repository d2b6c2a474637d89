/*
 * Manages the scratch buffers that all effects share and gives access to the owner's current
 * frame. InitializeStaticData must run before an effect composes into the buffers.
 */
#include "render/animation/base_animation_effect.h"

#include "render/animation/movement_animation.h"
#include "render/graphics_mode.h"

namespace {

constexpr std::size_t kScratchTexels = 200000;
constexpr std::size_t kScratchRows = 256;

}  // namespace

void BaseAnimationEffect::InitializeStaticData() {
    // A repeated call does nothing, so a new pixel density takes effect only after
    // TerminateStaticData.
    if (isInitializedStaticData) return;
    isInitializedStaticData = true;
    const std::size_t density = PixelDensity();
    // Texels grow with the square of the density and rows linearly: density 2 gives 800000 texels
    // and 512 rows.
    ResizeScratch(kScratchTexels * density * density, kScratchRows * density);
}

void BaseAnimationEffect::TerminateStaticData() {
    isInitializedStaticData = false;
    ResizeScratch(0, 0);
}

// Assigning new vectors, unlike resize, also lets go of the old storage when the sizes are 0.
void BaseAnimationEffect::ResizeScratch(std::size_t texels, std::size_t rows) {
    bufferOfTexels = std::vector<std::uint16_t>(texels);
    bufferOfZDeph = std::vector<std::int16_t>(texels);
    bufferOfAlpha = std::vector<std::uint8_t>(texels);
    startIndex = std::vector<std::int16_t>(rows);
    endIndex = std::vector<std::int16_t>(rows);
}

const std::int16_t* BaseAnimationEffect::GetZdephPtr() const {
    const SpriteFrame& frame = Frame();
    return frame.depths.empty() ? &bufferOfZDephZero : frame.depths.data();
}

const SpriteFrame& BaseAnimationEffect::Frame() const { return owner_->FrameOf(owner_->getMovement()); }

FramePoint BaseAnimationEffect::PointAt(const std::vector<FramePoint>& points, int index) {
    return index >= 0 && index < std::ssize(points) ? points[index] : FramePoint{};
}
