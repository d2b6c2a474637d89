/*
 * Breaks a leaving menu view into particles. Starting the removal walks the control tree and gives
 * the controls that have a background a destruction effect of their own. From then on Update takes
 * the progress of the effect made for the view itself and sets it as the transparency of the
 * labels below. The removal is finished once the view's effect list holds no live destruction
 * effect, and the poll that finds this out also frees the resources of the effects in that list.
 */
#include "screens/menus/pages/view_main_menu_base.h"

#include <algorithm>

#include "particles/screen/image_destruction_effect.h"
#include "platform/display_manager.h"
#include "platform/input/touch_manager.h"
#include "ui/widgets/label.h"

namespace UserInterface {
namespace {

using ParticleEngine::BaseParticleManager;
using ParticleEngine::pImageDestructionEffect;

constexpr int kMaxPieces = 2'000'000;
constexpr float kBackdropPiecesPerSecond = 100'000;
constexpr float kControlPiecesPerSecond = 50'000;

// Low-end devices get larger pieces, and so fewer of them for the same picture. Off a pad the size
// follows the HD coefficient: at 2 it is 24 on a low-end device and 20 on others.
int PieceSize() {
    const bool coarse = GetDevicePerfomance() == DevicePerformanceLow;
    if (DisplayManager::IsPadScreen()) return coarse ? 24 : 19;
    return RoundHalfAway(DisplayManager::GetHDCoef() * (coarse ? 12.0f : 10.0f));
}

// The cast lets other effects through, so a lightning bolt that the builder put on the page does
// not hold up its removal.
bool IsStillShattering(const AutoRef<BaseParticleManager>& effect) {
    return DynamicAutoRef<pImageDestructionEffect>::cast(effect) && !effect->isObjectDeallocated();
}

}  // namespace

void ViewMainMenuBase::Update(int ms) {
    ViewBase::Update(ms);
    if (GetEffects().empty()) return;
    if (const auto pieces = DynamicAutoRef<pImageDestructionEffect>::cast(destruction_)) {
        UpdateWithTransparent(this, pieces->PercentOfDestruction());
    }
}

void ViewMainMenuBase::RemoveFromSuperViewWithAnimation() {
    ViewBase::RemoveFromSuperViewWithAnimation();
    BuildViewEffectsOnRemoveFromSuperView();
}

bool ViewMainMenuBase::IsRemoveFromSuperViewWithAnimationFinished() {
    if (std::ranges::any_of(GetEffects(), IsStillShattering)) return false;
    for (const auto& effect : GetEffects()) effect->FreeResources();
    return true;
}

void ViewMainMenuBase::BuildViewEffectsOnRemoveFromSuperView() {
    // BuildEffects passes over a control without a background, so clearing this one first keeps
    // content_ from getting pieces of its own.
    if (content_) content_->SetBackground(AutoRef<UITextureProxy>());
    SetLayer(GetLayer() + 1);
    int counter = 0;
    BuildEffects(this, counter);
}

// The counter is shared by reference through the whole walk. The view gets 0, its first child 1,
// that child's first child 2 and the view's second child 3. A control without a background still
// uses up a number.
void ViewMainMenuBase::BuildEffects(ControlElement* control, int& counter) {
    if (!control) return;
    if (control->GetBackground()) Shatter(*control, counter);
    for (const auto& child : control->Children()) BuildEffects(child.Get(), ++counter);
}

void ViewMainMenuBase::Shatter(ControlElement& control, int depth) {
    const bool isBackdrop = &control == this;
    const auto pieces = MakeRef<pImageDestructionEffect>();
    pieces->SetPointerXY({TouchManager::s3ePointerGetTouchX(0), TouchManager::s3ePointerGetTouchY(0)});
    pieces->LevelOfDeph(depth);
    pieces->RemainingCountOfEmmit(kMaxPieces);
    pieces->Separator({PieceSize(), PieceSize()});
    pieces->SpeedOfEmit(isBackdrop ? kBackdropPiecesPerSecond : kControlPiecesPerSecond);
    pieces->Active(true);
    pieces->ControlElement(&control);
    pieces->Capacity(pieces->GetDimention());
    control.AddEffect(pieces);
    pieces->Calculate();
    // Update reads its progress from this one effect, so the labels fade in step with the view's
    // own picture, whatever the pieces of the other controls do.
    if (isBackdrop) destruction_ = pieces;
}

void ViewMainMenuBase::UpdateWithTransparent(ControlElement* control, float progress) {
    UpdateAllLabels(control, progress);
}

void ViewMainMenuBase::UpdateAllLabels(ControlElement* control, float transparency) {
    if (!control) return;
    for (const auto& child : control->Children()) {
        if (dynamic_cast<Label*>(child.Get())) child->SetTransparency(transparency);
        UpdateAllLabels(child.Get(), transparency);
    }
}

}  // namespace UserInterface
