#include "objects/monsters/defender_controller.h"

#include <tinyxml.h>

#include <algorithm>

#include "objects/body.h"
#include "render/animation/movement_animation.h"

DefenderController::DefenderController() { CostForDeath(0); }

void DefenderController::SetLevel(int level) {
    ArcherController::SetLevel(level);
    // The player's own men pay nothing when they fall.
    CostForDeath(0);
    if (restoredLife_) {
        SetLife(*restoredLife_);
        restoredLife_.reset();
    }
}

void DefenderController::SaveState(TiXmlElement* element) { ArcherController::SaveState(element); }

void DefenderController::RestoreState(TiXmlElement* element) {
    ArcherController::RestoreState(element);
    if (IsDeallocated() || !element->Attribute("AmountOfLife")) return;
    // No more life than the defender can have; a fallen one does not rise again.
    const Model::MonsterCharacteristic& sheet = levelData_.levelCount > 0 ? levelData_.levels[0] : levelData_.Current();
    const int most = std::max(sheet.life, sheet.maxLife);
    if (most > 0) SetLife(std::min(life_, most));
    if (life_ < 1) {
        MarkObjectAsDeallocated(true);
        return;
    }
    if (IsStandStillState()) restoredLife_ = life_;
}

void DefenderController::StandStill(int /*ms*/) {
    SetLevel(0);
    GoToMovingToTargetPoint();
}

void DefenderController::GoToMovingToTargetPoint() {
    WeaponDestroy();
    targetBody_.Reset();
    state_ = State::MovingToTargetPoint;
    if (MovementAnimation* layer = Layer()) {
        // He holds the first frame of his wind-up while he watches.
        layer->SetMovement(ID_MOVEMENT::WindUp);
        layer->SetAnimationPlay(false);
        layer->SetCiclicAnimation(true);
    }
}

void DefenderController::MovingToTargetPoint(int ms) {
    shotTime_ += ms;
    if (shotTime_ < reloadTime_) return;
    shotTime_ = 0;
    // Monsters busy with a tower, the gate or a defender come first.
    if (ChooseTargetObject(1, Collision::PULL_FIGHTERS, false)) return;
    ChooseTargetObject(1, Collision::PULL_UNITS, false);
}

vector3d DefenderController::WeaponTargetCoordinate() {
    return targetBody_ ? targetBody_->WeaponCoordinate(ComplexAnimationType::Body, false) : position_;
}

vector3d DefenderController::BodyTargetCoordinate() {
    return targetBody_ ? targetBody_->BodyCoordinate(ComplexAnimationType::Body, false) : position_;
}

bool DefenderController::TryToSetAttackPosition(Collision::ID_TYPE_OF_COLLISION_PULL /*pool*/, bool /*waiting*/) {
    GoToAttackTheTowerWithHitNumber(kEndlessHits);
    return true;
}

void DefenderController::MakeDecisionAttackOrMoving() {
    shotTime_ = 0;
    GoToAttackTheTowerWithHitNumber(kEndlessHits);
}
