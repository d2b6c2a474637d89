// The base of the menu pages and their dialogs. When the builder replaces one, every picture of it shatters, starting
// from the point that the player touched, and its texts fade along with the pieces.
#pragma once

#include "screens/menus/pages/view_main_menu_builder.h"

namespace UserInterface {

// For the effects that emit for as long as their menu is up.
constexpr int kEndlessEmissions = 2'000'000'000;

class ViewMainMenuBase : public ViewBase<ViewMainMenuBuilder> {
public:
    void Update(int ms) override;
    void RemoveFromSuperViewWithAnimation() override;
    bool IsRemoveFromSuperViewWithAnimationFinished() override;

protected:
    virtual void BuildViewEffectsOnRemoveFromSuperView();
    // `counter` numbers the controls depth first, which keeps their pieces apart in depth.
    virtual void BuildEffects(ControlElement* control, int& counter);
    // Fades what does not shatter. `progress` runs from 0 to 1.
    virtual void UpdateWithTransparent(ControlElement* control, float progress);
    static void UpdateAllLabels(ControlElement* control, float transparency);

private:
    void Shatter(ControlElement& control, int depth);

    AutoRef<ParticleEngine::BaseParticleManager> destruction_;  // that of the view's own picture
};

}  // namespace UserInterface
