// The base of every particle effect: an emitter with a lifetime, which writes its quads into buffers that all effects
// share. Its owners update it while it is visible and updatable, draw it while it is visible, and call FreeResources
// and drop it once isObjectDeallocated() is true.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/ref.h"
#include "core/vector.h"
#include "model/colour.h"
#include "model/rect.h"
#include "particles/effect_frames.h"
#include "sound/sound_game_object.h"

class CIwTexture;

namespace Model {
class BasePropertyProcessor;
}
namespace UserInterface {
class ControlElement;
}

// Angles are in radians.
struct sphere_vector {
    float radius = 0;
    float theta = 0;  // from +z
    float phi = 0;    // from +x, in the ground plane

    vector3d ToVector() const {
        const float flat = radius * fast_sin(theta);
        return {flat * fast_cos(phi), flat * fast_sin(phi), radius * fast_cos(theta)};
    }
};

// The angles are exact at multiples of 45 degrees and rough between them.
void fast_to_sphere(const vector3d& v, sphere_vector& sphere);

namespace ParticleEngine {

using Colour = UserInterface::UIColour;
using Properties = Model::BasePropertyProcessor;

// A quad's corners, in the order top-left, bottom-left, bottom-right, top-right.
inline constexpr int kQuadCorners = 4;
template <class T>
using Corners = std::array<T, kQuadCorners>;

// The share of a life that has passed, from 0 to 1.
constexpr float AgeOf(float left, float total) { return total > 0 ? std::clamp(1 - left / total, 0.f, 1.f) : 1; }

class BaseParticleManager : public Sound::SoundGameObjectFunctionality<true>, public Sound::SoundInstBindInfoDelegate {
public:
    static constexpr int kMaxVertices = 100'000;

    // Starts visible but inactive. Only the effects that have parameters read the bag.
    explicit BaseParticleManager(const Properties* properties = nullptr);

    // Fills the index buffer and clears the depths.
    static void InitializeParticleManagerBuffer();

    virtual void update(int ms) = 0;
    virtual bool isObjectDeallocated() const = 0;
    // False while the units are paused, except for the effects that belong to the scenery or the interface.
    virtual bool IsUpdatable() const;
    virtual void onFreeEffect() {}
    virtual void SetProperty(const Properties*) {}

    // Writes this frame's quads into the shared buffers from vertex `first` (a multiple of 4) on, as far as there is
    // room, and answers their positions in screen pixels.
    virtual const vector2d<float>* getVertexs(int first) = 0;
    // The shared buffers from an entry on. Depths count quads, the others vertices.
    virtual const std::uint16_t* getQuadList(int first) const { return quad_buffer + first; }
    virtual const vector2d<float>* getUVs(int first) const { return uvs_buffer + first; }
    virtual const Colour* GetColors(int first) const { return color_buffer + first; }
    virtual std::int16_t* GetZDeph(int firstQuad) const { return zdeph_buffer + firstQuad; }
    // What the last getVertexs wrote.
    virtual int getNumberOfVertexs() const { return kQuadCorners * quadsWritten_; }
    virtual int getNumberOfQuadList() const { return kQuadCorners * quadsWritten_; }
    virtual int getIDTexture() const { return kParticleTexture; }
    virtual CIwTexture* Texture() const;

    // Both are in field units, relative to the super effect while there is one.
    virtual void EmitPosition(vector3d position) = 0;
    virtual vector3d EmitPosition() const { return emitPosition_; }
    virtual void EmitDirection(vector3d direction) = 0;
    vector3d EmitDirection() const { return emitDirection_; }
    // Particles still to emit. With 0 the effect ends once those alive have died.
    virtual int RemainingCountOfEmmit() const = 0;
    virtual void RemainingCountOfEmmit(int count) = 0;
    // Particles per second.
    virtual void SpeedOfEmit(float rate) = 0;
    // The effect that carries this one, held weakly; null for none.
    void Super(BaseParticleManager* parent) { super_ = parent; }

    // An effect that turns inactive is finished.
    bool Active() const { return active_; }
    void Active(bool active) { active_ = active; }
    // A hidden effect is suspended, not finished.
    bool Visible() const { return visible_; }
    void Visible(bool visible) { visible_ = visible; }

