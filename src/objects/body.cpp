/*
 * Joins a controller, which owns the position and behaviour, to the animation layers, which own
 * the frames, and converts between field and map pixels. Most behaviour is passed straight to the
 * controller, so it must be set before those calls. For a point on a frame, the anchor is
 * projected to a pixel, the frame's offsets are applied, a depth is chosen, and the camera turns
 * the result back into a field point. Asking for a pixel also updates the smoothed anchor that the
 * layers share.
 */
#include "objects/body.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/field/camera.h"
#include "objects/base_controller.h"
#include "platform/config_manager.h"
#include "platform/xml_building.h"
#include "render/animation/movement_animation.h"

namespace {

constexpr float kJitterPixels = 0.2f;
// Far off any map, yet small enough for integer sums with it never to overflow.
constexpr float kFarthestPixel = 1e8f;

constexpr char kControllerElement[] = "Controller";

// The comparison is with the value last shown, not the last actual one, so slow drift adds up
// until it becomes visible. From 10, an actual 10.15 leaves 10 in place, while 10.25 is taken
// over. A NaN fails the comparison and changes nothing, and an infinite value is clamped.
void FollowUnlessTiny(float& shown, float actual) {
    if (std::abs(actual - shown) > kJitterPixels) shown = std::clamp(actual, -kFarthestPixel, kFarthestPixel);
}

}  // namespace

void CBody::SetTile(AutoRef<MovementAnimation> animation, ComplexAnimationType layer) {
    animation_.SetAnimation(layer, std::move(animation));
}

void CBody::SetTile(MovementAnimation* animation, ComplexAnimationType layer) { SetTile(Retain(animation), layer); }

// The body owns the controller, while the controller holds only a weak reference back, so the two
// do not keep each other alive. Null is accepted and leaves the body without a controller.
void CBody::SetController(AutoRef<BaseController> controller) {
    controller_ = std::move(controller);
    if (controller_) controller_->SetBodyObj(this);
}

void CBody::SetController(BaseController* controller) { SetController(Retain(controller)); }

std::string CBody::GetBodyTypeStr() const { return ObjectGenerator::StringToEnumCBodyConversion::ToString(bodyType_); }

void CBody::update(int ms) { controller_->update(ms); }

void CBody::FreeResources() { controller_->FreeResources(); }

// Works without a controller, in which case the pause setting alone decides and ConfigManager must
// exist.
bool CBody::IsUpdatable() const {
    return controller_ ? controller_->IsUpdatable() : !ConfigManager::Instance()->unitModePaused;
}

bool CBody::IsCanBeSelected() const { return controller_->IsCanBeSelected(); }

void CBody::SetObjectDeallocated(bool deallocated) { controller_->MarkObjectAsDeallocated(deallocated); }

bool CBody::isObjectDeallocated() const { return controller_->IsDeallocated(); }

// A body already marked as deallocated is kept out of the save, whatever its controller answers.
bool CBody::IsRestoredForGameState() { return controller_->IsRestoredForGameState() && !isObjectDeallocated(); }

void CBody::SaveState(TiXmlElement* element) {
    element->SetAttribute("Type", GetBodyTypeStr().c_str());
    controller_->SaveState(&AppendXmlElement(*element, kControllerElement));
}

// Without a controller element the body keeps the state it was created with.
void CBody::RestoreState(TiXmlElement* element) {
    if (TiXmlElement* state = element->FirstChildElement(kControllerElement)) controller_->RestoreState(state);
}

vector3d CBody::GetObjectPosition(ComplexAnimationType layer) const {
    switch (layer) {
    case ComplexAnimationType::Body:
    case ComplexAnimationType::Shadow: return controller_->Position();
    // The weapon layer sits at the weapon point of the main layer's current frame. Asking for Body
    // here is what ends the recursion, since the position of that layer comes directly from the
    // controller.
    case ComplexAnimationType::Weapon: return WeaponCoordinate(ComplexAnimationType::Body, true);
    }
    return {};
}

void CBody::SetObjectPosition(vector3d position) { controller_->SetPosition(position); }

vector2d<float> CBody::GetPositionOnPlane() const { return controller_->GetPositionOnPlane(); }

void CBody::SetPositionOnPlane(vector2d<float> point) { controller_->SetPositionOnPlane(point); }

vector3d CBody::GetSoundObjectPosition() { return controller_->Position(); }

