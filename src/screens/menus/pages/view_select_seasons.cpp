/*
 * Shows the season card and leads on to the level page. When the page change has finished, the
 * rating check runs first, and its completion shows the banner. Choosing a season stores it as the
 * active one in the statistics, which is how the level page learns what to show; nothing is passed
 * to that page directly.
 */
#include "screens/menus/pages/view_select_seasons.h"

#include "ads/ad_engine.h"
#include "screens/common/banner_fit.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/rating/rate_us_manager.h"
#include "stats/statistics_manager.h"

namespace UserInterface {

using Statistics::StatisticsManager;

void ViewSelectSeasons::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    if (auto* builder = Owner()) {
        // The page may be replaced before the change finishes, so the callback holds it weakly and
        // checks it before use.
        builder->SetFinishCallback([page = WeakRef(this)] {
            if (page.IsAlive()) page->OnAppeared();
        });
    }
    TrackScreen("Select_Seasons_View");

    AddBackdrop();
    // The sparkle must exist before AddCards, which passes sparkle_ on to the card's title.
    CreateSeasonSparkle(Atlas::kSelectSeasons, "TitleSeason1");
    AddCards();
    AddBackButton(Atlas::kSelectSeasons)->WhenClicked(this, &ViewSelectSeasons::OnButtonBack);
    if (HasStoreBadge()) AddStoreBadge();
    ShowAdPlaceholder(kScreenLayer);
}

// The banner waits until the player has answered the rating prompt, if one is due.
void ViewSelectSeasons::OnAppeared() {
    const auto showBanner = [page = WeakRef(this)] {
        if (page.IsAlive()) page->ShowAd();
    };
    // Nothing here keeps the manager. While an answer is pending, it lives through the references
    // that it hands to the dialog or to the review callback. The page goes in as the parent for
    // the dialog.
    MakeRef<RateUsManager>(showBanner, this)->show();
}

void ViewSelectSeasons::AddCards() {
    const auto row = MakeRow(0);
    row->AlignCenter();
    content_->AddChild(row);
    const auto grid = MakeFittedPanel();
    grid->AlignCenter();
    grid->SetLayout(MakeRef<LayoutFlow>(2, 35));
    row->AddChild(grid);

    const auto* statistics = StatisticsManager::Instance();
    // Without statistics or without this season the card is still shown, with 0 out of 0 stars.
    const auto season = statistics ? statistics->SeasonById(Statistics::kSeason1Id) : nullptr;
    AddSeason(*grid, sparkle_,
              {.handler = &ViewSelectSeasons::OnButtonFirstSeasonSelected,
               .title = "TitleSeason1Lite",
               .picture = "IconSeason1",
               .disabledPicture = "IconSeason1",
               .earnedStars = season ? season->GetEarnedStarsNumber() : 0,
               .totalStars = season ? season->GetTotalStarsNumber() : 0});

    const float room = HeightAboveBanner(*content_);
    const float height = row->GetSize().y;
    // The row is centred on the whole content at first and moves up only if it comes too near the
    // banner. With 900 of room, a margin of 20 and a row 700 high at 200, the sum is 920, so the
    // row is pinned at 100 and ends at 800.
    if (BackButtonMargin() + height + row->GetPosAbsoluteSafeArea().y >= room) PinTop(*row, (room - height) * 0.5f);
}

AutoRef<Button> ViewSelectSeasons::AddSeason(Panel& parent, const AutoRef<ParticleEngine::BaseParticleManager>& sparkle,
                                             const SeasonCard& card) {
    // The card's other heights follow from the picture. With content 1000 high the picture is 400,
    // the title 152 and the star total 100.
    const float pictureHeight = 0.4f * content_->GetSize().y;
    const auto column = MakeColumn(DesignToPixels(6));
    parent.AddChild(column);

    const auto title = MakeImageOfHeight(Atlas::kSelectSeasons, card.title, pictureHeight * 0.38f);
    title->AlignCenter();
    title->AddEffect(sparkle);
    column->AddChild(title);

    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kSelectSeasons, card.picture, card.picture, card.disabledPicture);
    button->SetSizeByHeight(pictureHeight);
    button->HorizontalAlignment(HAlignmentCenter);
    button->WhenClicked(this, card.handler);
    column->AddChild(button);

    column->AddChild(MakeStarTotal(Atlas::kSelectSeasons, 0.25f * pictureHeight, card.earnedStars, card.totalStars));
    return button;
}

void ViewSelectSeasons::AddStoreBadge() {
    const auto badge = MakeStoreBadge(Atlas::kSelectSeasons);
    badge->SetSizeByHeight(0.1f * content_->GetSize().y);
    badge->Align(HAlignmentRight, VAlignmentTop);
    badge->Margin(UIThickness(0, BackButtonMargin(), 3 * BackButtonMargin(), 0), true);
    content_->AddChild(badge);
}

void ViewSelectSeasons::OnButtonFirstSeasonSelected() { SelectSeason(Statistics::kSeason1Id); }

void ViewSelectSeasons::OnButtonSecondSeasonSelected() { SelectSeason(Statistics::kSeason2Id); }

void ViewSelectSeasons::SelectSeason(const char* id) {
    if (shouldBeShownAd) AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialOrdinary, 0);
    // This must come before ShowSelectLevel, because the level page reads the active season while
    // it is being built.
    if (auto* statistics = StatisticsManager::Instance()) statistics->SetActiveSeasonById(id);
    if (auto* builder = Owner()) builder->ShowSelectLevel(true);
}

void ViewSelectSeasons::OnButtonBack() {
    if (auto* builder = Owner()) builder->GoToMainMenuWithSetTextureTemp();
}

}  // namespace UserInterface
