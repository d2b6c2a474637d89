// Puts up every screen of the game, drawn for real, on the screens and devices the game is made for, with and without
// an ad network. Each picture goes to the folder in QUORVATH_SCREENSHOTS (scripts/screenshots sets it); without one,
// only the two devices furthest apart are drawn, into a folder that is thrown away. Either way a screen that draws
// nothing fails, and so does the picture of a dialog that does not show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ads/advert_view.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/build_settings.h"
#include "screen_fixture.h"
#include "screens/ingame/view_play_builder.h"
#include "screens/menus/dialogs/achievement_view.h"
#include "screens/menus/dialogs/age_consent_view.h"
#include "screens/menus/dialogs/view_game_center.h"
#include "screens/menus/dialogs/view_select_difficulty.h"
#include "screens/menus/messager_achievement.h"
#include "screens/menus/pages/view_main_menu.h"
#include "screens/menus/pages/view_main_menu_builder.h"
#include "screens/menus/rating/rate_us_manager.h"
#include "screens/menus/rating/rate_us_view.h"
#include "screens/menus/rating/stars_view.h"
#include "ui/atlases.h"

namespace Testing {
namespace {

using namespace UserInterface;

struct Device {
    int width;
    int height;
    bool phone;
    bool ads;
    bool everyRun = false;

    std::string Name() const {
        return std::to_string(width) + "x" + std::to_string(height) + (phone ? "-phone" : "-tablet") +
               (ads ? "-ads" : "-noads");
    }
};

// Where scripts/screenshots wants the pictures kept; empty for a test run.
std::filesystem::path KeptFolder() {
    const char* wanted = std::getenv("QUORVATH_SCREENSHOTS");
    return wanted ? wanted : "";
}

constexpr Device kDevices[] = {
    {1280, 720, false, false}, {1280, 720, true, false}, {1920, 1080, false, false, true},
    {1920, 1080, true, false}, {1280, 720, false, true}, {1280, 720, true, true, true},
    {1920, 1080, false, true}, {1920, 1080, true, true},
};

// Every device when the pictures are kept; otherwise only the two that differ most, which every test run draws.
std::vector<Device> DevicesToDraw() {
    std::vector<Device> devices;
    for (const Device& device : kDevices) {
        if (device.everyRun || !KeptFolder().empty()) devices.push_back(device);
    }
    return devices;
}

class Screenshots : public ScreenTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        const Device& device = GetParam();
        folder_ = KeptFolder().empty() ? scratch_.Path() : KeptFolder();
        std::filesystem::create_directories(folder_);
        ASSERT_NO_FATAL_FAILURE(Start(
            {.width = device.width, .height = device.height, .phone = device.phone, .realDrawing = true}, device.ads));
    }

    // Lets the screen settle, then writes it down.
    void Shoot(const std::string& screen, int settleMs = kFadeMs) {
        host->RunFor(std::max(settleMs, HeadlessHost::kFrameMs));
        Keep(screen, host->Screenshot());
    }

    // The screen beneath a dialog, or the shade that a dialog casts over it, would pass for a picture of the dialog.
    // So the dialog must be shown, and hiding what it holds, for a frame in which no time passes, must change much of
    // the picture.
    template <class Dialog>
    void ShootDialog(const std::string& screen, int settleMs = kFadeMs) {
        // The smallest of these, the achievement pop-up at the top of a phone's screen, covers a thirteenth of it; the
        // sparkle on the menu's title twinkles over a few thousandths of it even in a frame without time.
        constexpr double kLeastShareOfDialog = 0.05;
        host->RunFor(settleMs);
        auto* dialog = Probe().Find<Dialog>();
        ASSERT_NE(dialog, nullptr) << screen << " shows no dialog";
        const Engine::Image shown = host->Screenshot();
        const auto showParts = [&](VisibleState state) {
            for (const auto& part : dialog->Children()) part->SetVisible(state);
            host->Frame(0);
        };
        showParts(VisibleStateHidden);
        const double changed = ShareThatDiffers(shown, host->Screenshot());
        showParts(VisibleStateShown);
        EXPECT_GT(changed, kLeastShareOfDialog) << screen << " looks much the same without what its dialog holds";
        Keep(screen, shown);
    }

    void Keep(const std::string& screen, const Engine::Image& image) {
        ASSERT_FALSE(image.Empty()) << screen;
        EXPECT_FALSE(IsOneColour(image)) << screen << " draws nothing";
        const auto path = folder_ / (GetParam().Name() + "-" + screen + ".png");
        EXPECT_TRUE(image.SaveAsRgb(path.string())) << path;
    }