// Steady to look at but not exact: the returned pixel can lag behind the true projection by the
// jitter limit before rounding. The clamp in the cache keeps the rounded value within the range of
// int.
vector2d<int> CBody::GetObjectTargetScreenPositionXY(ComplexAnimationType layer) const {
    const vector3d anchor = Camera::Instance()->Project(GetObjectPosition(layer));
    FollowUnlessTiny(screenCache_.x, anchor.x);
    FollowUnlessTiny(screenCache_.y, anchor.y);
    return RoundHalfAway(screenCache_);
}

vector2d<int> CBody::GetScreenPosition(ComplexAnimationType layer) const {
    const vector2d<int> anchor = GetObjectTargetScreenPositionXY(layer);
    const MovementAnimation* animation = Layer(layer);
    if (!animation) return anchor;
    const FramePoint centre = animation->Effect().GetCenterPosition();
    // Moves from the anchor to the frame's corner. With an anchor at (100, 80), no animation
    // offset and a centre at (20, 30), the corner is (80, 50).
    return anchor + animation->GetPosition() - vector2d<int>{centre.x, centre.y};
}

float CBody::GetZdeph(ComplexAnimationType layer) const {
    const MovementAnimation* animation = Layer(layer);
    return GetZdephOptimize(layer) + (animation ? animation->GetZdeph() : 0);
}

float CBody::GetZdephOptimize(ComplexAnimationType layer) const {
    return Camera::Instance()->Project(GetObjectPosition(layer)).z;
}

vector3d CBody::ComputeCoordinate(vector2d<short> point, float depthOffset, ComplexAnimationType layer,
                                  bool useDepthHook, bool withAnimationDepth) const {
    const Camera& camera = *Camera::Instance();
    vector2d<int> pixel = GetScreenPosition(layer) + vector2d<int>{point.x, point.y};
    // Takes out the animation's own offset, which GetScreenPosition has added, so the point
    // depends only on anchor, centre and frame. For an anchor x of 100, offset 7, centre 20 and
    // point 5, the corner is 87 and the pixel 87 + 5 - 7 = 85.
    if (const MovementAnimation* animation = Layer(layer)) pixel -= animation->GetPosition();

    float depth = (withAnimationDepth ? GetZdeph(layer) : GetZdephOptimize(layer)) + depthOffset;
    // The hook lets the camera adjust the depth for the pixel's distance from the anchor; without
    // it the whole frame shares one depth.
    if (useDepthHook) depth = camera.GetZdephOffset(GetObjectTargetScreenPositionXY(layer), pixel, depth);
    return camera.FromScreenToGameField({static_cast<float>(pixel.x), static_cast<float>(pixel.y), depth});
}

vector3d CBody::ComputeCoordinate(vector2d<short> point, ComplexAnimationType layer, bool withAnimationDepth) const {
    return ComputeCoordinate(point, 0, layer, true, withAnimationDepth);
}

vector3d CBody::WeaponCoordinate(ComplexAnimationType layer, bool withAnimationDepth) const {
    const MovementAnimation* animation = Layer(layer);
    return CoordinateOf(animation ? animation->Effect().GetWeaponCoordinate() : FramePoint{}, layer,
                        withAnimationDepth);
}

vector3d CBody::BodyCoordinate(ComplexAnimationType layer, bool withAnimationDepth) const {
    const MovementAnimation* animation = Layer(layer);
    // With no frame to take a point from, the layer's own position serves as the aim.
    if (!animation) return GetObjectPosition(layer);
    return CoordinateOf(animation->Effect().BodyCoordinate(), layer, withAnimationDepth);
}

vector3d CBody::RuineHelperCoordinate(int index, ComplexAnimationType layer, bool withAnimationDepth) const {
    const MovementAnimation* animation = Layer(layer);
    return CoordinateOf(animation ? animation->Effect().GetCoordinateRuineHelper(index) : FramePoint{}, layer,
                        withAnimationDepth);
}

// The z of a frame point is used as a depth offset, not as a pixel, and the camera's hook stays
// off, so that stored depth is applied unchanged.
vector3d CBody::CoordinateOf(const FramePoint& point, ComplexAnimationType layer, bool withAnimationDepth) const {
    return ComputeCoordinate({point.x, point.y}, point.z, layer, false, withAnimationDepth);
}
