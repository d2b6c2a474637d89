/*
 * Builds the in-game HUD and keeps it in step with the world. BuildViewImp creates the controls
 * once; after that UpdateElement refreshes the labels and runs the two press timers, while game
 * events and clicks arrive through handlers. The pause and speed toggles write to ConfigManager,
 * and ShowSettingsInToggles reads the same settings back. Both the menu button and a return from
 * the background end in OnGamePaused, which opens the menu. ResetView puts the view back to its
 * starting state without building it again.
 */
#include "screens/ingame/hud/view_game.h"

#include "ads/ad_engine.h"
#include "game/world/world.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/links.h"
#include "platform/tracking.h"
#include "screens/ingame/life_text.h"
#include "screens/ingame/view_game_menu.h"
#include "screens/ingame/view_play_builder.h"

namespace UserInterface {
namespace {

constexpr int kLongPressMs = 1500;
constexpr int kUpgradePreviewMs = 500;
constexpr int kGoldMessageMs = 6000;
// Counted in calls of Update, not in milliseconds.
constexpr int kUpdatesFromBackgroundToPause = 2;

constexpr int kValueFontSize = 8;
constexpr int kPausedFontSize = 11;
constexpr float kGroupSpacing = 5;  // design units
constexpr UIColour kGoldColour{250, 255, 255, 255};

// In thousandths of the gate's life.
constexpr int kHealthyAbove = 800;
// Together the limits make three bands: above 800 is healthy, 201 to 800 is the middle, 200 and
// below is critical.
constexpr int kCriticalUpTo = 200;

}  // namespace

ViewGame::ViewGame() : panelSwitcher_(MakeRef<PanelSwitcher>()) {
    ObserveGameEvent(GameEventFenceIsReadyToBuild, this, &ViewGame::OnFanceIsReadyToBuild);
    ObserveGameEvent(GameEventFenceCanBeBuilt, this, &ViewGame::OnFanceCanBeBuild);
    ObserveGameEvent(GameEventFenceCanNotBeBuilt, this, &ViewGame::OnFanceCanNotBeBuild);
    ObserveGameEvent(GameEventLoadedLevel, this, &ViewGame::OnLoadedLevel);
    ObserveGameEvent(GameEventBuildingIsSelected, this, &ViewGame::OnBuildingIsSelected);
    ObserveGameEvent(GameEventGoldIncrease, this, &ViewGame::OnGoldIncrease);
    ObserveGameEvent(GameEventPanelHolstShow, this, &ViewGame::OnPanelHolstShow);
    ObserveGameEvent(GameEventPanelHolstUnShow, this, &ViewGame::OnPanelHolstUnShow);
}

// Ends the subscriptions of the constructor and the one from BuildViewImp together; an event sent
// later would otherwise call a destroyed object.
ViewGame::~ViewGame() { StopObservingGameEvents(this); }

void ViewGame::BuildViewImp() {
    ObserveGameEvent(GameEventBackground, this, &ViewGame::OnBackground);
    Tracking::Track("Game_Play_View");

    SetLayer(1);
    // The view covers the whole screen, so it and content_ must let through the taps that no
    // control takes, or the field would get none.
    touchThrough = true;
    SetSize(ScreenSize());
    content_ = MakeSafeAreaHolder();
    content_->touchThrough = true;
    AddChild(content_);

    // Both sizes must be known before the Add calls, since AddCluster and AddBuildingPanel measure
    // with them.
    unit_ = StandardButtonSize();
    margin_ = Button::PressMargin(unit_);
    longPressTimer_ = {this, &ViewGame::OnShowPanelSelectedTowerInfo, kLongPressMs};
    upgradePreviewTimer_ = {this, &ViewGame::OnShowPanelTowerUpdateInfo, kUpgradePreviewMs};

    AddBottomPanel();
    AddStatusBar();
    AddCluster();
    // Needs the finished cluster, whose width decides what is left for the status bar.
    FitStatusBar();
    AddBuildingPanel();
    AddTowerPreview();
    AddMessages();
    // Needs the toggles that AddCluster made.
    ShowSettingsInToggles();
    AttachBottomPanelSlide();
}

void ViewGame::AddStatusBar() {
    statusBar_ = MakeRef<Panel>();
    statusBar_->Margin(4, 4, 0, 0);
    statusBar_->Align(HAlignmentLeft, VAlignmentTop);
    statusBar_->SetTouchable(false);
    statusBar_->touchThrough = true;
    content_->AddChild(statusBar_);

    const int fontSize = DisplayManager::IsPadScreen() ? 8 : 10;
    goldLabel_ = MakeLabel({}, fontSize, kGoldColour);
    waveLabel_ = MakeLabel({}, fontSize);
    lifeLabel_ = MakeLabel({}, fontSize);
    AddStatusGroup("ImageGold", HAlignmentLeft, goldLabel_);
    AddStatusGroup("ImageWave", HAlignmentCenter, waveLabel_);
    lifeGroup_ = AddStatusGroup("ImageLife", HAlignmentRight, lifeLabel_);
    // Comes after the three groups because it writes to all three labels and may reach lifeGroup_
    // through UpdateLifeColour.
    InvalidateLabels();

    // Made here but not yet given a parent; OnPauseClick adds it to content_ and takes it off
    // again.
    pausedLabel_ = MakeLabel("PAUSED", kPausedFontSize, kGoldColour);
    pausedLabel_->AlignCenter();
}

AutoRef<Panel> ViewGame::AddStatusGroup(const char* icon, HAlignment alignment, const AutoRef<Label>& label) {
    // Scales with the width of the content: at 1000 pixels an icon is 60 high, or 42 on a pad.
    const float iconSize = content_->GetSize().x * 0.06f * (DisplayManager::IsPadScreen() ? 0.7f : 1);
    auto group = MakeRow(DesignToPixels(kGroupSpacing));
    group->Align(alignment, VAlignmentTop);
    group->AddChild(MakeImageOfHeight(Atlas::kPlayBuilder, icon, iconSize));
    label->VerticalAlignment(VAlignmentCenter);
    group->AddChild(label);
    statusBar_->AddChild(group);
    return group;
}

void ViewGame::AddCluster() {
    cluster_ = MakeRow(DesignToPixels(kGroupSpacing));
    cluster_->Margin(UIThickness(0, margin_, margin_, 0), true);
    cluster_->Align(HAlignmentRight, VAlignmentTop);
    content_->AddChild(cluster_);

    const float size = content_->GetSize().x * 0.074f * (DisplayManager::IsPadScreen() ? 0.55f : 1);
    // Checked means that the units are running, so the checked picture is the pause icon: the box
    // shows what a tap will do. OnPauseClick and ShowSettingsInToggles both negate the setting for
    // this reason.
    pauseBox_ = AddToggle("IconGamePause", "IconGameResume", size, &ViewGame::OnPauseClick);
    speedBox_ = AddToggle("IconGameSpeedQuick", "IconGameSpeedNormal", size, &ViewGame::OnCheckBoxSpeedModeClick);

    const auto menu = MakeClickingButton();
    menu->SetTextures(Atlas::kPlayBuilder, "ButtonMenuEnabled", "ButtonMenuEnabled", "ButtonMenuEnabled");
    menu->SetSizeByHeight(size);
    menu->WhenClicked(this, &ViewGame::OnButtonMenuClick);
    cluster_->AddChild(menu);
}

AutoRef<CheckBox> ViewGame::AddToggle(const char* checked, const char* unchecked, float height,
                                      void (ViewGame::*handler)()) {
    auto box = ControlFactory::CreatCheckBoxSound();
    box->SetTextureChecked(Atlas::kPlayBuilder, checked);
    box->SetTextureUnchecked(Atlas::kPlayBuilder, unchecked);
    box->SetTextureDisabled(Atlas::kPlayBuilder, unchecked);
    box->SetSizeByHeight(height);
    box->VerticalAlignment(VAlignmentCenter);
    box->WhenToggled(this, handler);
    cluster_->AddChild(box);
    return box;
}

// The three groups spread over what the cluster leaves of the top edge.
void ViewGame::FitStatusBar() {
    // With a content width of 1000, a cluster of 240, a right margin of 12 and a spacing of 5,
    // taken is 265 and the bar gets 735.
    const float taken = cluster_->GetSize().x + cluster_->Margin().Right() + 8 + cluster_->GetLayout()->GetSpace();
    statusBar_->SetSize({content_->GetSize().x - taken, cluster_->GetSize().y});
}

void ViewGame::AddMessages() {
    const vector2d<float> room = content_->GetSize();
    messages_ = MakeRef<Messager>();
    messages_->SetPos({0, room.y * 0.2f});
    messages_->SetSize({room.x * 0.5f, room.y * 60 / 100});
    // Moves the starting edge from the content's left side to that of the view. If content_ begins
    // at x 44, a new message ends at -44 in the column, which is just off the screen.
    messages_->SetMessageOffset(-content_->GetPos().x);
    // Messages start outside the column's own bounds, so clipping would cut them off while they
    // slide in.
    messages_->SetClipping(false);
    messages_->touchThrough = true;
    content_->AddChild(messages_);
}

AutoRef<Label> ViewGame::AddValueLabel(ControlElement& parent, UIColour colour) {
    auto label = MakeLabel({}, kValueFontSize, colour);
    label->IsAdaptFont(true);
    label->AlignCenter();
    parent.AddChild(label);
    return label;
}

AutoRef<Label> ViewGame::AddPriceLabel(ControlElement& button) {
    // AddValueLabel centres the label both ways, so the bottom alignment has to be set after it.
    auto label = AddValueLabel(button, kWhite);
    label->TextVerticalAlignment(TextBottom);
    label->Margin(0, 0, 0, -3);
    label->VerticalAlignment(VAlignmentBottom);
    return label;
}

void ViewGame::ShowSettingsInToggles() {
    const ConfigManager& config = *ConfigManager::Instance();
    pauseBox_->IsChecked(!config.unitModePaused);
    speedBox_->IsChecked(config.IsGameSpeedModeQuick());
}

void ViewGame::ResetView() {
    UpdateButtonIndicator(false);
    ShowSettingsInToggles();
    messages_->UnShowAllMessage();
    panelSwitcher_->GoToFirst();
    // UpdateLifeColour has no way back to Green except from None, so without this a new game would
    // keep the last colour of the previous one.
    lifeColour_ = LifeColour::None;
    buildingPanel_->SetVisible(VisibleStateHidden);
    ShowBottomPanel(true);
}

void ViewGame::Update(int ms) {
    ViewBase::Update(ms);
    // Zero means no pause is pending, and the first test keeps the counter from going below it. A
    // start of 2 becomes 1 on the first update and 0 on the second, which pauses the game.
    if (updatesUntilPause_ > 0 && --updatesUntilPause_ == 0) OnGamePaused(this);
}

void ViewGame::UpdateElement(int ms) {
    ViewBase::UpdateElement(ms);
    longPressTimer_.Update(ms);
    upgradePreviewTimer_.Update(ms);
    // The labels are read from the world each time rather than changed by events, so they cannot
    // drift from its gold, wave and life.
    InvalidateLabels();
    if (towerRow_->IsVisible()) UpdateButtonIndicator(true);
}

void ViewGame::InvalidateLabels() {
    const CWorld& world = *CWorld::Instance();
    goldLabel_->SetText(std::to_string(world.GetGold()));
    const Level::WaveInfo waves = world.GetWaveInfo();
    waveLabel_->SetText(std::to_string(waves.wave) + '/' + std::to_string(waves.total));

    const auto fullLife = static_cast<float>(world.GetUpperLimitOfLife());
    // The product is taken in floating point, so 375 of 500 gives 750 and not a truncated share.
    // The test avoids dividing by zero when the world has no life limit yet, and 0 leaves a colour
    // of None unchanged.
    const int perMille = fullLife > 0 ? RoundHalfAway(static_cast<float>(world.GetLife()) * 1000 / fullLife) : 0;
    lifeLabel_->SetText(PerMilleAsPercent(perMille));
    UpdateLifeColour(perMille);
}

// The colour only ever worsens, and by one band at a time.
void ViewGame::UpdateLifeColour(int perMille) {
    using enum LifeColour;
    // A drop from 900 to 700 turns Green into Yellow, and a repair back to 900 leaves it Yellow,
    // since this branch asks for None.
    if (lifeColour_ == None && perMille > kHealthyAbove) {
        lifeColour_ = Green;
        lifeLabel_->Color(0, 221, 89, 255);
        lifeGroup_->SetAnimation(nullptr);
    } else if (lifeColour_ == Green && perMille <= kHealthyAbove && perMille > kCriticalUpTo) {
        lifeColour_ = Yellow;
        lifeLabel_->Color(255, 250, 5, 255);
    } else if (lifeColour_ == Yellow && perMille <= kCriticalUpTo) {
        lifeColour_ = Red;
        lifeLabel_->Color(255, 8, 0, 255);
    }
}

void ViewGame::OnPauseClick() {
    const bool paused = !pauseBox_->IsChecked();
    ConfigManager::Instance()->unitModePaused = paused;
    Tracking::Track(paused ? "Game_Unit_Mode_Paused" : "Game_Unit_Mode_Resumed");
    if (paused) {
        // The label's presence in the tree is what shows the paused state, so each change of the
        // toggle adds or removes it.
        content_->AddChild(pausedLabel_);
    } else {
        pausedLabel_->RemoveFromSuperView();
    }
}

void ViewGame::OnCheckBoxSpeedModeClick() {
    const bool quick = speedBox_->IsChecked();
    ConfigManager::Instance()->GameSpeedMode(quick ? GameSpeedQuick : GameSpeedNormal);
    Tracking::Track(quick ? "Game_Speed_Quick" : "Game_Speed_Normal");
}

void ViewGame::OnButtonMenuClick(ControlElement* button, Model::EventArg*) {
    using AD::AdEngine;
    const bool advertShown = AdEngine::ShowFullScreenAd(AdEngine::InterstitialOrdinary, 0) == AdEngine::kSuccess;
    OnGamePaused(button);
    // Must come after OnGamePaused, which clears this flag on its way to opening the menu.
    ViewGameMenu::isShownFullScreenAd = advertShown;
}

void ViewGame::OnGamePaused(ControlElement* sender, Model::EventArg*) {
    ViewPlayBuilder* builder = Owner();
    // Without an owner there is nobody to show the menu, and with a menu already open a second
    // request is dropped. A pause from the background therefore does not stack a menu on the one
    // the player opened.
    if (!builder || builder->MenuView()) return;
    ViewGameMenu::isShownFullScreenAd = false;
    PostGameEvent(GameEventGamePaused, sender);
    builder->ShowMenu();
}

// The menu loads textures, which has to wait until the game is back and drawing.
void ViewGame::OnBackground(IUnknownObject*, Model::EventArg*) { updatesUntilPause_ = kUpdatesFromBackgroundToPause; }

void ViewGame::OnGoldIncrease(IUnknownObject*, Model::GoldEvent* event) {
    // A null event, or one without needRestore, shows no message; the gold label still follows,
    // because InvalidateLabels reads the world.
    const bool moreWavesFollow = event && event->needRestore;
    if (moreWavesFollow) messages_->ShowNewGoldMessage(event->gold, kGoldMessageMs);
}

void ViewGame::OnButtonAvaibleAppStore() {
    Tracking::Track("Download_FULL_VERSION_Button_Click");
    DownloadFullVersion(VersionFull);
}

// Differs from OnButtonAvaibleAppStore in the tracked name and in asking for VersionFullHD; the
// two must be kept in pairs.
void ViewGame::OnButtonAvaibleAppStoreHD() {
    Tracking::Track("Download_FULL_VERSION_Button_Click_HD");
    DownloadFullVersion(VersionFullHD);
}

}  // namespace UserInterface
