/*
 * Keeps one root control, holst_, and swaps the screens shown under it. SetBuilder detaches the
 * old view, creates the builder for the requested type, lets it build and attaches the result,
 * while the achievement pop-ups and the quit prompt stay under the root across the switch. Update
 * and Render pass each frame down from the root, and achievement events reach the pop-ups through
 * an observer that lives as long as this object. The quit prompt is put back as the last child
 * after each change of screen.
 */
#include "screens/menus/user_interface.h"

#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/display_manager.h"
#include "platform/input/touch_manager.h"
#include "platform/java/dialog.h"
#include "platform/links.h"
#include "platform/tracking.h"
#include "screens/ingame/view_play_builder.h"
#include "screens/menus/dialogs/exit_game_view.h"
#include "screens/menus/intro/logo_builders.h"
#include "screens/menus/intro/view_cartoon_builder.h"
#include "screens/menus/intro/view_enable_sound_builder.h"
#include "screens/menus/messager_achievement.h"
#include "screens/menus/pages/view_main_menu.h"
#include "screens/menus/pages/view_select_levels.h"
#include "screens/menus/pages/view_select_seasons.h"
#include "screens/menus/view_load_builder.h"
#include "ui/compose.h"
#include "ui/drawing/graphics.h"
#include "ui/drawing/rendering_engine.h"
#include "ui/drawing/texture.h"

