/*
 * Builds what the pause, win and fail screens share and handles their common buttons. A derived
 * dialog calls AddBackdrop first, as the other builders work on content_; where it wants a ring,
 * AddSquareBody has to come before AddButtonRing, which fills mainPanel_. The texts and report
 * values are read from the statistics manager and the level data at the moment of the call.
 * Quitting only posts a game event, while the other buttons open a dialog or a platform service.
 */
#include "screens/ingame/level_dialog.h"

#include <algorithm>
#include <iterator>

#include "ads/ad_engine.h"
#include "game/level/level_specific_data.h"
#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/java/share_media.h"
#include "platform/links.h"
#include "platform/tracking.h"
#include "screens/common/game_services.h"
#include "screens/ingame/ad_loading_view.h"
#include "screens/ingame/view_game_select_difficulty.h"
#include "screens/menus/dialogs/view_game_center.h"
#include "stats/statistics_manager.h"

namespace UserInterface {
namespace {

using ObjectGenerator::LevelSpecificData;
using Statistics::StatisticsManager;

constexpr float kBodyPadding = 10;
constexpr float kLargeIconShare = 0.85f;

AutoRef<Button> MakeBlueButton(const char* iconAtlas, const char* icon) {
    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kPlayBuilder, "ButtonEnabledStateBlue", "ButtonSelectedStateYellow",
                        "ButtonEnabledStateGreen");
    button->SetIcon(iconAtlas, icon);
    return button;
}

}  // namespace

std::string LevelCaption(const std::string& levelId) {
    std::string caption = "Level ";
    // This id has no digits, so the filter below would leave a bare "Level "; it is shown whole,
    // as "Level LevelDemo".
    if (levelId == "LevelDemo") return caption + levelId;
    // Digits are kept wherever they stand, leading zeros included: "S2_L07" would read "Level
    // 207", so an id should carry no number but the level's.
    std::ranges::copy_if(levelId, std::back_inserter(caption), [](char c) { return c >= '0' && c <= '9'; });
    return caption;
}

std::string ActiveLevelId() {
    const auto level = StatisticsManager::Instance()->ActiveLevel();
    return level ? level->Id() : "";
}

void LevelDialog::AddBackdrop() {
    CoverScreen(128);
    AddContentHolder();
}

float LevelDialog::BodySide() const {
    // The shorter side decides, so the square fits either way up: a holder of 1000 by 600 gives
    // 600, or 510 on a pad or a square screen.
    const vector2d<float> room = content_->GetSize();
    const bool hasRoomToSpare = DisplayManager::IsPadScreen() || DisplayManager::IsSquareScreen();
    return std::min(room.x, room.y) * (hasRoomToSpare ? 0.85f : 1);
}

AutoRef<Panel> LevelDialog::AddLevelHeader(float spacing, float margin) {
    auto header = MakeColumn(spacing);
    header->Align(HAlignmentLeft, VAlignmentTop);
    content_->AddChild(header);

    const auto addLine = [&](const std::string& text, float marginAbove) {
        const auto line = MakeLabel(text, DisplayManager::IsPadScreen() ? 8 : 6, Style::defaultLabelColorForMenus);
        line->HorizontalAlignment(HAlignmentLeft);
        line->Margin(UIThickness(margin, marginAbove, 0, 0), true);
        header->AddChild(line);
    };
    const auto season = StatisticsManager::Instance()->ActiveSeason();
    const auto level = StatisticsManager::Instance()->ActiveLevel();
    // Without an active season or level the line is still added, with empty text.
    addLine(season ? season->Name() : "", margin);
    addLine(level ? LevelCaption(level->Id()) : "", 0);
    addLine(LevelSpecificData::Instance()->DifficultyString() + " Difficulty", 0);
    return header;
}

