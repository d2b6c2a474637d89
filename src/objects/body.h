// Everything on the battlefield is a body: a kind, up to three animation layers, and a controller that holds its
// position and behaviour. The body turns the points of its sprite frames into points of the field.
#pragma once

#include <string>

#include "core/ref.h"
#include "core/vector.h"
#include "model/body_kind.h"
#include "render/animation/complex_animation.h"
#include "sound/sound_inst_safe.h"

class BaseController;
class TiXmlElement;
struct FramePoint;

// Only the set-up, the layer accessors and IsUpdatable work before there is a controller.
class CBody : public Sound::SoundInstBindInfoDelegate {
public:
    void SetTile(AutoRef<MovementAnimation> animation, ComplexAnimationType layer);
    void SetTile(MovementAnimation* animation, ComplexAnimationType layer);
    // Also tells the controller its body.
    void SetController(AutoRef<BaseController> controller);
    void SetController(BaseController* controller);
    void SetBodyType(ObjectGenerator::EnumCBody kind) { bodyType_ = kind; }

    ObjectGenerator::EnumCBody GetBodyType() const { return bodyType_; }
    std::string GetBodyTypeStr() const;
    const AutoRef<BaseController>& GetController() const { return controller_; }
    // Empty, or null, for a layer that the body does not have.
    WeakRef<MovementAnimation> GetAnimation(ComplexAnimationType layer) const { return animation_.GetAnimation(layer); }
    MovementAnimation* Layer(ComplexAnimationType layer) const { return animation_.Layer(layer); }
    bool IsBodyLoaded() const { return animation_.IsLoaded(); }

    void update(int ms);
    void FreeResources();
    bool IsUpdatable() const;
    bool IsCanBeSelected() const;
    // The world and the renderer drop a body once it is deallocated.
    void SetObjectDeallocated(bool deallocated);
    bool isObjectDeallocated() const;

    // Whether the body belongs in the save document.
    virtual bool IsRestoredForGameState();
    void SaveState(TiXmlElement* element);
    // The reader of the element has already created a body of its "Type".
    void RestoreState(TiXmlElement* element);

    // On the field.
    vector3d GetObjectPosition(ComplexAnimationType layer = ComplexAnimationType::Body) const;
    void SetObjectPosition(vector3d position);
    vector2d<float> GetPositionOnPlane() const;
    // Puts the body on the ground at that point.
    void SetPositionOnPlane(vector2d<float> point);
    vector3d GetSoundObjectPosition() override;

    // The map pixel of the layer's anchor, and of its frame's top-left corner.
    vector2d<int> GetObjectTargetScreenPositionXY(ComplexAnimationType layer) const;
    vector2d<int> GetScreenPosition(ComplexAnimationType layer) const;
    // The depth of the layer's anchor, with and without the kind's depth offset.
    float GetZdeph(ComplexAnimationType layer) const;
    float GetZdephOptimize(ComplexAnimationType layer) const;

    // The field point under a pixel of the layer's current frame. `withAnimationDepth` adds the kind's depth offset.
    vector3d ComputeCoordinate(vector2d<short> point, float depthOffset, ComplexAnimationType layer, bool useDepthHook,
                               bool withAnimationDepth) const;
    vector3d ComputeCoordinate(vector2d<short> point, ComplexAnimationType layer, bool withAnimationDepth) const;
    // Where projectiles start, where they aim, and where a damaged building burns.
    vector3d WeaponCoordinate(ComplexAnimationType layer, bool withAnimationDepth) const;
    vector3d BodyCoordinate(ComplexAnimationType layer, bool withAnimationDepth) const;
    vector3d RuineHelperCoordinate(int index, ComplexAnimationType layer, bool withAnimationDepth) const;

private:
    vector3d CoordinateOf(const FramePoint& point, ComplexAnimationType layer, bool withAnimationDepth) const;

    ComplexAnimation animation_;
    AutoRef<BaseController> controller_;
    ObjectGenerator::EnumCBody bodyType_ = ObjectGenerator::EnumCBody::NoneObject;
    // The anchor on the map as last shown, for all layers. It ignores tiny moves, so a body at rest does not jitter.
    mutable vector2d<float> screenCache_;
};