    // Of two pictures of one size.
    static double ShareThatDiffers(const Engine::Image& a, const Engine::Image& b) {
        int differing = 0;
        for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
            if (!std::equal(&a.pixels[i], &a.pixels[i + 3], &b.pixels[i])) ++differing;
        }
        return differing / (a.pixels.size() / 4.0);
    }

    static bool IsOneColour(const Engine::Image& image) {
        for (std::size_t i = 4; i < image.pixels.size(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                if (image.pixels[i + c] != image.pixels[c]) return false;
            }
        }
        return true;
    }

    ViewMainMenuBuilder& Menus() { return dynamic_cast<ViewMainMenuBuilder&>(*Ui().Builder()); }
    ViewPlayBuilder& Play() { return dynamic_cast<ViewPlayBuilder&>(*Ui().Builder()); }

    // Opens a menu dialog over the main menu, as its own buttons would.
    void OpenOverMenu(const AutoRef<ViewMainMenuBase>& dialog) {
        auto* menu = Probe().Find<ViewMainMenu>();
        ASSERT_NE(menu, nullptr);
        dialog->SetOwner(&Menus());
        dialog->SetAdType();
        dialog->BuildViewImp();
        dialog->FadeIn();
        menu->AddChild(dialog);
    }
    void CloseDialog(View& dialog) {
        dialog.SetTransparentAnimationValue(View::kTransparent);
        host->RunFor(kFadeMs);
    }

    // The promotion's list and picture, as the partner's server would send them.
    void LoadPartnerApp() {
        GetBuildSettings().promotionBaseAddress = "http://promotion.test";
        host->http.bodies["http://promotion.test/apps/googleplay/QuorvathFree/apps.json"] =
            R"({"data_list":{"list":[{"appUrl":"org.partner.app","repeats":2,)"
            R"("image":{"dataRef":"partner.png","cacheId":"1"}}]}})";
        std::ifstream picture(BakedAssets() / "ImageLoading.png", std::ios::binary);
        host->http.bodies["http://promotion.test/images/partner.png"].assign(std::istreambuf_iterator<char>(picture),
                                                                             {});
        AdvertView::Instance()->Promotion().DownloadDataBase();
        Frames(3);
    }

    TempDir scratch_;
    std::filesystem::path folder_;
};

TEST_P(Screenshots, Menus) {
    Shoot("main-menu");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonSettings"));
    Shoot("settings");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSettingsView, "ButtonAboutEnabled"));
    Shoot("terms-privacy");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kAgeConsentView, "IconCancelQuit"));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSettingsView, "IconCancelQuit"));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "IconAbout"));
    Shoot("about");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kViewAbout, "IconCancelQuit"));
    host->RunFor(kFadeMs);
    Ui().ShowExitMenu();
    Shoot("quit-prompt");
    Ui().HideExitMenu();

    const auto rating = MakeRef<RateUsManager>([] {}, Probe().Find<ViewMainMenu>());
    rating->show([](bool, int) {}, RateUsManager::GetFirstMessage(), RateUsManager::GetSecondMessage(),
                 RateUsManager::GetOkMessage(), RateUsManager::GetCancelMessage());
    ASSERT_NO_FATAL_FAILURE(ShootDialog<RateUsView>("rate-us-stars"));
    EXPECT_NE(Probe().Find<StarsView>(), nullptr) << "rate-us-stars has no stars";
    CloseDialog(*Probe().Find<RateUsView>());

    const auto services = MakeRef<ViewGameCenter>();
    ASSERT_NO_FATAL_FAILURE(OpenOverMenu(services));
    ASSERT_NO_FATAL_FAILURE(ShootDialog<ViewGameCenter>("game-services"));
    CloseDialog(*services);
    const auto achievements = MakeRef<AchievementView>();
    ASSERT_NO_FATAL_FAILURE(OpenOverMenu(achievements));
    ASSERT_NO_FATAL_FAILURE(ShootDialog<AchievementView>("achievements"));
    CloseDialog(*achievements);

    const auto age = MakeRef<AgeConsentView>([](int) {}, true);
    age->SetLayer(10000);
    age->SetSize(ScreenSize());
    age->BuildView();
    Ui().Holst().AddChild(age);
    ASSERT_NO_FATAL_FAILURE(ShootDialog<AgeConsentView>("age-consent"));
    age->RemoveFromSuperView();

    Model::EventAchievement achievement("Gatekeeper", "Hold the gate through ten waves");
    PostGameEvent(GameEventAchieveAchievement, nullptr, &achievement);
    ASSERT_NO_FATAL_FAILURE(ShootDialog<MessagerAchievement>("achievement-pop-up", 1000));

    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonPlayEnabled"));
    Shoot("seasons", kShatterMs);
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSelectSeasons, "IconSeason1", 0));
    Shoot("levels", kShatterMs);
    ASSERT_NO_FATAL_FAILURE(Tap(std::string("1"), 0));
    ASSERT_NO_FATAL_FAILURE(ShootDialog<ViewSelectDifficulty>("difficulty"));

    Ui().SetBuilder(BuilderLoad);
    Shoot("loading", 0);
}

