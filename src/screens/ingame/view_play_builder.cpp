#include "screens/ingame/view_play_builder.h"

#include "ads/ad_engine.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "screens/ingame/hud/view_game.h"
#include "screens/ingame/view_game_failed.h"
#include "screens/ingame/view_game_menu.h"
#include "screens/ingame/view_game_select_difficulty.h"
#include "screens/ingame/view_game_win.h"
#include "screens/ingame/view_help.h"
#include "screens/ingame/view_message.h"
#include "sound/sound_engine.h"
#include "ui/compose.h"
#include "ui/drawing/texture.h"

namespace UserInterface {

ViewPlayBuilder::ViewPlayBuilder() {
    ObserveGameEvent(GameEventGameOverWin, this, &ViewPlayBuilder::OnGameOverWin);
    ObserveGameEvent(GameEventGameOverLose, this, &ViewPlayBuilder::OnGameOverLose);
    ObserveGameEvent(GameEventShowHelpMessage, this, &ViewPlayBuilder::OnGameMessage);
    ObserveGameEvent(GameEventLevelIsLoaded, this, &ViewPlayBuilder::OnLevelIsLoaded);
}

ViewPlayBuilder::~ViewPlayBuilder() {
    if (music_) music_->Stop();
    StopObservingGameEvents(this);
}

void ViewPlayBuilder::Build() {
    for (const char* atlas : {Atlas::kPlayBuilderMenu, Atlas::kPlayBuilderMenuWon, Atlas::kPlayBuilderMenuFailed}) {
        ManagerUITexturesPreloder::Instance()->AddToCacheFile(atlas, true);
    }
    root_ = MakeRef<ControlElement>();
    root_->SetLayer(1);
    root_->touchThrough = true;
    root_->SetSize(ScreenSize());

    hud_ = MakeRef<ViewGame>();
    BuildOwned(*hud_);
    root_->AddChild(hud_);
    hud_->FadeIn();
}

void ViewPlayBuilder::Reset() {
    ResetCurrentView();
    hud_->ResetView();
    Dismiss(menuView_);
    Dismiss(difficultyView_);
    hud_->FadeIn();
    PlayGameMusic();
}

void ViewPlayBuilder::SetMenuView(ViewRef view) {
    menuView_.Autorelease();
    menuView_ = std::move(view);
    BuildOwned(*menuView_);
}

void ViewPlayBuilder::CoverHud(const ViewRef& dialog) {
    SetMenuView(dialog);
    hud_->FadeOut();
    dialog->FadeIn();
    root_->AddChild(dialog);
}

void ViewPlayBuilder::ReplaceMenuWith(ViewRef& slot, ViewRef view) {
    slot.Autorelease();
    slot = std::move(view);
    BuildOwned(*slot);
    slot->FadeIn();
    if (menuView_) menuView_->FadeOut();
    root_->AddChild(slot);
}

void ViewPlayBuilder::Dismiss(ViewRef& slot) {
    if (slot) slot->FadeOut();
    slot.Autorelease();
}

void ViewPlayBuilder::ShowMenu() {
    CoverHud(MakeRef<ViewGameMenu>());
    if (helpView_) helpView_->FadeOut();
}

void ViewPlayBuilder::ShowHelp() { ReplaceMenuWith(helpView_, MakeRef<ViewHelp>()); }

void ViewPlayBuilder::ShowSelectDifficulty() { ReplaceMenuWith(difficultyView_, MakeRef<ViewGameSelectDifficulty>()); }

void ViewPlayBuilder::ShowGameMain() {
    hud_->FadeIn();
    Dismiss(menuView_);
    PlayGameMusic();
    AD::AdEngine::HideAd();
}

void ViewPlayBuilder::PlayGameMusic() {
    if (music_ && music_->Track() == Sound::MFX_MUSIC_GAME_LITE_1) return;
    PlayMusic(Sound::MFX_MUSIC_GAME_LITE_1, Sound::kLoopMusic);
}

void ViewPlayBuilder::PlayMusic(Sound::MusicTypes track, int repeat) {
    music_ = Sound::SoundEngine::Instance()->PlayMusic(track, repeat);
}

void ViewPlayBuilder::OnGameOverWin(IUnknownObject*, Model::EventArg*) {
    CoverHud(MakeRef<ViewGameWin>());
    PlayMusic(Sound::MFX_MUSIC_WIN, Sound::kPlayMusicOnce);
}

void ViewPlayBuilder::OnGameOverLose(IUnknownObject*, Model::EventArg*) {
    CoverHud(MakeRef<ViewGameFailed>());
    PlayMusic(Sound::MFX_MUSIC_FAIL, Sound::kPlayMusicOnce);
}

void ViewPlayBuilder::OnGameMessage(IUnknownObject*, Model::AttackMessageEventArg* message) {
    const auto view = MakeRef<ViewMessage>();
    CoverHud(view);
    // The session has paused the game, so even without a message there must be something to tap.
    view->SetMessage(message ? *message : Model::AttackMessageEventArg({}));
}

void ViewPlayBuilder::OnLevelIsLoaded(IUnknownObject*, Model::EventArg*) {
    PlayGameMusic();
    AD::AdEngine::HideAd();
}

}  // namespace UserInterface
