// Ends a monster's slowing when its time is up. A monster reuses its one operation for every slowing hit.
#pragma once

#include <utility>

#include "model/operation.h"

class BaseMonsterController;

namespace Model {

class SlowMotionFinishMonster : public Operation {
public:
    explicit SlowMotionFinishMonster(WeakRef<BaseMonsterController> monster) : monster_(std::move(monster)) {}

    void update(int ms) override;
    bool isObjectDeallocated() override { return finished_; }
    void FreeResources() override {}

    // Starts anew with `ms`, unless more than that is left.
    void ResetWithTime(int ms);
    void SetObjectAsDeallocated() { finished_ = true; }

private:
    int elapsed_ = 0;
    int duration_ = 0;
    WeakRef<BaseMonsterController> monster_;
    bool finished_ = false;
};

}  // namespace Model
