/*
 * Shows the won level: rating stars, a table of statistics, a score that counts up, buttons and
 * fireworks. The build makes the content anew at smaller sizes until it fits above the banner,
 * then calls the statistics handler, which fills the labels, unhides the screen and starts the
 * score and the rating. When the rating's animation ends, an improved result gets its badge.
 * Update drives the badge's fade, the fireworks and the blinking button. The handler also answers
 * the statistics event, so it can run more than once.
 */
#include "screens/ingame/view_game_win.h"

#include <algorithm>

#include "ads/ad_engine.h"
#include "core/random.h"
#include "core/text_conversion.h"
#include "model/game_event.h"
#include "particles/effect_factory.h"
#include "particles/screen/ui_particle_effect.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/links.h"
#include "platform/tracking.h"
#include "screens/common/banner_fit.h"
#include "screens/ingame/life_text.h"
#include "stats/statistics_manager.h"

namespace UserInterface {
namespace {

using Statistics::StatisticsManager;

constexpr const char* kAtlas = Atlas::kPlayBuilderMenuWon;

// In the order of ViewGameWin::Statistic.
constexpr const char* kCaptions[] = {"Killed units:", "Built towers:",    "Destroyed towers:",
                                     "Spent gold:",   "Residue of gold:", "Destruction of the castle:"};

constexpr float kButtonStep = 5;
constexpr float kPictureStep = 10;
constexpr float kSmallestUnit = 5;
constexpr int kSmallestFont = 3;

constexpr UILayer kStatisticsLayer = 10;
constexpr UILayer kGameCenterLayer = 1024;

// The badge comes down like a stamp, from this many times its size.
constexpr float kBadgeStartScale = 10;
// Coming down from 10 to 1 is 9 units, or 585 ms.
constexpr float kBadgeMsPerUnitOfScale = 65;

constexpr int kFireworksEveryMs = 200;
constexpr std::size_t kMaxFireworks = 100;
constexpr int kBlinkMs = 200;

}  // namespace

ViewGameWin::ViewGameWin()
    : LevelDialog({.movesEffectsToParent = true, .disposes = true}),
      blinkTimer_{this, &ViewGameWin::OnMoreButtonBlinkAd, kBlinkMs, true} {
    // Stays hidden until OnStatisticIsCalculated has put the numbers in.
    SetVisible(VisibleStateHidden);
    ObserveGameEvent(GameEventStatisticIsCalculated, this, &ViewGameWin::OnStatisticIsCalculated);
}

ViewGameWin::~ViewGameWin() { StopObservingGameEvents(this); }

void ViewGameWin::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    EndLevelTimer();
    s3eDeviceYield();
    SetLayer(1);
    AddBackdrop();

    const float room = HeightAboveBanner(*content_);
    Metrics metrics{.button = StandardButtonSize(), .picture = BodySide()};
    // The sizes drop before the first attempt too: a button of 60 is first tried at 55. The loop
    // ends when the column fits or either size is no longer above 5, so the last attempt can
    // undershoot that floor: 52 goes down to 7 and then 2.
    do {
        metrics.button -= kButtonStep;
        metrics.picture -= kPictureStep;
        RebuildContent(metrics);
    } while (metrics.Spacing() + mainPanel_->GetBounds().Bottom() >= room && metrics.button > kSmallestUnit &&
             metrics.picture > kSmallestUnit);

    // The order matters: this settles the labels and with them the panel's size, PinTop centres
    // that panel in the room, and PlaceBadge reads where the victory picture came to stand.
    OnStatisticIsCalculated(nullptr, nullptr);
    PinTop(*mainPanel_, (room - mainPanel_->GetSize().y) * 0.5f);
    PlaceBadge();
    AddAdvertWait();
}

