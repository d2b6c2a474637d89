// The splash that a dying monster leaves on the ground. It plays once and lies there until the corpse takes it along.
#pragma once

#include "objects/base_controller.h"

class BloodEffectController : public BaseController {
public:
    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* /*hit*/) override {}
    bool isCanBeAttacked() override { return false; }
    bool IsDeathState() const override { return started_; }
    bool IsStandStillState() const override { return !started_; }
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}

private:
    void GoToDeathState();

    bool started_ = false;
};
