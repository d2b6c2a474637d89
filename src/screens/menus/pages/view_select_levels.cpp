/*
 * Builds the level page of the active season and leads from a level to its difficulty dialog. The
 * statistics supply the season, whose levels become cells of a button and its stars. The button
 * carries the level's id as a tag, and the click handler reads it back to know which level was
 * meant. The banner is shown once the builder reports that the page change has finished, and again
 * when the dialog closes.
 */
#include "screens/menus/pages/view_select_levels.h"

#include <algorithm>
#include <string>

#include "screens/common/banner_fit.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/dialogs/view_select_difficulty.h"
#include "stats/statistics_manager.h"
#include "ui/widgets/rating.h"

namespace UserInterface {
namespace {

using Statistics::LevelInfo;
using Statistics::SeasonInfo;
using Statistics::StatisticsManager;

constexpr int kLevelsPerRow = 4;

const char* ActiveSeasonTitle() {
    const auto* statistics = StatisticsManager::Instance();
    if (statistics && statistics->IsActiveSeason1()) return "TitleSeason1";
    if (statistics && statistics->IsActiveSeason2()) return "TitleSeason2";
    return "";
}

}  // namespace

void ViewSelectLevels::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    if (auto* builder = Owner()) {
        // The callback holds the page weakly, because the page may be gone by the time that the
        // change finishes.
        builder->SetFinishCallback([page = WeakRef(this)] {
            if (page.IsAlive()) page->ShowAd();
        });
    }
    TrackScreen("Select_Level_Menu_View");
    AddBackdrop();

    const auto column = MakeColumn(DesignToPixels(5));
    column->AlignCenter();
    column->Margin(UIThickness(5), false);
    content_->AddChild(column);

    const auto* statistics = StatisticsManager::Instance();
    // Without a statistics manager or an active season the page is still built, with an empty grid
    // and a total of 0 out of 0.
    const auto season = statistics ? statistics->ActiveSeason() : nullptr;
    AddTitle(*column);
    AddLevelGrid(*column, season.Get());
    column->AddChild(MakeStarTotal(Atlas::kSelectLevels, 0.1f * content_->GetSize().y,
                                   season ? season->GetEarnedStarsNumber() : 0,
                                   season ? season->GetTotalStarsNumber() : 0));
    AddBackButton(Atlas::kSelectLevels)->WhenClicked(this, &ViewSelectLevels::OnButtonBack);
    // This measures the column, so it has to follow the title, the grid and the star total.
    KeepAboveBanner(*column);
    ShowAdPlaceholder(kScreenLayer);
}

// The page's other sizes derive from this one. With content 1000 high a button is 140, the title
// about 104, and the label's font is fitted to a height of 84.
float ViewSelectLevels::ButtonSize() const { return 0.14f * content_->GetSize().y; }

void ViewSelectLevels::AddTitle(Panel& column) {
    const auto title = MakeImageOfHeight(Atlas::kSelectLevels, ActiveSeasonTitle(), ButtonSize() / 1.35f);
    title->AlignCenter();
    CreateSeasonSparkle(Atlas::kSelectLevels, ActiveSeasonTitle());
    title->AddEffect(sparkle_);
    column.AddChild(title);
}

void ViewSelectLevels::AddLevelGrid(Panel& column, const SeasonInfo* season) {
    const auto grid = MakeFittedPanel();
    grid->SetLayout(MakeRef<LayoutFlow>(kLevelsPerRow, 8));
    column.AddChild(grid);
    if (!season) return;

    int number = 0;
    for (const auto& level : season->Levels()) {
        // Demo levels get neither a cell nor a number, so the numbering has no gaps: a demo level
        // followed by two others gives 1 and 2.
        if (level->IsDemo()) continue;
        const auto item = MakeColumn(0);
        grid->AddChild(item);
        AddLevelButton(*item, *level, ++number);
        AddLevelStars(*item, *level);
    }
}

// `number` is just the text on the button. The level is identified by the id in the tag, since
// skipped demo levels make the number differ from the position in the season.
void ViewSelectLevels::AddLevelButton(Panel& item, const LevelInfo& level, int number) {
    const auto button = MakeClickingButton();
    button->SetTextures(Atlas::kSelectLevels, "LevelItemUnlocked", "LevelItemUnlocked", "LevelItemLocked");
    button->SetSizeByHeight(ButtonSize());
    button->HorizontalAlignment(HAlignmentCenter);
    button->SetTag(MakeRef<TagLevel>(level.Id()));
    button->WhenClicked(this, &ViewSelectLevels::OnButtonLevelSelected);
    item.AddChild(button);
    button->SetEnabled(level.IsOpen());

    const auto label = MakeLabel(std::to_string(number), Label::GetMaxFontSizeByFitHeight(0.6f * ButtonSize()),
                                 Style::defaultLabelColorForMenus);
    label->AlignCenter();
    button->AddChild(label);
}

void ViewSelectLevels::AddLevelStars(Panel& item, const LevelInfo& level) {
    const auto stars = MakeRef<Rating>();
    stars->SetSize({ButtonSize(), ButtonSize()});
    // The stars of a closed level are hidden but still added to its cell, so that all cells are
    // made up alike.
    if (!level.IsOpen()) stars->SetVisible(VisibleStateHidden);
    stars->SetTextureRatingEmpty(Atlas::kSelectLevels, "ImageRatingEmpty");
    stars->SetTextureRatingFill(Atlas::kSelectLevels, "ImageRatingFill");
    stars->ValueRating1(static_cast<float>(level.LifeScore1()));
    stars->ValueRating2(static_cast<float>(level.LifeScore2()));
    stars->ValueRating3(static_cast<float>(level.LifeScore3()));
    stars->CurrentRating(level.LifeTotal() * 100);
    stars->HorizontalAlignment(HAlignmentCenter);
    stars->Margin(0, 5, 0, 0);
    item.AddChild(stars);
}

// A column that is too tall runs off the top rather than under the banner.
void ViewSelectLevels::KeepAboveBanner(Panel& column) {
    const float room = HeightAboveBanner(*content_);
    // With 900 of room and a back button margin of 20, a column whose bottom is at 850 stays where
    // it is, as 870 is below 900.
    if (BackButtonMargin() + column.GetBounds().Bottom() < room) return;
    const float spare = room - column.GetSize().y;
    // With 900 of room, a column 800 high leaves 100 spare and starts at 50, centred. One 1000
    // high leaves -100; the smaller of -50 and -100 is -100, which puts its bottom exactly at 900.
    PinTop(column, std::min(spare * 0.5f, spare));
}

void ViewSelectLevels::OnButtonLevelSelected(ControlElement* button, Model::EventArg*) {
    if (shouldBeShownAd) AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialOrdinary, 0);
    const AutoRef<TagLevel> level = TagLevel::Of(button);
    if (!level) return;
    difficultyView_ = MakeRef<ViewSelectDifficulty>(level);
    // The dialog does not go through the builder's SetCurrentView, so it is given its owner here,
    // before it opens.
    difficultyView_->SetOwner(Owner());
    OpenDialog(this, difficultyView_, &ViewSelectLevels::OnCloseView);
}

void ViewSelectLevels::OnButtonBack() {
    if (auto* builder = Owner()) builder->ShowSelectSeasons();
}

}  // namespace UserInterface
