/*
 * Holds what particle effects have in common: the shared vertex buffers, the placing of an emitter
 * and its creation sound. Positions and directions are passed up the chain of supers, each adding
 * its own share. InitializeParticleManagerBuffer has to run before the index buffer is used, which
 * is all zeros until then.
 */
#include "particles/base_particle_manager.h"

#include <algorithm>
#include <numeric>

#include "particles/effect_scene.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "render/isometry_graphic_engine.h"

// OctantAngle counts in steps of 45 degrees, hence the factor: (1, 1, 0) has a theta of 2 octants,
// or pi/2, and a phi of 1 octant, or pi/4.
void fast_to_sphere(const vector3d& v, sphere_vector& sphere) {
    constexpr float kOctant = F_PI / 4;
    sphere.radius = v.getLength();
    sphere.theta = OctantAngle(v.z, fastSquareRoot(v.x * v.x + v.y * v.y)) * kOctant;
    sphere.phi = OctantAngle(v.x, v.y) * kOctant;
}

namespace ParticleEngine {

vector2d<float> BaseParticleManager::vertex_buffer[kMaxVertices];
vector2d<float> BaseParticleManager::uvs_buffer[kMaxVertices];
std::uint16_t BaseParticleManager::quad_buffer[kMaxVertices];
Colour BaseParticleManager::color_buffer[kMaxVertices];
std::int16_t BaseParticleManager::zdeph_buffer[kMaxVertices / kQuadCorners];

BaseParticleManager::BaseParticleManager(const Properties*)
    : scale_(DisplayManager::GetHDCoef() * DisplayManager::ScaleGraphics()) {}

void BaseParticleManager::InitializeParticleManagerBuffer() {
    // The indices wrap at 65,536. That does no harm, as quads are drawn in the order in which they were written.
    std::iota(std::begin(quad_buffer), std::end(quad_buffer), std::uint16_t{0});
    std::ranges::fill(zdeph_buffer, 0);
}

bool BaseParticleManager::IsUpdatable() const { return !ConfigManager::Instance()->unitModePaused; }

CIwTexture* BaseParticleManager::Texture() const {
    return IsometryGraphicEngine::Instance()->EffectTextureById(getIDTexture());
}

void BaseParticleManager::SetSoundActionHelper(const AutoRef<Sound::SoundActionHelper>& helper) {
    SoundGameObjectFunctionality::SetSoundActionHelper(helper);
    // Setting another helper makes the sound due again. It plays at once if the effect already has
    // a position, otherwise from the first StoreEmitPosition.
    creationSoundDue_ = true;
    PlayCreationSoundOncePlaced();
}

void BaseParticleManager::StoreEmitPosition(vector3d position) {
    emitPosition_ = position;
    placed_ = true;
    PlayCreationSoundOncePlaced();
}

// A sound keeps the volume that it starts with, and that depends on where it comes from.
void BaseParticleManager::PlayCreationSoundOncePlaced() {
    if (!creationSoundDue_ || !placed_) return;
    // Cleared so that later moves, which come through here too, do not start the sound again.
    creationSoundDue_ = false;
    PlaySoundForActionWithBinding(EffectSoundCreated, Retain<Sound::SoundInstBindInfoDelegate>(this));
}

vector3d BaseParticleManager::ComputeOffscreenCoordinate(vector3d offset) const {
    const vector3d point = EmitPosition() + offset;
    // Only the topmost effect projects: a child at (1, 0, 0) under a super at (10, 5, 0) hands on
    // (11, 5, 0).
    return super_.IsAlive() ? super_->ComputeOffscreenCoordinate(point) : ComputeLeafPosition(point);
}

vector3d BaseParticleManager::ComputeLeafPosition(vector3d point) const {
    return EffectScene::Current().FieldToMap().Linear(point);
}

sphere_vector BaseParticleManager::ComputeDirectionShpere(vector3d direction) const {
    sphere_vector sphere;
    fast_to_sphere(direction, sphere);
    // This effect's own direction is left out here; the sphere form, called on the super, adds the
    // super's.
    return super_.IsAlive() ? super_->ComputeDirectionShpere(sphere) : sphere;
}

sphere_vector BaseParticleManager::ComputeDirectionShpere(sphere_vector direction) const {
    sphere_vector own;
    fast_to_sphere(emitDirection_, own);
    // Only the angles are added, so the result keeps the radius of the direction passed in.
    direction.theta += own.theta;
    direction.phi += own.phi;
    return super_.IsAlive() ? super_->ComputeDirectionShpere(direction) : direction;
}

vector3d BaseParticleManager::ComputeDirection(vector3d direction) const {
    return ComputeDirectionShpere(direction).ToVector();
}

}  // namespace ParticleEngine
