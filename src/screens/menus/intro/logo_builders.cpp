/*
 * Shows a full-screen logo and posts a given event when its time is up. Both builders go through
 * ShowLogo, which creates the root and starts the timer, and the game's logo then lays its title
 * on top.
 */
#include "screens/menus/intro/logo_builders.h"

#include "screens/common/screen_parts.h"

namespace UserInterface {

LogoBuilder::LogoBuilder(GameEvent endEvent, int shownMs)
    : endEvent_(endEvent), timer_{.target = this, .handler = &LogoBuilder::OnTimeTick, .periodMs = shownMs} {}

AutoRef<Panel> LogoBuilder::ShowLogo(const char* atlas, const char* id) {
    root_ = MakeScreenRoot();
    auto logo = MakeScreenPicture(atlas, id);
    logo->RegisterNotification(ControlElementEventFocus, this, &LogoBuilder::OnPanelRootFocus);
    root_->AddChild(logo);
    timer_.running = true;
    return logo;
}

void LogoBuilder::OnTimeTick() {
    // The timer is periodic, so it has to be stopped here, or the event would be posted again
    // after each further period.
    timer_.running = false;
    PostGameEvent(endEvent_, this);
}

void ViewTeamLogoBuilder::Build() { ShowLogo(Atlas::kTeamLogo, "TeamLogo"); }

void ViewGameLogoBuilder::Build() {
    const auto logo = ShowLogo(Atlas::kGameLogoBackground, "GameLogo");
    const auto title = MakeImageOfWidth(Atlas::kGameLogo, "MainMenuTitle", 0.9f * ScreenSize().x);
    title->Margin(0, 10, 0, 0);
    title->Align(HAlignmentCenter, VAlignmentTop);
    // The title covers much of the screen, and a touch on it must end the logo too.
    title->touchThrough = true;
    logo->AddChild(title);
}

}  // namespace UserInterface