// Each call replaces the controls held in members, so a reference taken earlier points at a
// control that is no longer in the dialog.
void ViewGameWin::RebuildContent(const Metrics& metrics) {
    const float spacing = metrics.Spacing();
    // Kept until the new controls exist, or their atlas would be freed and read again for every attempt.
    const auto previous = content_->Children();
    content_->RemoveAllChild();
    AddLevelHeader(spacing, spacing);

    mainPanel_ = MakeColumn(spacing);
    mainPanel_->Align(HAlignmentCenter, VAlignmentTop);
    mainPanel_->SetAnimation(appear_);
    content_->AddChild(mainPanel_);
    AddVictoryAndStars(metrics);
    AddStatistics(metrics);
    AddButtons(metrics);

    AddSideColumn(kAtlas, 0.8f * metrics.button, spacing, spacing);
    AddBadge();
}

void ViewGameWin::AddVictoryAndStars(const Metrics& metrics) {
    const auto block = MakeColumn(metrics.Spacing());
    block->AlignCenter();

    victory_ = MakeImageOfWidth(kAtlas, "ImageVictory", 0.5f * metrics.picture);
    victory_->Margin(UIThickness(0, metrics.Spacing(), 0, 0), true);
    victory_->AlignCenter();
    block->AddChild(victory_);

    rating_ = MakeRef<Rating>();
    rating_->SetTextureRatingEmpty(kAtlas, "ImageRatingEmpty");
    rating_->SetTextureRatingFill(kAtlas, "ImageRatingFill");
    rating_->SetSize({0.3f * metrics.picture, 0.3f * metrics.picture});
    rating_->AlignCenter();
    block->AddChild(rating_);
    // Only now, as the same event reports a change of size.
    rating_->RegisterNotification(ControlElementEventChanged, this, &ViewGameWin::OnRatingAnimationComplete);

    mainPanel_->AddChild(block);
}

void ViewGameWin::AddStatistics(const Metrics& metrics) {
    // The text is fitted to 0.36 of a button's height, 18 for a button of 50, but does not go
    // below the smallest font.
    const int font = std::max(Label::GetMaxFontSizeByFitHeight(0.36f * metrics.button), kSmallestFont);
    const float lineSpacing = std::max(0.5f * metrics.Spacing(), 2.0f);
    const auto captions = MakeColumn(lineSpacing);
    valueColumn_ = MakeColumn(lineSpacing);

    // Adds to both columns at once. They are separate, so the rows line up only while captions and
    // values match in number, order and font size.
    const auto addLine = [&](const char* caption, const AutoRef<Label>& value, int size, UIColour colour) {
        captions->AddChild(MakeLabel(caption, size, colour));
        value->Color(colour);
        value->FontSize(size);
        value->SetSizeToContent(true);
        value->HorizontalAlignment(HAlignmentRight);
        valueColumn_->AddChild(value);
    };
    // The size of values_ sets the number of rows and indexes kCaptions, so a new statistic needs
    // its caption at the same place.
    for (std::size_t line = 0; line < values_.size(); ++line) {
        values_[line] = MakeLabel("0", font);
        addLine(kCaptions[line], values_[line], font, Style::defaultLabelColorForWinMenu);
    }
    scoreCounter_ = MakeRef<Counter>();
    addLine("Earned points:", scoreCounter_, font + 1, Style::defaultLabelColorForWinMenuEarnedPoint);

    const auto block = MakeRow(0);
    block->SetLayer(kStatisticsLayer);
    block->AlignCenter();
    block->AddChild(captions);
    block->AddChild(valueColumn_);
    mainPanel_->AddChild(block);
}

void ViewGameWin::AddButtons(const Metrics& metrics) {
    const auto row = MakeRow(4 * metrics.Spacing());
    row->AlignCenter();
    AddDialogButton(*row, kAtlas, "IconMainMenu", metrics.button, this, &ViewGameWin::OnRequestQuit);
    AddDialogButton(*row, kAtlas, "IconRestart", metrics.button, this, &ViewGameWin::OnButtonRestartClick);
    AddDialogButton(*row, kAtlas, "IconContinue", metrics.button, this, &ViewGameWin::OnButtonNextLevelClick);
    mainPanel_->AddChild(row);
}

