/*
 * Converts between the pixels of the interface, those of the view and the units of the field, so
 * that effects can be placed on controls.
 */
#include "particles/screen/ui_particle_effect.h"

#include "platform/display_manager.h"

namespace ParticleEngine {
namespace {

const DisplayManager& Display() { return *DisplayManager::Instance(); }

vector2d<float> UiCorner() { return ToFloat(vector2d<int>{Display().uiOffsetX, Display().uiOffsetY}); }

}  // namespace

vector2d<float> StartViewRatio() {
    const DisplayManager& display = Display();
    return {static_cast<float>(display.baseUiWidth) / static_cast<float>(display.baseViewWidth),
            static_cast<float>(display.baseUiHeight) / static_cast<float>(display.baseViewHeight)};
}

vector3d UiPointToField(vector2d<float> point, float depth) {
    return EffectScene::Current().MapToField(AtDepth(Display().ConvertRealToScreenSizeFloatOrigin(point), depth));
}

vector3d UiOffsetInView(vector2d<float> offset) {
    return AtDepth(Display().ConvertRealToScreenSizeFloat(offset - UiCorner()), 0);
}

float MenuEffectScale(float tabletFactor) {
    // HD is tested first, so an HD tablet ignores tabletFactor.
    if (DisplayManager::IsSupportHD()) return DisplayManager::GetHDCoef() * DisplayManager::ScaleGraphics();
    return DisplayManager::IsPadScreen() ? tabletFactor : 1;
}

ControlArea AreaOf(const UserInterface::ControlElement* control) {
    // Callers may pass null and get an empty area; the flames and GetDimention's users rely on
    // sizes from here.
    if (!control) return {};
    // Both are cut to whole pixels separately, so 10.7 becomes 10.
    return {WholePixels(control->GetPosAbsolute() - UiCorner()), WholePixels(control->GetSize())};
}

}  // namespace ParticleEngine
