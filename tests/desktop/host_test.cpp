/*
 * Checks the desktop host's edges one at a time: HTTP replies, pointer input, command line, save
 * folder, device kind and mail links. Most tests feed a small table of inputs to one function or
 * backend and compare what comes out. The HTTP test talks to a server on this machine, and the
 * save folder test changes the process's environment and must put it back before it ends.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "desktop/backends/curl_http.h"
#include "desktop/java_classes.h"
#include "desktop/options.h"
#include "desktop/pointer_input.h"
#include "platform/display_manager.h"
#include "support/headless_host.h"
#include "support/loopback_server.h"
#include "support/platform_fixture.h"

namespace {

using namespace Desktop;
using namespace std::chrono_literals;

TEST(Http, OnlyAWholeTimelyReplyOfSaneSizeSucceeds) {
    Testing::LoopbackServer server;
    server.Serve("/fine", "hello");
    server.Serve("/huge", std::string(5000, 'x'));
    server.ServeRaw("/silent", "");
    // Promises 99 bytes and delivers 3, so the status is 200 but the transfer is not whole.
    server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhel");
    // A redirect out of the web must not be followed: the case expects code 302 and no body.
    server.ServeRaw("/escape", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n");
    const struct {
        const char* path;
        int code;
        // An empty body also marks the case as one that must fail, so /huge expects code 200
        // without success: its 5000 bytes exceed the limit of 1000.
        std::string body;
    } kCases[] = {{"/fine", 200, "hello"}, {"/absent", 404}, {"/huge", 200},
                  {"/cut", 200},           {"/escape", 302}, {"/silent", 0}};

    CurlHttp http({.timeout = 2s, .largestBody = 1000});
    for (const auto& c : kCases) {
        std::optional<Engine::HttpResponse> response;
        http.Get({.url = server.Url(c.path), .headers = {"Pragma: no-cache"}}, [&](const auto& r) { response = r; });
        // The reply arrives only through Poll, and failures must call back too, or this loop would
        // not end.
        for (; !response; std::this_thread::sleep_for(1ms)) http.Poll();

        EXPECT_EQ(response->succeeded, !c.body.empty()) << c.path;
        EXPECT_EQ(response->code, c.code) << c.path;
        EXPECT_EQ(std::string(response->body.begin(), response->body.end()), c.body) << c.path;
    }
    EXPECT_THAT(server.Requests().front(), testing::HasSubstr("Pragma: no-cache"));
}

TEST(Pointers, MouseAndFingersBecomeTouchesInsideTheLetterbox) {
    const Testing::HeadlessHost video({.realDrawing = true});  // SDL knows touch devices only with its video running
    std::vector<std::string> heard;
    const auto note = [&](const char* phase) {
        return [&heard, phase](std::span<const Engine::Touch> touches) {
            // Only the first touch of each batch is noted, which is enough as each event here
            // concerns one pointer.
            const auto& [id, at] = touches.front();
            heard.push_back((testing::Message() << phase << id << ' ' << at.x << ',' << at.y).GetString());
        };
    };
    const auto listener = std::make_shared<Engine::TouchListener>();
    listener->onTouchesBegan = note("down");
    listener->onTouchesMoved = note("move");
    listener->onTouchesEnded = note("up");
    listener->onTouchesCancelled = note("cancel");
    Engine::EventDispatcher events;
    events.AddListener(listener, 1);

    // Twice the picture's size, with 100 spare pixels on either side.
    PointerInput input(events);
    // Three events must leave no trace: a move with no button held, the right button, and the
    // mouse press that SDL makes up from a touch, which would otherwise count the finger twice.
    const SDL_Event kEvents[] = {
        {.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 100}},
        {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 4, .fingerId = 900, .x = 0.5f, .y = 0.5f}},
        {.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 100}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 0, .y = 100}},
    };
    // The scale is min(1000 / 400, 600 / 300) = 2, so the press at 300,100 becomes (300 - 100) / 2
    // = 100 and 300 - 100 / 2 = 250. The drag to x = 0 would give -50 and is held at the edge, 0.
    for (const SDL_Event& event : kEvents) input.Handle(event, {1000, 600}, {400, 300});
    // The mouse is already up, so only the finger is left to cancel. Its SDL id 900 was heard as
    // touch 1.
    input.CancelAll();
    EXPECT_THAT(heard,
                testing::ElementsAre("down0 100,250", "down1 200,150", "move0 0,250", "up0 0,250", "cancel1 200,150"));
}

TEST(CommandLine, ReadsEveryOptionAndRefusesNonsense) {
    const auto parse = [](std::vector<const char*> words) {
        // Parsing skips the first word as the program's name, so one has to be there.
        words.insert(words.begin(), "quorvath");
        return ParseOptions(static_cast<int>(words.size()), words.data());
    };
    // std::get throws if the words were refused, which fails the test at once.
    const auto options =
        std::get<Options>(parse({"--size", "1920x1080", "--device", "phone", "--seed", "7", "--user-dir", "a b"}));
    EXPECT_EQ(options.size->height, 1080);
    EXPECT_TRUE(options.phone);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.userDir, "a b");

    for (const char* bad :
         {"--size=big", "--size=720x1280", "--size=1280x720x1", "--device=watch", "--seed=x", "--what"}) {
        // A refusal comes back as an int, the exit code, and must not be 0. Among the bad sizes
        // are an upright one, 720x1280, and one with text left over after the height.
        const auto result = parse({bad});
        EXPECT_TRUE(std::holds_alternative<int>(result) && std::get<int>(result) != 0) << bad;
    }
}

TEST(CommandLine, SavesGoToTheUsersDataFolderEvenWhenItsSettingIsBlank) {
    const std::filesystem::path home = testing::TempDir() + "quorvath-home";
    std::filesystem::remove_all(home);
    const auto restore = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    // Both old values are copied, because setenv may invalidate the pointers that getenv returned.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldDataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> keptDataHome =
        oldDataHome ? std::optional(std::string(oldDataHome)) : std::nullopt;

    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path expected = home / ".local/share/quorvath/";
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* dataHome : {"", "relative/data", static_cast<const char*>(nullptr)}) {
        restore("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(FindUserDir({}), expected) << (dataHome ? dataHome : "unset");
    }
    // An absolute path is the one form of the setting that is obeyed.
    restore("XDG_DATA_HOME", (home / "data").c_str());
    EXPECT_EQ(FindUserDir({}), home / "data/quorvath/");

    restore("HOME", oldHome.empty() ? nullptr : oldHome.c_str());
    restore("XDG_DATA_HOME", keptDataHome ? keptDataHome->c_str() : nullptr);
    std::filesystem::remove_all(home);
}

class DesktopDevice : public Testing::PlatformTest {};

TEST_F(DesktopDevice, TheChosenDeviceAndNotTheWindowsWidthDecidesATablet) {
    // Width alone would get both cases wrong: the narrower window is the tablet and the wider one
    // the phone.
    const struct {
        int width, height;
        bool phone;
    } kCases[] = {{1000, 700, false}, {1920, 1080, true}};
    for (const auto& c : kCases) {
        Restart({.width = c.width, .height = c.height, .phone = c.phone});
        InstallJavaClasses(host->GetDirector().GetJava(), c.phone);
        EXPECT_EQ(DisplayManager::IsPadScreen(), !c.phone) << c.width << 'x' << c.height;
    }
}

TEST(Mail, ASubjectCannotAddFieldsToTheLink) {
    // A raw & would end the subject and start a bcc field; as %26 it stays part of the text.
    EXPECT_EQ(MailtoLink("a@b.example", "Hi &bcc=x"), "mailto:a@b.example?subject=Hi%20%26bcc%3Dx");
}

}  // namespace