// Hangs in content_ and not in the column, so it plays no part in the fit. It stays collapsed
// until the rating's animation is over.
void ViewGameWin::AddBadge() {
    badge_ = MakeImageOfWidth(kAtlas, "ImprovedResultIcon", 0.2f * content_->GetSize().x);
    badge_->SetTransparence(220);
    badge_->SetLayer(2);
    badge_->Align(HAlignmentRight, VAlignmentTop);
    badge_->SetVisible(VisibleStateCollapsed);
    content_->AddChild(badge_);
}

// Against the top-right corner of the victory picture.
void ViewGameWin::PlaceBadge() {
    const vector2d<float> corner = victory_->GetPosAbsoluteSafeArea();
    // The badge begins where the picture ends: a picture at 300, 200 wide, with a badge of 100
    // gives a right edge of 600, and in a holder 800 wide a right margin of 200.
    const float rightEdge = corner.x + victory_->GetSize().x + badge_->GetSize().x;
    badge_->Margin(UIThickness(0, corner.y, content_->GetSize().x - rightEdge, 0), true);
}

void ViewGameWin::OnStatisticIsCalculated(IUnknownObject*, Model::EventArg*) {
    // An event that arrives before the build finds no labels to fill; the build calls this method
    // itself later.
    if (IsDisposed() || !mainPanel_) return;
    const StatisticsManager::TStatisticData& result = StatisticsManager::Instance()->GetStatisticData();
    const auto level = StatisticsManager::Instance()->ActiveLevel();
    const int score = level ? level->ScoreCurrent() : 0;

    // The numbers are shown either way, but reported only once calculated; a build that comes too
    // early leaves the report to the event.
    if (result.IsCalculated) {
        Parameters report = LevelReport();
        report["gold_spent"] = std::to_string(result.GoldSpent);
        report["gold_left"] = std::to_string(result.GoldLeft);
        report["score"] = std::to_string(score);
        report["castle_life"] = ConvertFloatToString(result.LifeLeft);
        Tracking::Track("Game_Win_Menu_View", report);
    }

    values_[Killed]->SetText(std::to_string(result.MonsterKilled));
    values_[Built]->SetText(std::to_string(result.TowerBuilt));
    values_[Destroyed]->SetText(std::to_string(result.TowerDestroyed));
    values_[Spent]->SetText(std::to_string(result.GoldSpent));
    values_[GoldLeft]->SetText(std::to_string(result.GoldLeft));
    values_[CastleLife]->SetText(PerMilleAsPercent(RoundHalfAway(1000 * result.LifeLeft)));
    // Has to follow the texts above, whose widths it measures, and precede the count.
    ReserveWidthOfScore(score);
    SetVisible(VisibleStateShown);

    scoreCounter_->To(static_cast<float>(score));
    if (level) {
        rating_->ValueRating1(static_cast<float>(level->LifeScore1()));
        rating_->ValueRating2(static_cast<float>(level->LifeScore2()));
        rating_->ValueRating3(static_cast<float>(level->LifeScore3()));
    }
    // The rating takes percent: a LifeLeft of 0.473 is passed as 47.3.
    rating_->ToRating(100 * result.LifeLeft);
}

// Otherwise the whole dialog would jitter as the count gains digits.
void ViewGameWin::ReserveWidthOfScore(int score) {
    // Puts the final score in for a moment to measure it, then restores what the counter showed.
    // With a score of 12500 the column is at least as wide as "12500" from the start of the count.
    const std::string counted = scoreCounter_->GetText();
    scoreCounter_->SetText(std::to_string(score));
    float width = 0;
    for (const auto& value : valueColumn_->Children()) width = std::max(width, value->GetSize().x);
    scoreCounter_->SetText(counted);

    // Sizing to content goes off first, or the labels would go on setting the width.
    valueColumn_->SetSizeToContent(false);
    valueColumn_->SetSize({width, valueColumn_->GetSize().y});
}

