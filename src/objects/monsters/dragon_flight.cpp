// How a dragon steers: one of eight headings towards its target, a height that it keeps above the ground and the
// target, and the turn of its head towards what it attacks.
#include <algorithm>
#include <cmath>

#include "core/fast_math.h"
#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "objects/body.h"
#include "objects/monsters/dragon_controller.h"
#include "render/animation/movement_animation.h"

namespace {

// Smaller changes of heading are ignored, so that a dragon does not waver between two directions.
constexpr float kLeastTurn = F_PI * 30 / 180;
constexpr float kFullTurn = 2 * F_PI;
// Away from a point without any direction: a whole number of turns, so no first heading looks like no change.
constexpr float kNoHeading = 4 * F_PI;

constexpr vector2d<int> kGridDirections[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

float Heading(vector2d<float> v) { return kFullTurn * (OctantAngle(v.x, v.y) / 8); }

float TurnBetween(float from, float to) {
    const float turn = from - to;
    return std::min({std::abs(turn), std::abs(turn + kFullTurn), std::abs(turn - kFullTurn)});
}

// -1, 0 or 1, with 0 for anything within `epsilon` of 0.
int SignOf(float value) {
    if (value > epsilon) return 1;
    if (value < -epsilon) return -1;
    return 0;
}

}  // namespace

void DragonController::ChooseDirection(vector2d<float> target) {
    const PlaneRoad* road = PlaneRoad::Instance();
    if (!road) return;
    targetCell_ = road->CellOf(target);
    currentCell_ = road->CellOf(GetPositionOnPlane());
    const vector2d<int> step = targetCell_ - currentCell_;
    vector2d<int> heading{1, 0};
    if (step.x != 0 || step.y != 0) {
        const int octant = RoundHalfAway(OctantAngle(static_cast<float>(step.x), static_cast<float>(step.y))) & 7;
        heading = kGridDirections[octant];
    }
    SetDirection(heading, target - GetPositionOnPlane());
}

void DragonController::SetDirection(vector2d<int> grid, vector2d<float> aim) {
    if (grid.x == 0 && grid.y == 0) {
        grid = {1, 0};
        aim = {1, 0};
    }
    if (std::abs(aim.x) < 0.1f && std::abs(aim.y) < 0.1f) aim = ToFloat(grid);

    // The first heading is always taken, whichever way it points.
    const bool hasHeading = gridDirection_.x != 0 || gridDirection_.y != 0;
    const float current = hasHeading ? Heading({direction_.x, direction_.y}) : kNoHeading;
    if (!hasHeading || TurnBetween(current, Heading(aim)) >= kLeastTurn) {
        aimVector_ = aim;
        gridDirection_ = grid;
        const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
        direction_.x = aim.x / length;
        direction_.y = aim.y / length;
    }
    if (MovementAnimation* layer = Layer()) layer->SetAngle(Camera::AngleOfStep(gridDirection_));
}

void DragonController::SetDirectionZ(float climb, const vector3d& target) {
    aimClimb_ = climb;
    if (std::abs(climb) <= 0.001f) {
        direction_.z = climb;
        return;
    }
    const bool behind = SignOf(target.x - position_.x) != SignOf(aimVector_.x) &&
                        SignOf(target.y - position_.y) != SignOf(aimVector_.y);
    if (behind) {
        direction_.z = climb > 0 ? 1.f : -1.f;
        return;
    }
    // Reach the height about when the attack ring is reached, but never climb steeper than one in one.
    const float aimLength = fastSquareRoot(aimVector_.x * aimVector_.x + aimVector_.y * aimVector_.y);
    direction_.z = std::clamp(climb / std::max(1.f, aimLength - (innerRadius_ + 50)), -1.f, 1.f);
}

void DragonController::SteerTowards(const vector3d& target) {
    if (position_.z - target.z >= kAttackHeight) climbing_ = true;
    if (!climbing_) return;
    ChooseDirection({target.x, target.y});
    if (HorizontalDistance(target) <= innerRadius_) {
        // Too close: turn round and come back.
        SetDirection(-gridDirection_, -aimVector_);
        if (position_.z - target.z < kAttackHeight) climbing_ = false;
    }
}

void DragonController::KeepAltitude(const vector3d& target) {
    const PlaneRoad* road = PlaneRoad::Instance();
    const float ground = road ? road->GetZCoorOnPlane(position_.x, position_.y) : 0;
    const float base = std::max(ground, target.z);
    const float low = base + kAttackHeight;
    const float high = base + flightHeight_;
    if (low < position_.z && position_.z < high) {
        SetDirectionZ(0, target);
    } else {
        SetDirectionZ(high - position_.z, target);
    }
}

float DragonController::HorizontalDistance(const vector3d& target) const {
    const float dx = target.x - position_.x;
    const float dy = target.y - position_.y;
    return fastSquareRoot(dx * dx + dy * dy);
}

void DragonController::TurnMouthTo(const vector3d& target) {
    MovementAnimation* layer = Layer();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (!layer || !body) return;
    const vector3d toTarget = target - position_;
    const float wanted = Heading({toTarget.x, toTarget.y});
    int best = 0;
    float bestTurn = kNoHeading;
    for (int angle = 0; angle < 360; angle += kDegreesPerDirection) {
        layer->SetAngle(angle);
        const vector3d toMouth = body->WeaponCoordinate(ComplexAnimationType::Body, false) - position_;
        const float turn = TurnBetween(Heading({toMouth.x, toMouth.y}), wanted);
        if (turn < bestTurn) {
            bestTurn = turn;
            best = angle;
        }
    }
    layer->SetAngle(best);
}
