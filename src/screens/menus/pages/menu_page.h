// What the three full pages of the menu share: the backdrop, a sparkling title, and a few recurring controls.
#pragma once

#include "screens/menus/pages/view_main_menu_base.h"
#include "ui/widgets/button.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

class MenuPage : public ViewMainMenuBase {
public:
    // Both are for the banner at the bottom.
    void ShowAd();
    void ShowAdPlaceholder(int layer);

    void OnButtonAvaibleAppStore();
    void OnButtonAvaibleAppStoreHD();

protected:
    // The picture behind the page, and the content holder over it.
    void AddBackdrop();
    // Makes the stars that glitter on the opaque parts of a picture; there are none on a low-end device.
    void CreateSparkle(const char* atlas, const char* id, float starsPerSecond, float starSize);
    void CreateSeasonSparkle(const char* atlas, const char* id) { CreateSparkle(atlas, id, 5, 0.6f); }
    void UpdateWithTransparent(ControlElement* control, float progress) override;

    // The button in the top-left corner, and the room that it keeps around itself.
    AutoRef<Button> AddBackButton(const char* atlas);
    static float BackButtonMargin();
    // The button that leads to the full edition. It has no size yet.
    AutoRef<Button> MakeStoreBadge(const char* atlas);
    static bool HasStoreBadge();
    // A star followed by "earned/total".
    static AutoRef<Panel> MakeStarTotal(const char* atlas, float starWidth, int earned, int total);

    AutoRef<ParticleEngine::BaseParticleManager> sparkle_;
};

}  // namespace UserInterface
