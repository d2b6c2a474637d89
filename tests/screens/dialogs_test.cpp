// What the HUD's messages, the screen switches and the slide shows do at their edges.
#include <gmock/gmock.h>

#include "game/world/world.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/input/touch_manager.h"
#include "screen_fixture.h"
#include "screens/ingame/view_game_menu.h"
#include "screens/ingame/view_message.h"
#include "screens/menus/intro/slide_show_processor.h"
#include "ui/atlases.h"

namespace Testing {
namespace {

using namespace UserInterface;

class Dialogs : public ScreenTest {};

TEST_F(Dialogs, AMessagePushedOutByTheNextOneStillClosesAndBlocksNothing) {
    Start();
    ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
    ShowHelpMessage("First");
    // The first message is fully shown before the second displaces it, and both then exist at
    // once.
    host->RunFor(kFadeMs);
    ShowHelpMessage("Second");
    host->RunFor(kFadeMs);
    ASSERT_EQ(Probe().All<ViewMessage>().size(), 2u);
    for (const std::size_t left : {1u, 0u}) {
        TapAt({640, 200});
        host->RunFor(kFadeMs);
        EXPECT_EQ(Probe().All<ViewMessage>().size(), left) << "a tap closes one message";
    }
    // Neither message may leave the game paused or keep an invisible layer that swallows touches,
    // which the menu button below would reveal.
    EXPECT_FALSE(CWorld::Instance()->IsPaused());
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kPlayBuilder, "ButtonMenuEnabled"));
    EXPECT_TRUE(RunUntil([&] { return Probe().Find<ViewGameMenu>(); }, 500)) << "touches reach the HUD again";
}

TEST_F(Dialogs, AScreenThatDoesNotExistIsNotSwitchedTo) {
    Start();
    // None of these numbers is a screen, so the main menu and its builder must remain in place.
    for (const int type : {0, -1, 10, 1000}) {
        Ui().SetBuilder(static_cast<BuilderType>(type));
        EXPECT_EQ(Screen(), BuilderMainMenu) << type;
        EXPECT_NE(Ui().Builder(), nullptr);
    }
}

// A slide show that counts its stops.
class Show : public SlideShowProcessor {
public:
    // Registered on construction, so that no stop can be missed once the show runs.
    Show() { RegisterNotification(ControlElementEventSlideShowStopped, this, &Show::OnStopped); }
    void OnStopped() { ++stops; }
    int stops = 0;
};

TEST_F(Dialogs, SlideShowScriptsAtTheirEdges) {
    // The slide is left open, so each case can add its own elements and then close it.
    constexpr char kSlide[] = R"(<Slide><Path>Theme\Textures\Both\ImageUnionTeamLogo.png</Path><UvId>TeamLogo</UvId>)";
    const struct {
        const char* what;
        std::string slides;
        int stopsAfterAFrame;
        // An empty show never reports a stop, while a lone slide does so within the first frame.
        // The longest duration is the largest 32-bit int: adding anything to it in that type would
        // overflow, and the show must still be running after a minute.
        int stopsAfterAMinute;
    } kCases[] = {
        {"no slides", "", 0, 0},
        {"one slide", std::string(kSlide) + "<Text>Alone</Text></Slide>", 1, 1},
        {"two slides", std::string(kSlide) + "<Text>A</Text></Slide>" + kSlide + "<Duration>1000</Duration></Slide>", 0,
         1},
        {"empty elements", "<Slide><Path/><UvId/><Text/><Duration/></Slide><Slide><Path/><Duration/></Slide>", 0, 1},
        {"the longest duration", std::string(kSlide) + "</Slide>" + kSlide + "<Duration>2147483647</Duration></Slide>",
         0, 0},
    };
    std::map<std::string, std::string> scripts;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        scripts["Script" + std::to_string(i) + ".xml"] =
            "<Script><Sound><Name>MFX_NO_SUCH_MUSIC</Name></Sound><Slides>" + kCases[i].slides + "</Slides></Script>";
    }
    // The scripts have to be among the assets before the game starts.
    Start({.assets = AssetsWith(scripts)});
    // With music on, silence can only come from the unknown track and not from the setting.
    ConfigManager::Instance()->IsMusic(true);
    host->RunFor(1000);
    // Counted after a second of running, so sounds from the start of the menu are not blamed on
    // the shows.
    const std::size_t soundsBefore = host->audio.played.size();

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].what);
        const auto show = MakeRef<Show>();
        show->SetSize(ScreenSize());
        show->AddSlidesFromFileScript("Script" + std::to_string(i) + ".xml");
        Ui().Holst().AddChild(show);
        show->Run();
        host->Frame();
        EXPECT_EQ(show->stops, kCases[i].stopsAfterAFrame);
        host->RunFor(60'000);
        EXPECT_EQ(show->stops, kCases[i].stopsAfterAMinute);
        // Taken out so that the next case runs alone.
        show->RemoveFromSuperView();
    }
    EXPECT_EQ(host->audio.played.size(), soundsBefore) << "an unknown track plays nothing";
}

}  // namespace
}  // namespace Testing