    // In milliseconds; unlimited unless set.
    float LifetimeLeft() const { return lifetimeLeft_; }
    void LifetimeLeft(float ms) { lifetimeLeft_ = ms; }
    float TotalTime() const { return totalTime_; }
    // Starts a life of the given length.
    void SetLifetime(float ms) { lifetimeLeft_ = initialLifetime_ = totalTime_ = ms; }
    // Makes the effect end in its next update.
    void Expire() { lifetimeLeft_ = initialLifetime_ = -1; }

    // Only effects of the interface remember the control that shows them.
    virtual void ControlElement(UserInterface::ControlElement*) {}
    virtual UserInterface::ControlElement* ControlElement() const { return nullptr; }
    UserInterface::UILayer Layer() const { return layer_; }
    void Layer(UserInterface::UILayer layer) { layer_ = layer; }
    float Transparent() const { return transparent_; }
    void Transparent(float transparent) { transparent_ = transparent; }

    // Plays the table's creation sound, as soon as the effect has a position to be heard from.
    void SetSoundActionHelper(const AutoRef<Sound::SoundActionHelper>& helper) override;
    vector3d GetSoundObjectPosition() override { return EmitPosition(); }

    // The emitter, plus `offset`, in map pixels and depth from the field's origin.
    vector3d ComputeOffscreenCoordinate(vector3d offset = {}) const;
    // The same for a point on its own.
    vector3d ComputeLeafPosition(vector3d point) const;
    // A direction with the angles of the supers' directions added; the sphere form adds this effect's too.
    sphere_vector ComputeDirectionShpere() const { return ComputeDirectionShpere(emitDirection_); }
    sphere_vector ComputeDirectionShpere(vector3d direction) const;
    sphere_vector ComputeDirectionShpere(sphere_vector direction) const;
    vector3d ComputeDirection(vector3d direction) const;

protected:
    // For the overrides of EmitPosition and EmitDirection.
    void StoreEmitPosition(vector3d position);
    void StoreEmitDirection(vector3d direction) { emitDirection_ = direction; }

    float Age() const { return AgeOf(lifetimeLeft_, initialLifetime_); }
    // Multiplies the size of every quad.
    float Scale() const { return scale_; }
    void Scale(float scale) { scale_ = scale; }

    void ClearQuads() { quadsWritten_ = 0; }
    // How many more quads fit into a pass that began at vertex `first`.
    int QuadRoom(int first) const { return (kMaxVertices - first) / kQuadCorners - quadsWritten_; }
    void SetNextQuadDepth(int first, std::int16_t depth) { zdeph_buffer[first / kQuadCorners + quadsWritten_] = depth; }
    void AddQuad(int first, const Corners<vector2d<float>>& positions, const Corners<vector2d<float>>& uvs,
                 const Corners<Colour>& colours) {
        const int vertex = first + kQuadCorners * quadsWritten_++;
        for (int corner = 0; corner < kQuadCorners; ++corner) {
            vertex_buffer[vertex + corner] = positions[corner];
            uvs_buffer[vertex + corner] = uvs[corner];
            color_buffer[vertex + corner] = colours[corner];
        }
    }

    static vector2d<float> vertex_buffer[kMaxVertices];
    static vector2d<float> uvs_buffer[kMaxVertices];
    static std::uint16_t quad_buffer[kMaxVertices];
    static Colour color_buffer[kMaxVertices];
    static std::int16_t zdeph_buffer[kMaxVertices / kQuadCorners];

private:
    void PlayCreationSoundOncePlaced();

    int quadsWritten_ = -1;
    vector3d emitPosition_;
    vector3d emitDirection_{0, 0, 1};
    float lifetimeLeft_ = infinity_float;
    float initialLifetime_ = infinity_float;
    float totalTime_ = infinity_float;
    bool active_ = false;
    bool visible_ = true;
    bool placed_ = false;
    bool creationSoundDue_ = false;
    float scale_;
    float transparent_ = 0;
    WeakRef<BaseParticleManager> super_;
    UserInterface::UILayer layer_ = UserInterface::kNoLayer;
};

}  // namespace ParticleEngine
