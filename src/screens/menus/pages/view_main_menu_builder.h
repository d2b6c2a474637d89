// The builder of the screens outside a level. It switches between the menu pages, plays the menu music, and keeps the
// sun rays and the distant lightning going over whichever page is shown.
#pragma once

#include "screens/common/member_timer.h"
#include "sound/sound_inst_safe.h"
#include "ui/builder.h"

namespace UserInterface {

class ViewMainMenuBuilder : public BuilderBase<ControlElement, ViewMainMenuBuilder> {
public:
    ViewMainMenuBuilder();
    ~ViewMainMenuBuilder() override;

    // Set before Build, it opens on the season choice instead of the main menu.
    void IsSelectSeasonsMode(bool seasons) { seasonsMode_ = seasons; }
    bool IsSelectSeasonsMode() const { return seasonsMode_; }

    void Build() override;
    void Update(int ms) override;
    void OnFinishAnimation() override;

    void ShowMainMenu();
    void ShowSelectSeasons();
    void ShowSelectLevel(bool animated);
    void GoToMainMenuWithSetTextureTemp() { ShowMainMenu(); }
    // These two put up as a whole screen what the main menu opens as a dialog.
    void ShowAbout();
    void ShowGameCenter();

    // Whether a page that is replaced shatters.
    static bool IsAnimation();

private:
    void ShowPage(const ViewRef& page, bool animated);
    void PreparePrevViewToHide();
    void AddToContent(const AutoRef<ParticleEngine::BaseParticleManager>& effect);
    void SavePrevEffect();
    void CreateSunEffect();
    void CreateLightningEffect();
    void OnTimeLightningTick();

    bool seasonsMode_ = false;
    AutoRef<Sound::MusicInstSafe> music_;
    AutoRef<ParticleEngine::BaseParticleManager> sun_;
    EffectList previousSuns_;  // their last rays are still fading
    AutoRef<ParticleEngine::BaseParticleManager> lightning_;
    MemberTimer<ViewMainMenuBuilder> lightningTimer_;
};

}  // namespace UserInterface
