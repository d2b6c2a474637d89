/*
 * Counts down a monster's slowing in milliseconds and lifts it once the time is up.
 */
#include "objects/monsters/slow_motion_finish_monster.h"

#include "objects/monsters/base_monster_controller.h"

namespace Model {

void SlowMotionFinishMonster::update(int ms) {
    if (finished_) return;
    elapsed_ += ms;
    if (elapsed_ < duration_) return;
    if (BaseMonsterController* monster = monster_.Get()) monster->PercentOfSlowing(0);
    finished_ = true;
}

void SlowMotionFinishMonster::ResetWithTime(int ms) {
    // With 500 ms left, a hit of 300 changes nothing, but one of 800 starts a fresh count of 800.
    if (!finished_ && duration_ - elapsed_ >= ms) return;
    finished_ = false;
    elapsed_ = 0;
    duration_ = ms;
}

}  // namespace Model
