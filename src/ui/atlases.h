// The file names of the user interface's atlases.
#pragma once

namespace UserInterface::Atlas {

// Raw string literals keep the backslashes as they are, so a path must not have them doubled. As
// inline constants the arrays are single objects shared by all sources that include the header,
// and they last as long as the program, so a pointer to one never dangles.
inline constexpr char kExitGame[] = R"(Theme\Textures\Both\ImageExitGameUnion.png)";
inline constexpr char kAchievementView[] = R"(Theme\Textures\Both\ImageUnionAchievementView.png)";
inline constexpr char kAgeConsentView[] = R"(Theme\Textures\Both\ImageUnionAgeConsentView.png)";
// A different picture from kViewGameCenter below, despite the similar name; swapping the two would
// still compile.
inline constexpr char kGameCenter[] = R"(Theme\Textures\Both\ImageUnionGameCenter.png)";
inline constexpr char kGameLogoBackground[] = R"(Theme\Textures\Both\ImageUnionGameLogoBackground.png)";
inline constexpr char kHelp[] = R"(Theme\Textures\Both\ImageUnionImageHelp.png)";
inline constexpr char kLoadBackground[] = R"(Theme\Textures\Both\ImageUnionLoadBackground.png)";
inline constexpr char kMainMenuBackground[] = R"(Theme\Textures\Both\ImageUnionMainMenuBackground.png)";
inline constexpr char kMainMenuBackgroundFront[] = R"(Theme\Textures\Both\ImageUnionMainMenuBackgroundFront.png)";
inline constexpr char kPlayBuilder[] = R"(Theme\Textures\Both\ImageUnionPlayBuilder.png)";
// The menu has a picture of its own for each outcome, kPlayBuilderMenuFailed and
// kPlayBuilderMenuWon, beside this one.
inline constexpr char kPlayBuilderMenu[] = R"(Theme\Textures\Both\ImageUnionPlayBuilderMenu.png)";
inline constexpr char kPlayBuilderMenuFailed[] = R"(Theme\Textures\Both\ImageUnionPlayBuilderMenuFailed.png)";
inline constexpr char kPlayBuilderMenuWon[] = R"(Theme\Textures\Both\ImageUnionPlayBuilderMenuWon.png)";
inline constexpr char kRateUs[] = R"(Theme\Textures\Both\ImageUnionRateUs.png)";
inline constexpr char kSelectDifficulty[] = R"(Theme\Textures\Both\ImageUnionSelectDifficulty.png)";
inline constexpr char kSelectLevels[] = R"(Theme\Textures\Both\ImageUnionSelectLevels.png)";
inline constexpr char kSelectSeasons[] = R"(Theme\Textures\Both\ImageUnionSelectSeasons.png)";
inline constexpr char kSettingsView[] = R"(Theme\Textures\Both\ImageUnionSettingsView.png)";
inline constexpr char kTeamLogo[] = R"(Theme\Textures\Both\ImageUnionTeamLogo.png)";
inline constexpr char kViewAbout[] = R"(Theme\Textures\Both\ImageUnionViewAbout.png)";
inline constexpr char kViewGameCenter[] = R"(Theme\Textures\Both\ImageUnionViewGameCenter.png)";
inline constexpr char kViewLoadBuilder[] = R"(Theme\Textures\Both\ImageUnionViewLoadBuilder.png)";
// This path and the next lie in the Lite folder, whereas the paths above lie in Both. The main
// menu thus draws on both folders: its backgrounds are in Both and kMainMenu is here.
inline constexpr char kGameLogo[] = R"(Theme\Textures\Lite\ImageUnionGameLogo.png)";
inline constexpr char kMainMenu[] = R"(Theme\Textures\Lite\ImageUnionMainMenu.png)";

}  // namespace UserInterface::Atlas
