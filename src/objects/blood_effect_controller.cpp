#include "objects/blood_effect_controller.h"

#include "render/animation/movement_animation.h"

void BloodEffectController::update(int ms) {
    if (!started_) {
        GoToDeathState();
        return;
    }
    // The splash lies on its last frame until the monster that left it takes it along.
    if (const MovementAnimation* layer = Layer(); layer && layer->isAnimationPlay()) UpdateAnimationPhys(ms);
}

void BloodEffectController::GoToDeathState() {
    started_ = true;
    MovementAnimation* layer = Layer();
    if (!layer) return;
    layer->SetMovement(ID_MOVEMENT::Death);
    layer->SetAnimationRelativeDuration(1);
    layer->SetCiclicAnimation(false);
    layer->SetAnimationPlay(true);
}
