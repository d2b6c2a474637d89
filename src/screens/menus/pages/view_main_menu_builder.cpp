/*
 * Switches between the menu screens and carries the sky effects across each switch. A Show method
 * makes a new view and hands it to SetCurrentView. The sun in sun_ belongs to the present page;
 * when a new one is made, the old one stops emitting and moves to previousSuns_, from where
 * OnFinishAnimation hangs it on the page that has taken over. Lightning runs apart from this:
 * Update drives a timer, and each tick makes a bolt for the current view and draws the time to the
 * next.
 */
#include "screens/menus/pages/view_main_menu_builder.h"

#include "core/random.h"
#include "particles/screen/lightning_ui.h"
#include "particles/screen/sun_line.h"
#include "platform/display_manager.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/dialogs/view_about.h"
#include "screens/menus/dialogs/view_game_center.h"
#include "screens/menus/pages/view_main_menu.h"
#include "screens/menus/pages/view_select_levels.h"
#include "screens/menus/pages/view_select_seasons.h"
#include "sound/sound_engine.h"
#include "ui/drawing/texture.h"

namespace UserInterface {
namespace {

using ParticleEngine::BaseParticleManager;

constexpr const char* kMenuAtlases[] = {Atlas::kViewAbout,    Atlas::kMainMenu,      Atlas::kViewGameCenter,
                                        Atlas::kSelectLevels, Atlas::kSelectSeasons, Atlas::kMainMenuBackground};

constexpr UILayer kLeavingPageLayer = 2000;
// An old sun shines over the page that shatters, and then over the one that follows.
constexpr UILayer kLeavingSunLayer = 1024;
constexpr UILayer kFadingSunLayer = 2;

// The first sun is run ahead, so that its rays are already spread out in the first frame.
constexpr int kSunHeadStartSteps = 2000;
constexpr int kSunHeadStartStepMs = 100;

constexpr int kFirstLightningMs = 500;
// Bolts may start and end this far outside the screen.
constexpr float kLightningOverhang = 20;

// Both ends are included: for 100 and 700 the modulus is 601, so a remainder of 600 gives 700.
// `high` must not be below `low`, or the modulus could become zero.
int RandomBetween(int low, int high) { return low + Math::RandomInt() % (high - low + 1); }

// Gives a height in the top tenth of the screen or just above it. On a screen 1000 high the range
// is from -20 to 100.
float RandomSkyHeight() {
    const auto screenHeight = static_cast<float>(DisplayManager::GetHeight());
    return (kLightningOverhang + 0.1f * screenHeight) * Math::RandomFloat() - kLightningOverhang;
}

void FadeFast(const AutoRef<BaseParticleManager>& effect) {
    if (const auto sun = DynamicAutoRef<ParticleEngine::pSunLine>::cast(effect)) sun->SetFastDisappear(true);
}

}  // namespace

ViewMainMenuBuilder::ViewMainMenuBuilder()
    : lightningTimer_{.target = this,
                      .handler = &ViewMainMenuBuilder::OnTimeLightningTick,
                      .periodMs = kFirstLightningMs,
                      .running = true} {}

// The music loops, so it would not end by itself. music_ is still empty if Build has not run or
// found no sound engine.
ViewMainMenuBuilder::~ViewMainMenuBuilder() {
    if (music_) music_->Stop();
}

void ViewMainMenuBuilder::Build() {
    if (auto* preloader = ManagerUITexturesPreloder::Instance()) {
        for (const char* atlas : kMenuAtlases) preloader->AddToCacheFile(atlas, true);
    }
    root_ = MakeScreenRoot();
    if (seasonsMode_) {
        ShowSelectSeasons();
    } else {
        ShowMainMenu();
    }
    if (auto* sound = Sound::SoundEngine::Instance()) {
        music_ = sound->PlayMusic(Sound::MFX_MUSIC_LITE_1, Sound::kLoopMusic);
    }
}

void ViewMainMenuBuilder::Update(int ms) { lightningTimer_.Update(ms); }

// currentView_ is the new page by now, so the last rays of the old suns go on fading over it, on
// the lower layer.
void ViewMainMenuBuilder::OnFinishAnimation() {
    BuilderBase::OnFinishAnimation();
    for (const auto& sun : previousSuns_) {
        sun->Layer(kFadingSunLayer);
        AddToContent(sun);
    }
}

bool ViewMainMenuBuilder::IsAnimation() { return !IsLowEndDevice(); }

void ViewMainMenuBuilder::ShowMainMenu() { ShowPage(MakeRef<ViewMainMenu>(), IsAnimation()); }

void ViewMainMenuBuilder::ShowSelectSeasons() {
    ShowPage(MakeRef<ViewSelectSeasons>(), IsAnimation());
    // The mode holds for one opening: a later Build starts on the main menu unless it is set
    // again.
    seasonsMode_ = false;
}

// `animated` can switch the shattering off but cannot force it on a low-end device.
void ViewMainMenuBuilder::ShowSelectLevel(bool animated) {
    ShowPage(MakeRef<ViewSelectLevels>(), animated && IsAnimation());
}

// The about and game-services screens are dialogs, which are built invisible; shown as whole screens they are faded
// in, or nothing would be seen.
void ViewMainMenuBuilder::ShowAbout() {
    SetCurrentView(MakeRef<ViewAbout>(), IsAnimation());
    currentView_->FadeIn();
    // This screen has no sun of its own. The present one is retired and sun_ emptied, so that the
    // next CreateSunEffect does not retire the same sun twice and gives its new sun a head start
    // again.
    SavePrevEffect();
    sun_.Reset();
    for (const auto& sun : previousSuns_) FadeFast(sun);
}

void ViewMainMenuBuilder::ShowGameCenter() {
    SetCurrentView(MakeRef<ViewGameCenter>(), IsAnimation());
    currentView_->FadeIn();
    CreateSunEffect();
    AddToContent(sun_);
}

// The order matters. The old page can be reached through currentView_ only before SetCurrentView,
// and the new sun must be attached after it, or it would land on the page that is leaving.
void ViewMainMenuBuilder::ShowPage(const ViewRef& page, bool animated) {
    PreparePrevViewToHide();
    // Keeps the backdrop's atlas loaded between the old page letting go of it and the new one asking for it.
    const auto backdrop = MakeRef<UITextureProxy>(Atlas::kMainMenuBackground, "MainMenuBackground");
    SetCurrentView(page, animated);
    CreateSunEffect();
    AddToContent(sun_);
}

void ViewMainMenuBuilder::PreparePrevViewToHide() {
    if (currentView_) currentView_->SetLayer(kLeavingPageLayer);
}

void ViewMainMenuBuilder::AddToContent(const AutoRef<BaseParticleManager>& effect) {
    if (currentView_ && currentView_->Content()) currentView_->Content()->AddEffect(effect);
}

void ViewMainMenuBuilder::SavePrevEffect() {
    if (!sun_) return;
    // No new rays start, while those already out live on. That is why the sun is kept in a list
    // instead of being dropped.
    sun_->RemainingCountOfEmmit(0);
    sun_->Layer(kLeavingSunLayer);
    previousSuns_.push_back(sun_);
    DeletedUnvalidResources(previousSuns_);
}

void ViewMainMenuBuilder::CreateSunEffect() {
    if (IsLowEndDevice()) return;
    SavePrevEffect();
    const AutoRef<BaseParticleManager> sun = MakeRef<ParticleEngine::pSunLine>();
    sun->RemainingCountOfEmmit(kEndlessEmissions);
    sun->SpeedOfEmit(DisplayManager::IsPadScreen() ? 7.0f : 4.0f);
    sun->Active(true);
    // SavePrevEffect leaves sun_ set, so it is empty here only when no sun was shining before.
    // Then the new sun is run ahead by 2000 steps of 100 ms, or 200 seconds. Otherwise the old
    // rays cover the time that the new ones need to spread.
    if (!sun_) {
        for (int step = 0; step < kSunHeadStartSteps; ++step) sun->update(kSunHeadStartStepMs);
    }
    sun_ = sun;
}

void ViewMainMenuBuilder::OnTimeLightningTick() {
    CreateLightningEffect();
    if (currentView_) currentView_->AddEffect(lightning_);
    // A new period after every tick keeps the flashes irregular.
    lightningTimer_.periodMs = RandomBetween(100, 700);
}

void ViewMainMenuBuilder::CreateLightningEffect() {
    if (IsLowEndDevice()) return;
    const auto bolt = MakeRef<ParticleEngine::pLightningUI>();
    bolt->Active(true);
    bolt->RemainingCountOfEmmit(RandomBetween(100, 350));
    // One random share, from 0.4 to 0.6, sets both the width factor and the horizontal reach, so a
    // bolt that reaches further also has a larger factor.
    const float shareOfScreen = 0.4f + 0.2f * Math::RandomFloat();
    bolt->WidthFactor(shareOfScreen * (DisplayManager::IsPadScreen() ? 20.0f : 16.0f));
    bolt->SetLevel(RandomBetween(5, 7));
    bolt->SpeedOfEmit(50 + 40 * Math::RandomFloat());

    const auto screenWidth = static_cast<float>(DisplayManager::GetWidth());
    const float startX = (screenWidth + 2 * kLightningOverhang) * Math::RandomFloat() - kLightningOverhang;
    const float startY = RandomSkyHeight();
    const bool leftwards = Math::RandomInt() % 2 != 0;
    // The end is not limited to the screen. With a width of 1000 and a share of 0.5, a bolt that
    // starts at 300 ends at 800 or at -200.
    const float endX = startX + (leftwards ? -shareOfScreen : shareOfScreen) * screenWidth;
    const float endY = RandomSkyHeight();
    bolt->EmitDirection(ParticleEngine::UiPointToField({startX, startY}));
    bolt->EmitPosition(ParticleEngine::UiPointToField({endX, endY}));
    lightning_ = bolt;
}

}  // namespace UserInterface
