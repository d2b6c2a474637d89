// The marker under the finger while a fence is drawn. It only loops its animation, even while the units are paused.
#pragma once

#include "objects/base_controller.h"

class FencePointerController : public BaseController {
public:
    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* /*hit*/) override {}
    bool isCanBeAttacked() override { return false; }
    bool IsUpdatable() override { return true; }
    bool IsDeathState() const override { return false; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}
};
