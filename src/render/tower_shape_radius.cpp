/*
 * Animates a disc of wedges around a tower and keeps its screen vertices and colours ready for
 * drawing. The public calls set a target and a state; update then moves the radius through Glide
 * or Bounce, turns the disc and projects it anew. A bounce also fades the colours and can switch
 * the ring off, while a glide changes only the radius.
 */
#include "render/tower_shape_radius.h"

#include <algorithm>
#include <cmath>

#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "render/colour_mix.h"

using UserInterface::UIColour;

namespace {

constexpr UIColour kCentreStart{58, 124, 255, 220};
constexpr UIColour kCentreEnd{58, 124, 255, 0};
constexpr UIColour kRimStart{109, 254, 255, 150};
constexpr UIColour kRimEnd{5, 255, 21, 0};

constexpr float kFullTurn = 2 * F_PI;
constexpr float kWedgeAngle = kFullTurn / TowerShapeRadius::kWedgeCount;
// The rim hangs this far below a raised centre, but never under the ground.
constexpr float kRimDrop = 100;

// Speeds are per millisecond.
constexpr float kRotationSpeed = 0.003f;
constexpr float kGlideSpeed = 0.25f;
// A full fade in takes about 84 ms, a full fade out 125 ms.
constexpr float kFadeInSpeed = 0.012f;
constexpr float kFadeOutSpeed = 0.008f;

// Each bounce is slower and shorter than the one before, until it is too short to see.
constexpr float kBounceSlowing = 3;
// With a target of 300 the radius turns at 500, 260 and 308. The overshoot has then shrunk from
// 200 through 40 and 8 to 1.6, below kSmallestOvershoot, so the ring rests at 308 until a glide
// closes the gap.
constexpr float kBounceShortening = 5;
constexpr float kSmallestOvershoot = 5;
constexpr float kGlideTolerance = 0.001f;

float Approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

std::array<UIColour, TowerShapeRadius::kVertexCount> TowerShapeRadius::Transparent() {
    std::array<UIColour, kVertexCount> colours;
    colours.fill({0, 0, 0, 0});
    return colours;
}

void TowerShapeRadius::RecalculateShapeWithRadiusAndPosition(float radius, vector3d position) {
    // Comes first because the direction below is chosen from the targetRadius_ that it sets.
    StartBounce(radius, 1);
    radius_ = kSmallestRadius;
    position_ = position;
    alphaScale_ = 0;
    rotation_ = kFirstRotation;
    bounceDirection_ = targetRadius_ > radius_ ? 1 : -1;
    RecalculateShape();
}

void TowerShapeRadius::RecalculateShapeWithRadiusAndPositionAnimation(float radius, vector3d position) {
    position_ = position;
    // A call in mid-bounce must not replace the bounce's target, which is 0 while the ring hides.
    if (state_ == State::Bouncing) return;
    targetAlphaScale_ = 1;
    targetRadius_ = radius;
    state_ = State::Gliding;
    RecalculateShape();
}

// Shrinks from whatever radius and opacity the ring has now. From 300, steps of 16 ms give 172 and
// then 44, which is under kSmallestRadius and switches the ring off.
void TowerShapeRadius::RecalculateShapeOnHide() {
    StartBounce(0, 0);
    bounceDirection_ = radius_ < 0 ? 1 : -1;
}

void TowerShapeRadius::Reset() {
    RecalculateShapeOnHide();
    // At radius 0 the two rim points of a wedge coincide, so it covers nothing, and the next
    // Bounce finds the ring collapsed.
    radius_ = 0;
    RecalculateShape();
}

// Leaves bounceDirection_ to the caller, who must set it before the next update.
void TowerShapeRadius::StartBounce(float targetRadius, float targetAlphaScale) {
    targetRadius_ = targetRadius;
    targetAlphaScale_ = targetAlphaScale;
    bounceSpeed_ = kFirstBounceSpeed;
    overshoot_ = kFirstOvershoot;
    state_ = State::Bouncing;
}

// Radius and state move on even while the ring is switched off; only the turning and the
// projection are skipped.
void TowerShapeRadius::update(int ms) {
    const auto elapsed = static_cast<float>(ms);
    if (state_ == State::Gliding) Glide(elapsed);
    if (state_ == State::Bouncing) Bounce(elapsed);
    if (!renderable_) return;

    rotation_ += elapsed * kRotationSpeed;
    if (rotation_ >= kFullTurn) rotation_ -= kFullTurn;
    RecalculateShape();
}

void TowerShapeRadius::Glide(float ms) {
    if (std::abs(targetRadius_ - radius_) <= kGlideTolerance) {
        state_ = State::Still;
    } else {
        radius_ = Approach(radius_, targetRadius_, kGlideSpeed * ms);
    }
}

void TowerShapeRadius::Bounce(float ms) {
    // One step can be longer than the smallest disc is wide, so the radius is tested before it as well as after, and
    // signed: a step past the centre leaves a negative radius, which would draw the disc again, mirrored.
    const bool wasCollapsed = radius_ < kSmallestRadius;
    MoveRadius(ms);
    if (wasCollapsed || radius_ < kSmallestRadius) {
        state_ = State::Still;
        renderable_ = false;
    }
    Fade(ms);
    if (overshoot_ < kSmallestOvershoot) state_ = State::Still;
}

// The turning point lies overshoot_ beyond the target. A step that passes it is cut back to it,
// and the rest of that step's time is dropped.
void TowerShapeRadius::MoveRadius(float ms) {
    radius_ += bounceDirection_ * bounceSpeed_ * ms;
    const float turningPoint = targetRadius_ + bounceDirection_ * overshoot_;
    if (bounceDirection_ > 0 ? radius_ <= turningPoint : radius_ >= turningPoint) return;

    radius_ = turningPoint;
    bounceDirection_ = -bounceDirection_;
    bounceSpeed_ /= kBounceSlowing;
    overshoot_ /= kBounceShortening;
}

// The colours take the scale as it was before this step. Its targets are 0 and 1 and Approach
// never passes them, so a scaled alpha still fits a byte.
void TowerShapeRadius::Fade(float ms) {
    const auto faded = [this](UIColour colour) {
        colour.a = static_cast<std::uint8_t>(alphaScale_ * colour.a);
        return colour;
    };
    RecalculateColor(faded(kCentreStart), faded(kCentreEnd), faded(kRimStart), faded(kRimEnd));

    const float speed = alphaScale_ > targetAlphaScale_ ? kFadeOutSpeed : kFadeInSpeed;
    alphaScale_ = Approach(alphaScale_, targetAlphaScale_, speed * ms);
}

// Neighbouring wedges share a rim point, so it is projected once and carried over; index
// kWedgeCount lies a full turn on and closes the disc. For a centre at height 130 over ground at
// 50 the rim lies at max(30, 50) = 50.
void TowerShapeRadius::RecalculateShape() {
    const auto project = [&camera = *Camera::Instance()](vector3d point) {
        const vector3d onScreen = camera.ProjectReal(point);
        return vector2d<float>{onScreen.x, onScreen.y};
    };
    const float ground = PlaneRoad::Instance()->GetZCoorOnPlane(position_.x, position_.y);
    const float rimHeight = std::max(position_.z - kRimDrop, ground);
    const auto rimPoint = [&](int index) {
        const float angle = rotation_ + static_cast<float>(index) * kWedgeAngle;
        return project({position_.x + radius_ * fast_cos(angle), position_.y + radius_ * fast_sin(angle), rimHeight});
    };

    const vector2d<float> centre = project(position_);
    vector2d<float> rim = rimPoint(0);
    for (int wedge = 0; wedge < kWedgeCount; ++wedge) {
        vector2d<float>* corners = &vertex[4 * wedge];
        corners[3] = rim;
        corners[1] = corners[2] = centre;
        corners[0] = rim = rimPoint(wedge + 1);
    }
}

void TowerShapeRadius::RecalculateColor(UIColour centreStart, UIColour centreEnd, UIColour rimStart, UIColour rimEnd) {
    for (int wedge = 0; wedge < kWedgeCount; ++wedge) {
        UIColour* corners = &color[4 * wedge];
        corners[0] = getColor(rimStart, rimEnd, wedge, kWedgeCount);
        corners[1] = corners[2] = getColor(centreStart, centreEnd, wedge, kWedgeCount);
        corners[3] = getColor(rimStart, rimEnd, wedge + 1, kWedgeCount);
    }
}