TEST_P(Screenshots, Intro) {
    const struct {
        BuilderType builder;
        const char* name;
        int settleMs;
    } screens[] = {
        {BuilderTeamLogo, "team-logo", 1000},
        {BuilderGameLogo, "game-logo", 1000},
        {BuilderEnableSound, "sound-question", 1000},
        {BuilderFirstCartoon, "first-slide-show", 3000},
        {BuilderSecondCartoon, "second-slide-show", 3000},
    };
    for (const auto& screen : screens) {
        Ui().SetBuilder(screen.builder);
        pool.reset();
        pool.emplace();
        Shoot(screen.name, screen.settleMs);
    }
}

TEST_P(Screenshots, Battle) {
    ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
    Shoot("hud");
    ShowHelpMessage("Drag a tower from the bar below onto the grass.");
    Shoot("help-message");
    CloseMessages();

    // A fence across the road left of the bridge, which only the tablet's wider view shows at this point.
    const auto* fence = Probe().Text("25");
    ASSERT_NE(fence, nullptr);
    if (!GetParam().phone) {
        const vector2d<float> road{ScreenSize().x * 0.203f, ScreenSize().y * 0.347f};
        Drag(ScreenProbe::CentreOf(*fence), road);
        ASSERT_TRUE(RunUntil([&] { return Probe().Picture(Atlas::kPlayBuilder, "IconFenceUndo"); }));
        Drag(road, {ScreenSize().x * 0.297f, ScreenSize().y * 0.326f});
        Shoot("fence-panel", 300);
    }
    if (TapPicture(Atlas::kPlayBuilder, "IconBack")) host->RunFor(600);

    const auto* archer = Probe().Text("150");
    ASSERT_NE(archer, nullptr);
    const vector2d<float> spot{ScreenSize().x * 0.235f, ScreenSize().y * 0.55f};
    Drag(ScreenProbe::CentreOf(*archer), spot);
    host->RunFor(4000);
    TapAt({spot.x, spot.y - ScreenSize().y * 0.08f});
    Shoot("building-panel", 300);
    TapAt({ScreenSize().x * 0.6f, ScreenSize().y * 0.3f});

    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "ButtonMenuEnabled"));
    Shoot("pause-menu");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilderMenu, "ButtonSettings"));
    Shoot("pause-settings");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSettingsView, "IconCancelQuit"));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilderMenu, "IconHelp"));
    Shoot("help");
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "IconAcceptQuit"));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilderMenu, "IconRestart"));
    Shoot("restart-difficulty");
    Play().ShowGameMain();
    host->RunFor(kFadeMs);

    // With an ad network, the win waits for an advert, which is the partner app's panel.
    if (ads) {
        ads->Answer("admob_interestial_isReady", true);
        LoadPartnerApp();
    }
    PostGameEvent(GameEventGameOverWin);
    if (ads) {
        Shoot("advert-wait", 1200);
        Shoot("partner-panel", 1600);
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "IconCancelQuit", 0));
    }
    Shoot("win", 3000);
    if (ads) ads->Answer("admob_interestial_isReady", false);  // the fail screen is shown as it is
    Play().ShowGameMain();
    host->RunFor(kFadeMs);
    PostGameEvent(GameEventGameOverLose);
    Shoot("fail", 3000);
}

INSTANTIATE_TEST_SUITE_P(Every, Screenshots, testing::ValuesIn(DevicesToDraw()),
                         [](const testing::TestParamInfo<Device>& info) {
                             std::string name = info.param.Name();
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace Testing
