// The screen of a won level: stars, statistics and the score counting up under fireworks, and the way on.
#pragma once

#include <array>

#include "screens/common/member_timer.h"
#include "screens/ingame/level_dialog.h"
#include "ui/widgets/counter.h"
#include "ui/widgets/rating.h"

namespace UserInterface {

class ViewGameWin : public LevelDialog {
public:
    ViewGameWin();
    ~ViewGameWin() override;

    void BuildViewImp() override;
    void Update(int ms) override;

    void OnButtonTwitter();
    bool AdIsShown() const { return true; }

private:
    enum Statistic { Killed, Built, Destroyed, Spent, GoldLeft, CastleLife, StatisticCount };

    // The sizes of one attempt at fitting the dialog, in pixels.
    struct Metrics {
        float button;
        float picture;

        float Spacing() const { return Button::PressMargin(button); }
    };

    void RebuildContent(const Metrics& metrics);
    void AddVictoryAndStars(const Metrics& metrics);
    void AddStatistics(const Metrics& metrics);
    void AddButtons(const Metrics& metrics);
    void AddBadge();
    void PlaceBadge();
    void ReserveWidthOfScore(int score);
    void LaunchFireworks();
    AutoRef<View> OpenGameCenter() override;

    void OnStatisticIsCalculated(IUnknownObject* sender, Model::EventArg* argument);
    void OnRatingAnimationComplete();
    void OnMoreButtonBlinkAd();
    void OnButtonNextLevelClick(ControlElement* button, Model::EventArg* argument);
    void OnButtonRestartClick() { OpenRestartChoice("Restart_Level_Event_Game_Win_Menu_View"); }

    AutoRef<Image> victory_;
    AutoRef<Rating> rating_;
    AutoRef<Panel> valueColumn_;
    std::array<AutoRef<Label>, StatisticCount> values_;
    AutoRef<Counter> scoreCounter_;
    AutoRef<Image> badge_;  // for a score that beats the level's best
    int msSinceFireworks_ = 0;
    MemberTimer<ViewGameWin> blinkTimer_;
    int blinkCount_ = 0;
};

}  // namespace UserInterface
