/*
 * Turns the emitter's place and direction into the cached map point and matrix that
 * ParticleManager copies into each newborn, so moving the emitter leaves older particles alone. It
 * also meters births by elapsed time and sets colour, size and frame from a particle's age.
 * ApplyLook scales by the view ratio last read, so ReadViewRatio must run first.
 */
#include "particles/pool/particle_pool.h"

#include "core/matrix.h"
#include "particles/pool/particle_manager.h"
#include "platform/display_manager.h"

namespace ParticleTextureManager {

// Indexed by Frame, with corners in the order vertexProc builds them: top left, bottom left,
// bottom right, top right. A rect at x 64, 32 wide, in a texture 256 wide spans 0.25 to 0.375.
constinit const std::array<ParticleEngine::Corners<vector2d<float>>, ParticleEngine::kFrameRects.size()> points = [] {
    std::array<ParticleEngine::Corners<vector2d<float>>, ParticleEngine::kFrameRects.size()> table{};
    std::ranges::transform(ParticleEngine::kFrameRects, table.begin(), [](const ParticleEngine::FrameRect& rect) {
        const auto [width, height] = ParticleEngine::kEffectTextureSizes[rect.texture];
        const float left = static_cast<float>(rect.x) / width;
        const float right = static_cast<float>(rect.x + rect.width) / width;
        const float top = static_cast<float>(rect.y) / height;
        const float bottom = static_cast<float>(rect.y + rect.height) / height;
        return ParticleEngine::Corners<vector2d<float>>{{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    });
    return table;
}();

}  // namespace ParticleTextureManager

namespace ParticleEngine {

template class ParticleManager<CommonParticle>;
template class ParticleManager<CommonParticleStatic>;
template class StaticParticleManager<CommonParticleStatic>;

vector2d<float> CurrentViewRatio() {
    const DisplayManager& display = *DisplayManager::Instance();
    return {display.uiWidth * display.invViewWidth, display.uiHeight * display.invViewHeight};
}

ParticlePool::ParticlePool(const PoolSettings& settings)
    : settings_(settings), emitterMatrix_(EffectScene::Current().FieldToMap()) {}

void ParticlePool::EmitPosition(vector3d position) {
    StoreEmitPosition(position);
    screenEmitPosition_ = ComputeOffscreenCoordinate();
}

void ParticlePool::EmitDirection(vector3d direction) {
    StoreEmitDirection(direction);
    const sphere_vector sphere = ComputeDirectionShpere();
    float rotation[4][4];
    float aboutZ[4][4];
    MatrixYRotation(sphere.theta, rotation);
    MatrixZRotation(sphere.phi, aboutZ);
    matrixMultyplied(rotation, aboutZ, rotation);

    const Projection turn = Projection::FromRows(rotation);
    const Projection camera = EffectScene::Current().FieldToMap();
    // Only the linear part of the camera applies to the turned axes, as they are directions; its
    // origin is carried over once.
    emitterMatrix_ = {camera.Linear(turn.x), camera.Linear(turn.y), camera.Linear(turn.z), camera.origin};
}

int ParticlePool::TakeDueParticles(int ms) {
    // Time does not build up while nothing is left to emit, and a rate near zero never reaches the
    // division below.
    if (remainingCount_ < 1 || std::abs(rate_) <= epsilon) return 0;
    emissionMs_ += ms;
    if (emissionMs_ < 1) return 0;
    const int due = TruncateToInt(rate_ * static_cast<float>(emissionMs_) / 1000);
    // Takes off only the time the due particles used. At 30 a second, 50 ms gives 1 particle,
    // spends 33 ms and keeps 17 for the next call.
    emissionMs_ -= TruncateToInt(static_cast<float>(std::int64_t{due} * 1000) / rate_);
    return due;
}

void ParticlePool::ApplyLook(CommonParticle& particle, const Look& look, float sizeMultiplier) const {
    const float age = particle.Age();
    if (!look.colour.empty()) {
        const float share = ParticleMathHelper::ShareOfSegment(look.colour, particle.colourCursor, age);
        // Read after ShareOfSegment, which may move the cursor. The second ramp reuses both cursor
        // and share, hence its need for equal times.
        const int from = particle.colourCursor;
        Channels colour = Mix(ToChannels(look.colour[from].value), ToChannels(look.colour[from + 1].value), share);
        if (!look.colour2.empty()) {
            const Channels other =
                Mix(ToChannels(look.colour2[from].value), ToChannels(look.colour2[from + 1].value), share);
            colour = Mix(colour, other, particle.colourMix);
        }
        particle.colour = ToColour(colour);
    }
    if (!look.size.empty()) {
        const HalfSize size = ParticleMathHelper::procParam(look.size, particle.sizeCursor, age);
        particle.halfSize = ConvertScreenToRealSizeFloat(size) * (sizeMultiplier * particle.sizeFactor);
    }
    // Frames switch without blending, and Step never returns the last keyframe, so that entry's
    // image is not shown.
    if (!look.image.empty()) particle.frame = ParticleMathHelper::Step(look.image, particle.imageCursor, age).value;
}

float ParticlePool::GroundUnder(const CommonParticle& particle) const {
    const EffectScene& scene = EffectScene::Current();
    const vector3d point = scene.MapToField(particle.MapPoint());
    // Negative where the ground lies below the emitter: ground at 12 under an emitter at 20 gives
    // -8.
    return scene.GroundHeight(point.x, point.y) - EmitPosition().z;
}

}  // namespace ParticleEngine