AutoRef<Panel> LevelDialog::AddSideColumn(const char* atlas, float buttonWidth, float spacing, float padding) {
    auto column = MakeColumn(spacing);
    column->HorizontalAlignment(HAlignmentRight);
    column->SetPadding(UIThickness(padding));
    content_->AddChild(column);

    const auto add = [&](const AutoRef<Button>& button, void (LevelDialog::*handler)()) {
        button->HorizontalAlignment(HAlignmentCenter);
        button->SetSizeByWidth(buttonWidth);
        button->WhenClicked(this, handler);
        column->AddChild(button);
    };
    // These tests run while the column is built, so a service that becomes ready later gets no
    // button until the next build. OnButtonGameCenter goes through the virtual OpenGameCenter,
    // which lets a derived screen adjust the dialog.
    if (IsGameServiceOffered()) add(MakeBlueButton(atlas, "IconGameEvent"), &LevelDialog::OnButtonGameCenter);
    if (sharemediaAvailable() && shareMediaIsReadyForUse()) {
        const auto share = MakeBlueButton(atlas, "ShareIcon");
        share->IsonSizeCoefficient(kLargeIconShare);
        add(share, &LevelDialog::OnShareClick);
    }
    if (IsAvailableShowMoreGamesFeature()) {
        // Kept in a member because the win screen swaps its textures to make it blink, and the
        // pause menu has to tell it from its neighbours when resizing.
        moreButton_ = MakeClickingButton();
        moreButton_->SetTextureEnabled(atlas, "ButtonMoreEnabled");
        moreButton_->SetTextureSelected(atlas, "ButtonMoreSelected");
        moreButton_->IsonSizeCoefficient(kLargeIconShare);
        add(moreButton_, &LevelDialog::OnButtonMoreClick);
    }
    if (IsOpenFacebookAvailable()) {
        const auto social = MakeClickingButton();
        social->SetIcon(atlas, "FacebookIcon");
        add(social, &LevelDialog::OnButtonFacebook);
    }
    return column;
}

void LevelDialog::AddSquareBody(float side) {
    mainPanel_ = AddBouncingPanel(*content_);
    mainPanel_->SetPadding(UIThickness(kBodyPadding));
    mainPanel_->SetSize({side, side});
}

AutoRef<Panel> LevelDialog::AddButtonRing(float side, float startAngle, float padding) {
    auto ring = MakeRef<Panel>();
    ring->SetSize({side, side});
    // The arc ends a full turn after its start, so the start angle turns the ring without changing
    // how much of the circle it covers.
    ring->SetLayout(MakeRef<LayoutCircle>(startAngle, startAngle + LayoutCircle::kFullTurn));
    ring->SetPadding(UIThickness(padding));
    mainPanel_->AddChild(ring);
    return ring;
}

void LevelDialog::AddAdvertWait() {
    AD::AdEngine::ShowAdPlaceholder(AD::BannerPosBottom, this, 0);
    const auto wait = MakeRef<AdLoadingView>(this, AdLoadingView::Controls{}, [this] { OnCloseView(); });
    // Twice the fade, to give the dialog time to appear first: a fade of 300 gives a delay of 600.
    wait->SetStartDelay(2 * fade_.Duration());
    wait->SetSize(GetSize());
    AddChild(wait);
}

void LevelDialog::Open(const AutoRef<View>& dialog) { OpenDialog(this, dialog, &LevelDialog::OnCloseView); }

void LevelDialog::OpenRestartChoice(const char* analyticsEvent) {
    const auto choice = MakeRef<ViewGameSelectDifficulty>();
    choice->SetOwner(Owner());
    Open(choice);
    // Counts the opening of the choice, not the restart, which is posted once a difficulty is
    // chosen.
    Tracking::Track(analyticsEvent);
}

AutoRef<View> LevelDialog::OpenGameCenter() {
    SignInToGameService();
    const AutoRef<View> dialog = MakeRef<ViewGameCenter>();
    Open(dialog);
    return dialog;
}

void LevelDialog::OnRequestQuit(ControlElement* button, Model::EventArg*) {
    PostGameEvent(GameEventExitToMainMenu, button);
}

// As the handler given to Open, this answers the closing of the dialog on top; the present one
// stays and asks for the banner again.
void LevelDialog::OnCloseView() { AD::AdEngine::ShowAd(AD::BannerPosBottom, this); }

// Shares the best total, not the score of the level just played.
void LevelDialog::OnShareClick() { ShareScore(StatisticsManager::Instance()->BestTotalScore()); }

void LevelDialog::OnButtonMoreClick() { ShowMoreGames(); }

void LevelDialog::OnButtonFacebook() { OpenFacebook(); }

void LevelDialog::EndLevelTimer() {
    Tracking::EndTimerTrack(StatisticsManager::Instance()->GetTrackingNameOfLoadLevel().c_str());
}

// Returned by value, so each screen adds its own entries to its own copy. Without a season or
// level the ids are empty strings, but the keys remain.
LevelDialog::Parameters LevelDialog::LevelReport() {
    StatisticsManager& statistics = *StatisticsManager::Instance();
    const auto season = statistics.ActiveSeason();
    const StatisticsManager::TStatisticData& counts = statistics.GetStatisticData();
    return {
        {"season_id", season ? season->Id() : ""},
        {"level_id", ActiveLevelId()},
        {"difficulty", std::to_string(LevelSpecificData::Instance()->difficulty)},
        {"monster_killed", std::to_string(counts.MonsterKilled)},
        {"tower_built", std::to_string(counts.TowerBuilt)},
        {"tower_destroyed", std::to_string(counts.TowerDestroyed)},
    };
}

}  // namespace UserInterface