void ViewGameWin::OnRatingAnimationComplete() {
    if (!badge_) return;
    if (!StatisticsManager::Instance()->IsImprovedResult()) return badge_->SetVisible(VisibleStateCollapsed);

    const auto stamp = MakeRef<AnimationScaleAppear>();
    stamp->Scale(kBadgeStartScale);
    stamp->SetMaxScale(kBadgeStartScale);
    stamp->SetSpeedAnimation(kBadgeMsPerUnitOfScale);
    badge_->SetAnimation(stamp);
    // Unseen until Update fades it in, or it would flash up at ten times its size.
    badge_->SetTransparency(kTransparent);
    badge_->SetVisible(VisibleStateShown);
}

void ViewGameWin::Update(int ms) {
    LevelDialog::Update(ms);
    if (badge_ && badge_->GetAnimation()) {
        // The scale drives the fade: 10 gives 1, fully transparent, 5.5 gives 0.5, and 1 gives 0.
        badge_->SetTransparency((badge_->GetAnimation()->Scale() - 1) / (kBadgeStartScale - 1));
    }
    msSinceFireworks_ += ms;
    // The remainder is dropped, so one Update launches at most one volley: with steps of 16 ms
    // that is every 13th, at 208.
    if (msSinceFireworks_ > kFireworksEveryMs) {
        msSinceFireworks_ = 0;
        LaunchFireworks();
    }
    blinkTimer_.Update(ms);
}

void ViewGameWin::LaunchFireworks() {
    // A non-negative random number gives 3 to 10 bursts, or 6 to 20 where they are doubled.
    int bursts = 3 + Math::RandomInt() % 8;
    if (DisplayManager::IsPadScreen() && !DisplayManager::IsSupportHD()) bursts *= 2;

    // The limit counts the effects the view still holds and is tested before each burst: with 98
    // present, two more are added.
    for (; bursts > 0 && GetEffects().size() < kMaxFireworks; --bursts) {
        using namespace ObjectGenerator;
        const auto burst = AbstractEffectFactory::Instance()->Create(EnumEffect::SaluteExplosion);
        const float x = GetSize().x * Math::RandomFloat();
        const float y = GetSize().y * Math::RandomFloat();
        burst->EmitPosition(ParticleEngine::UiPointToField({x, y}));
        AddEffect(burst);
    }
}

void ViewGameWin::OnMoreButtonBlinkAd() {
    // Odd counts light the button. Both textures are swapped, so a press still shows as a change
    // in either phase.
    const bool lit = ++blinkCount_ % 2 == 1;
    if (!moreButton_) return;
    moreButton_->SetTextureEnabled(kAtlas, lit ? "ButtonMoreSelected" : "ButtonMoreEnabled");
    moreButton_->SetTextureSelected(kAtlas, lit ? "ButtonMoreEnabled" : "ButtonMoreSelected");
}

void ViewGameWin::OnButtonNextLevelClick(ControlElement* button, Model::EventArg*) {
    const StatisticsManager& statistics = *StatisticsManager::Instance();
    const auto level = statistics.ActiveLevel();
    if (!level) return;

    // The next level is made active before the event is posted, so that play starts with it. On
    // the last level the whole game is tested before the season, as a finished game could
    // otherwise pass for just a finished season.
    if (!level->IsLast()) {
        statistics.ActiveSeason()->ActivateNextLevel();
        PostGameEvent(GameEventGamePlay, button);
    } else if (statistics.IsGameComplite()) {
        PostGameEvent(GameEventGameOver, button);
    } else if (statistics.ActiveSeason()->IsSeasonComplited()) {
        PostGameEvent(GameEventExitToMainMenuSeasons, button);
    }
}

AutoRef<View> ViewGameWin::OpenGameCenter() {
    auto dialog = LevelDialog::OpenGameCenter();
    // Lifts the dialog above the statistics, which have a layer of their own at 10.
    dialog->SetLayer(kGameCenterLayer);
    return dialog;
}

void ViewGameWin::OnButtonTwitter() { OpenTwitter(); }

}  // namespace UserInterface
