// The two logo screens. Each stays for a few seconds, or until it is touched, and then posts its end event.
#pragma once

#include "model/game_event.h"
#include "screens/common/member_timer.h"
#include "ui/builder.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

class LogoBuilder : public BuilderBase<ControlElement, LogoBuilder> {
public:
    void Update(int ms) override { timer_.Update(ms); }

protected:
    LogoBuilder(GameEvent endEvent, int shownMs);

    // Builds the screen around a full-screen picture, which it returns, and starts the timer.
    AutoRef<Panel> ShowLogo(const char* atlas, const char* id);

private:
    void OnTimeTick();
    void OnPanelRootFocus() { OnTimeTick(); }

    GameEvent endEvent_;
    MemberTimer<LogoBuilder> timer_;
};

class ViewTeamLogoBuilder : public LogoBuilder {
public:
    ViewTeamLogoBuilder() : LogoBuilder(GameEventTeamLogoFinishedDisplayed, 5000) {}
    void Build() override;
};

class ViewGameLogoBuilder : public LogoBuilder {
public:
    ViewGameLogoBuilder() : LogoBuilder(GameEventGameLogoFinishedDisplayed, 8000) {}
    void Build() override;
};

}  // namespace UserInterface
