/*
 * Keeps the marker's Level1 animation running, and does nothing until there is a layer.
 */
#include "objects/placement/fence_pointer_controller.h"

#include "render/animation/movement_animation.h"

void FencePointerController::update(int ms) {
    MovementAnimation* layer = Layer();
    if (!layer) return;
    layer->SetMovement(ID_MOVEMENT::Level1);
    UpdateAnimationPhys(ms);
}