namespace UserInterface {
namespace {

constexpr UILayer kPopUpLayer = 2024;
// Layers do not decide who gets a touch; for that RaiseExitMenu keeps the prompt last among the
// children.
constexpr UILayer kExitMenuLayer = 40024;
constexpr int kAchievementShownMs = 6000;

AutoRef<IBuilderBase> MakeSeasonsBuilder() {
    auto builder = MakeRef<ViewMainMenuBuilder>();
    builder->IsSelectSeasonsMode(true);
    return builder;
}

// `whenStopped` is the event the cartoon is given for its end, so the same builder can lead on to
// different places: the first cartoon finishes the story, the second exits to the main menu.
AutoRef<IBuilderBase> MakeCartoonBuilder(const char* script, GameEvent whenStopped) {
    auto builder = MakeRef<ViewCartoonBuilder>();
    builder->FullScriptName(script);
    builder->NotificationStoped(whenStopped);
    return builder;
}

// SetBuilder uses the result without a null test. A new BuilderType therefore needs a case here
// and a place inside the range that SetBuilder accepts, now BuilderPlay (1) to
// BuilderSecondCartoon (9).
AutoRef<IBuilderBase> MakeBuilder(BuilderType type) {
    switch (type) {
    case BuilderPlay: return MakeRef<ViewPlayBuilder>();
    case BuilderMainMenu: return MakeRef<ViewMainMenuBuilder>();
    case BuilderMainMenuSeasons: return MakeSeasonsBuilder();
    case BuilderLoad: return MakeRef<ViewLoadBuilder>();
    case BuilderTeamLogo: return MakeRef<ViewTeamLogoBuilder>();
    case BuilderGameLogo: return MakeRef<ViewGameLogoBuilder>();
    case BuilderEnableSound: return MakeRef<ViewEnableSoundBuilder>();
    case BuilderFirstCartoon:
        return MakeCartoonBuilder(R"(CartoonsScripts\FirstCartoonScript.xml)", GameEventGameFinishStory);
    case BuilderSecondCartoon:
        return MakeCartoonBuilder(R"(CartoonsScripts\SecondCartoonScript.xml)", GameEventExitToMainMenu);
    case BuilderNone: break;
    }
    return nullptr;
}

}  // namespace

// The rendering engine is set up before the first control is made. Display and touch managers may
// be absent; the root then keeps its default position or gets no touches from there.
UserInterface::UserInterface() {
    UIRenderingEngine::Initialize();

    holst_ = MakeRef<ControlElement>();
    holst_->touchThrough = true;
    holst_->SetSize(ScreenSize());
    if (const auto* display = DisplayManager::Instance()) {
        holst_->SetPos(ToFloat(vector2d<int>{display->uiOffsetX, display->uiOffsetY}));
    }
    if (auto* touches = TouchManager::Instance()) touches->AddHandle(holst_.Get());
    ObserveGameEvent(GameEventAchieveAchievement, this, &UserInterface::OnAchieveAchievement);

    messager_ = MakeRef<MessagerAchievement>();
    messager_->SetSafeArea(true);
    messager_->SetClipping(false);
    messager_->touchThrough = true;
    messager_->SetPos({0, 0});
    messager_->SetSize(ScreenSize());
    messager_->SetLayer(kPopUpLayer);
    messager_->HorizontalAlignment(HAlignmentCenter);
    holst_->AddChild(messager_);
}

UserInterface::~UserInterface() {
    holst_->RemoveFromSuperView();
    UIRenderingEngine::Terminate();
    // The observer was registered with a plain `this`, so it must be gone before the object is.
    StopObservingGameEvents(this);
}

void UserInterface::SetBuilder(BuilderType type) {
    if (type < BuilderPlay || type > BuilderSecondCartoon) return;
    // Set before the new screen is built, so code that runs during Build already sees the new
    // type.
    builderType_ = type;
    RemoveElementFromHolst();
    // The old builder outlives this call in the autorelease pool, so its pointer back to this
    // object is cut first.
    if (builder_) builder_->SetUserInterface(nullptr);
    builder_.Autorelease();

    builder_ = MakeBuilder(type);
    // Comes before Build, so that the builder can reach its interface while it builds.
    builder_->SetUserInterface(this);
    builder_->Build();
    AddElementToHolst();
}

// Does nothing on the first switch, when there is no builder yet. The view is reached through a
// weak reference and may already be gone, but the texture cache is cleaned either way.
void UserInterface::RemoveElementFromHolst() {
    if (!builder_) return;
    if (const auto view = builder_->GetView().Lock()) {
        view->Dispose();
        view->RemoveFromSuperView();
    }
    RaiseExitMenu();
    if (auto* preloader = ManagerUITexturesPreloder::Instance()) preloader->CleanCache();
}

void UserInterface::AddElementToHolst() {
    if (const auto view = builder_->GetView().Lock()) holst_->AddChild(view);
    RaiseExitMenu();
}

// The last child is asked first for a touch, whatever the layers say.
void UserInterface::RaiseExitMenu() {
    // Removing and adding again moves the prompt to the end of the children. The member exitView_
    // keeps it alive in between.
    if (!exitView_) return;
    exitView_->RemoveFromSuperView();
    holst_->AddChild(exitView_);
}

void UserInterface::Update(int ms) {
    // Before the first SetBuilder the root is not updated either, so pop-ups stand still until
    // there is a screen.
    if (!builder_) return;
    builder_->Update(ms);
    holst_->Update(ms);
}

void UserInterface::Render(int /*ms*/) {
    UIGraphics graphics(holst_->GetBounds());
    holst_->Render(graphics);
    // Runs once per frame, after the whole tree has rendered.
    if (auto* renderer = UIRenderingEngine::Instance()) renderer->Visualizate();
}

void UserInterface::ShowExitMenu() {
    if (exitView_) return;
    exitView_ = MakeRef<ExitGameView>();
    exitView_->BuildView();
    exitView_->SetLayer(kExitMenuLayer);
    holst_->AddChild(exitView_);
}

void UserInterface::HideExitMenu() {
    if (!exitView_) return;
    exitView_->RemoveFromSuperView();
    // The prompt's own button may be what asked for this, so the view is released later, not in
    // the middle of its handler. The reference is empty at once, which lets ShowExitMenu open a
    // new prompt.
    exitView_.Autorelease();
}

bool UserInterface::IsExitMenuShow() const { return exitView_.IsAlive(); }

void UserInterface::RestartLevel() {
    if (builder_) builder_->Reset();
}

void UserInterface::OnAchieveAchievement(IUnknownObject* /*sender*/, Model::EventAchievement* achievement) {
    if (achievement)
        messager_->ShowNewAchievementMessage(achievement->title, achievement->message, kAchievementShownMs);
}

// These flags are static and would otherwise carry over from one UserInterface to the next.
void ResetMenuState() {
    ViewMainMenu::shouldBeShownAd = false;
    ViewSelectSeasons::shouldBeShownAd = false;
    ViewSelectLevels::shouldBeShownAd = false;
}

// The button values follow the order in the enum: 0 buys, 1 declines. A null answer, another
// dialog's id or another button has no effect, and the result is 0 in every case.
int DialogCallback(s3eDialogCallbackData* answer, void* /*userData*/) {
    constexpr int kOfferDialogId = 0;
    enum { BuyButton, NoThanksButton };

    if (!answer || answer->id != kOfferDialogId) return 0;
    if (answer->button == BuyButton) {
        Tracking::Track("Buy_Us_App_Click");
        DownloadFullVersion(VersionFull);
    } else if (answer->button == NoThanksButton) {
        Tracking::Track("Click_No_Thanks_App_Click");
    }
    return 0;
}

}  // namespace UserInterface
