// The partner-app promotion: its list and picture come over real HTTP from a server on this machine, which also sends
// broken, oversized and missing replies; only a whole, well-formed list with a readable picture puts up the panel.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "ads/advert_view.h"
#include "desktop/backends/curl_http.h"
#include "platform/build_settings.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "screen_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using UserInterface::AdvertView;

constexpr char kListPath[] = "/apps/googleplay/QuorvathFree/apps.json";
// Kept as text and converted where needed: the client refuses longer bodies, and the huge case
// below is built from twice this size.
constexpr char kLargestBody[] = "65536";

std::string ListOf(const std::string& entry) { return R"({"data_list":{"list":[)" + entry + "]}}"; }
const std::string kEntry =
    R"({"appUrl":"org.partner.app","repeats":2,"image":{"dataRef":"partner.png","cacheId":"7"}})";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class Promotion : public ScreenTest {
protected:
    static constexpr auto kPatience = 1500ms;  // longer than the client waits for a reply

    // The timeout is shorter than kPatience, so a reply that never completes has failed before
    // Download returns.
    Promotion() : http_({.timeout = 1s, .largestBody = std::stoul(kLargestBody)}) {}

    // Launches with an ad network and a new player, asks for the list, and waits until the requests are answered.
    void Download() {
        // The running game is quit before its player directory is replaced. With an empty
        // directory each time, no list or picture from an earlier download can put up the panel.
        Quit();
        player_.emplace();
        GetBuildSettings().promotionBaseAddress = server.Url();
        ASSERT_NO_FATAL_FAILURE(Start({.userDir = player_->Path(), .http = &http_}, true));
        AdvertView::Instance()->Promotion().DownloadDataBase();
        // The replies come in real time.
        const auto until = std::chrono::steady_clock::now() + kPatience;
        // Waits the full time even if the replies come early, so that a request too many would be
        // noticed as well.
        while (std::chrono::steady_clock::now() < until) {
            host->Frame();
            std::this_thread::sleep_for(5ms);
        }
    }

    // Asks for the panel over the main menu, as the result screens do after their wait.
    bool PanelShows() {
        AdvertView::Instance()->ShowAdInView(Retain(&Ui().Holst()));
        host->Frame();
        return AdvertView::Instance()->IsAdShow();
    }

    // Counts over the server's whole life and not per download, so a test with several downloads
    // has to compare before and after.
    int PictureRequests() const {
        const auto requests = server.Requests();
        return static_cast<int>(std::ranges::count_if(
            requests, [](const std::string& head) { return head.find("/images/") != std::string::npos; }));
    }

    LoopbackServer server;
    const std::string picture = ReadFile(BakedAssets() / "Icon.png");

    const std::filesystem::path& PlayerFiles() const { return player_->Path(); }

private:
    Desktop::CurlHttp http_;
    std::optional<TempDir> player_;
};

TEST_F(Promotion, AWholeListWithAReadablePictureShowsThePartnerApp) {
    server.Serve(kListPath, ListOf(kEntry));
    server.Serve("/images/partner.png", picture);
    ASSERT_NO_FATAL_FAILURE(Download());
    // Two repeats in the list still mean one picture request.
    EXPECT_EQ(PictureRequests(), 1);
    for (const std::string& head : server.Requests()) EXPECT_THAT(head, testing::Not(testing::HasSubstr("Accept -")));
    EXPECT_TRUE(std::filesystem::exists(PlayerFiles() / GetResourceUIPath("partner.png")));
    ASSERT_TRUE(PanelShows());
    EXPECT_EQ(ads->Count("admob_interestial_show"), 0) << "the panel stands in for the interstitial";
}

TEST_F(Promotion, APictureWhoseNameHoldsSpacesIsAskedForEncodedAndShown) {
    server.Serve(
        kListPath,
        ListOf(R"({"appUrl":"org.partner.app","repeats":2,"image":{"dataRef":"my app/v1:a.png","cacheId":"7"}})"));
    // In the request the space becomes %20, while slash and colon stay as they are. On disk all
    // three turn into underscores, so the name cannot point into a subdirectory.
    server.Serve("/images/my%20app/v1:a.png", picture);
    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_THAT(server.Requests(), testing::Contains(testing::StartsWith("GET /images/my%20app/v1:a.png HTTP/")));
    EXPECT_TRUE(std::filesystem::exists(PlayerFiles() / GetResourceUIPath("my_app_v1_a.png")));
    EXPECT_TRUE(PanelShows());
}

TEST_F(Promotion, ABrokenOrMissingReplyLeavesThePanelOutAndAsksForNothingMore) {
    const struct {
        const char* what;
        std::string list;
        int status = 200;
        // A raw reply is sent as it stands, with its own status line and headers, so it can
        // promise more than it delivers.
        bool raw = false;
    } kCases[] = {
        {"malformed", "{\"data_list\": {\"list\": [", 200},
        {"huge", ListOf(kEntry) + std::string(2 * std::stoul(kLargestBody), ' ')},
        {"missing", "", 404},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n{\"data_list\"", 200, true},
        {"not an object", "[1, 2, 3]"},
        {"list of the wrong type", R"({"data_list":{"list":{"appUrl":"x"}}})"},
        {"picture name of the wrong type",
         ListOf(R"({"appUrl":"org.partner.app","repeats":2,"image":{"dataRef":5,"cacheId":"7"}})")},
        {"picture outside the web",
         ListOf(R"({"appUrl":"org.partner.app","repeats":2,"imageUrl":"file:///etc/hosts"})")},
        {"no repeats left",
         ListOf(R"({"appUrl":"org.partner.app","repeats":0,"image":{"dataRef":"p.png","cacheId":"7"}})")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.raw) {
            server.ServeRaw(kListPath, c.list);
        } else {
            server.Serve(kListPath, c.list, c.status);
        }
        const int picturesBefore = PictureRequests();
        ASSERT_NO_FATAL_FAILURE(Download());
        // A rejected list must not lead to a picture request; the count goes on from the cases
        // before.
        EXPECT_EQ(PictureRequests(), picturesBefore);
        EXPECT_FALSE(PanelShows());
    }
}

TEST_F(Promotion, APictureThatCannotBeReadIsNotKept) {
    server.Serve(kListPath, ListOf(kEntry));
    server.Serve("/images/partner.png", "not a picture at all");
    // Set up before the download so that the failure is captured; it must be logged exactly once.
    const LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_EQ(log.Count("/images/partner.png"), 1);
    EXPECT_EQ(PictureRequests(), 1) << "a failed download is not tried again";
    EXPECT_FALSE(PanelShows());
    // Keeping the bytes would leave an unreadable picture for later launches to find.
    EXPECT_FALSE(std::filesystem::exists(PlayerFiles() / GetResourceUIPath("partner.png")));
}

}  // namespace
}  // namespace Testing
