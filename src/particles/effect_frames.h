// Where each particle picture lies in the two effect textures. The game samples these rectangles and the baker paints
// them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ParticleEngine {

// Texture ids, as `BaseParticleManager::getIDTexture` answers them.
inline constexpr int kParticleTexture = 0;
inline constexpr int kLightningTexture = 1;

struct EffectTextureSize {
    int width;
    int height;
};
inline constexpr EffectTextureSize kEffectTextureSizes[] = {{512, 1024}, {512, 512}};

enum class Frame : std::uint8_t {
    Own,  // for an effect that writes texture coordinates of its own
    Arrow,
    BloodLarge,
    BloodMedium,
    BloodSmall,
    Spare1,
    Cloud,
    Splinter1,
    Splinter2,
    Splinter3,
    RaggedPuff,
    Puff,
    Glow,
    Flake,
    Star,
    Stone,
    SunRay,
    Spare2,
    Lightning,
    Spare3,
};

// In texels, y down.
struct FrameRect {
    int x;
    int y;
    int width;
    int height;
    int texture = kParticleTexture;
};

inline constexpr auto kFrameRects = std::to_array<FrameRect>({
    {0, 0, 0, 0},                           // Own
    {0, 0, 64, 64},                         // Arrow
    {68, 0, 120, 120},                      // BloodLarge
    {192, 0, 90, 91},                       // BloodMedium
    {286, 0, 81, 72},                       // BloodSmall
    {371, 0, 129, 120},                     // Spare1
    {0, 124, 256, 256},                     // Cloud
    {260, 95, 39, 60},                      // Splinter1
    {303, 76, 39, 60},                      // Splinter2
    {346, 124, 39, 60},                     // Splinter3
    {0, 384, 128, 128},                     // RaggedPuff
    {132, 384, 128, 128},                   // Puff
    {264, 159, 64, 64},                     // Glow
    {332, 188, 128, 94},                    // Flake
    {0, 516, 64, 64},                       // Star
    {68, 516, 128, 128},                    // Stone
    {200, 516, 256, 256},                   // SunRay
    {0, 648, 128, 128},                     // Spare2
    {0, 0, 128, 128, kLightningTexture},    // Lightning
    {132, 0, 128, 128, kLightningTexture},  // Spare3
});
static_assert(kFrameRects.size() == static_cast<std::size_t>(Frame::Spare3) + 1);

constexpr const FrameRect& RectOf(Frame frame) { return kFrameRects[static_cast<std::size_t>(frame)]; }

}  // namespace ParticleEngine
