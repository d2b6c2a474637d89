// One of the player's archers at the gate. He never leaves his post, takes no cells, and his death pays nothing.
#pragma once

#include <optional>

#include "objects/monsters/archer_controller.h"

class DefenderController : public ArcherController {
public:
    DefenderController();

    void SetLevel(int level) override;
    void SaveState(TiXmlElement* element) override;
    void RestoreState(TiXmlElement* element) override;
    bool IsRestoredForGameState() override { return true; }

protected:
    void StandStill(int ms) override;
    // For a defender, "moving" is keeping watch.
    void MovingToTargetPoint(int ms) override;
    void FinishMovingToTargetPoint(int /*ms*/) override {}
    void WaitingSomeTime(int /*ms*/) override {}

    void GoToMovingToTargetPoint() override;
    void GoToFinishMovingToTargetPoint() override {}
    void GoToWaitingSomeTimeState() override {}

    void CalcStatisticOnDied() override {}
    vector3d WeaponTargetCoordinate() override;
    vector3d BodyTargetCoordinate() override;
    bool TryToSetAttackPosition(Collision::ID_TYPE_OF_COLLISION_PULL pool, bool waiting) override;
    void MakeDecisionAttackOrMoving() override;

private:
    // The life that a restored defender keeps when he takes up his post.
    std::optional<int> restoredLife_;
};
