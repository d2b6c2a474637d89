/*
 * Plays the whole game from the outside on a headless host: controls are looked up through the
 * probe, and taps and drags become touches with frames run between them. Tests wait by running
 * frames until a condition holds. Start must come before any touch or lookup, since there is no
 * host until then, and Quit clears up so that one test can start the game several times.
 */
#include "screen_fixture.h"

#include "core/json.h"
#include "engine/node.h"
#include "game/session/app_delegate.h"
#include "game/session/game.h"
#include "game/session/root_scene.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/input/touch_manager.h"
#include "platform/reset.h"
#include "support/recording_ads.h"
#include "ui/atlases.h"
#include "ui/compose.h"

namespace Testing {

void ScreenTest::Start(HostOptions options, bool withAds) {
    // A test may start the game again without quitting first. An empty user folder falls back to
    // the fixture's own, so both runs then share it.
    Quit();
    if (options.userDir.empty()) options.userDir = userFiles.Path();
    host.emplace(options);
    if (withAds) ads = &InstallRecordingAds(*host);
    for (const std::string& path : javaClasses) installed_[path] = &host->InstallJava(path);
    ASSERT_TRUE(host->Launch(std::make_unique<AppDelegate>()));
    pool.emplace();
    // Screen() goes through Ui(), which throws while the root scene, the game or its interface is
    // missing, so those are tested first.
    ASSERT_TRUE(RunUntil([this] {
        const auto* root =
            dynamic_cast<RootScene*>(host->GetDirector().RunningScene()->ChildByName(RootScene::kNodeName));
        return root && root->Game() && root->Game()->GetUserInterface() && Screen() == UserInterface::BuilderMainMenu &&
               TouchManager::Instance()->IsEnabled();
    }));
}

void ScreenTest::Quit() {
    if (!host) return;
    // The pool empties while the host still stands. ads and installed_ are bare pointers got
    // through the host, so they go with it; javaClasses stays for the next Start.
    pool.reset();
    host.reset();
    ads = nullptr;
    installed_.clear();
    ResetPlatformState();
}

std::filesystem::path ScreenTest::AssetsWith(const std::map<std::string, std::string>& files) {
    const std::filesystem::path folder = assets_.Path() / std::to_string(++assetCopies_);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(BakedAssets())) {
        // A file to be replaced gets no link, because writing through one would change the baked
        // asset itself.
        if (!files.contains(entry.path().filename().string())) {
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        }
    }
    for (const auto& [name, bytes] : files) assets_.Write(folder.filename() / name, bytes);
    return folder;
}

void ScreenTest::ShowHelpMessage(const std::string& text) {
    // The text goes into the JSON as it is, so a quote or backslash in it must already be escaped.
    std::string json = R"({"AtlasId":"Theme\\Textures\\Both\\ImageUnionPlayBuilder.png","MapId":"IndicatorArmorFull",)"
                       R"("Text":")" +
                       text + R"("})";
    block_allocator arena(1024);
    JsonError error;
    Level::AttackMessage message;
    message.Parse(json_parse(json.data(), error, arena));
    Model::AttackMessageEventArg argument(message);
    PostGameEvent(GameEventShowHelpMessage, nullptr, &argument);
}

void ScreenTest::Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame();
}

bool ScreenTest::RunUntil(const std::function<bool()>& done, int ms) {
    // The condition is tried before each frame and once more after the last, so even an ms of 0
    // allows one frame.
    for (int elapsed = 0; elapsed <= ms; elapsed += HeadlessHost::kFrameMs) {
        if (done()) return true;
        host->Frame();
    }
    return done();
}

UserInterface::UserInterface& ScreenTest::Ui() {
    auto* root = dynamic_cast<RootScene*>(host->GetDirector().RunningScene()->ChildByName(RootScene::kNodeName));
    if (!root || !root->Game() || !root->Game()->GetUserInterface()) throw std::logic_error("no user interface yet");
    return *root->Game()->GetUserInterface();
}

void ScreenTest::TapAt(vector2d<float> point) {
    host->Touch(Engine::TouchPhase::Began, point.x, point.y);
    host->Frame();
    host->Touch(Engine::TouchPhase::Ended, point.x, point.y);
    host->Frame();
}

bool ScreenTest::TapPicture(const char* atlas, const char* id) {
    const auto* control = Probe().Picture(atlas, id);
    if (!control) return false;
    TapAt(ScreenProbe::CentreOf(*control));
    return true;
}

bool ScreenTest::TapText(const std::string& text) {
    const auto* control = Probe().Text(text);
    if (!control) return false;
    TapAt(ScreenProbe::CentreOf(*control));
    return true;
}

void ScreenTest::Tap(const char* atlas, const char* id, int settleMs) {
    ASSERT_TRUE(RunUntil([&] { return Probe().Picture(atlas, id) && TouchManager::Instance()->IsEnabled(); }))
        << id << " never shows";
    // The control may move or go while the screen settles, so TapPicture looks it up afresh.
    host->RunFor(settleMs);
    ASSERT_TRUE(TapPicture(atlas, id)) << id;
}

// A literal text with a literal 0 would be ambiguous, as 0 also converts to the const char* of the
// other overload; wrap the text in std::string there.
void ScreenTest::Tap(const std::string& text, int settleMs) {
    ASSERT_TRUE(RunUntil([&] { return Probe().Text(text) && TouchManager::Instance()->IsEnabled(); }))
        << '"' << text << "\" never shows";
    host->RunFor(settleMs);
    ASSERT_TRUE(TapText(text)) << text;
}

void ScreenTest::EnterLevelOne() {
    ASSERT_NO_FATAL_FAILURE(Tap(UserInterface::Atlas::kMainMenu, "ButtonPlayEnabled"));
    ASSERT_NO_FATAL_FAILURE(Tap(UserInterface::Atlas::kSelectSeasons, "IconSeason1", kShatterMs));
    ASSERT_NO_FATAL_FAILURE(Tap("1", kShatterMs));
    ASSERT_NO_FATAL_FAILURE(Tap("Normal"));
    ASSERT_TRUE(
        RunUntil([&] { return Screen() == UserInterface::BuilderPlay && TouchManager::Instance()->IsEnabled(); }));
    CloseMessages();
}

void ScreenTest::CloseMessages() {
    // A message that is due at the same time as the one just closed comes a few frames later.
    for (int message = 0; message < 10; ++message) {
        host->RunFor(kFadeMs);
        // A world that is not paused means that no message is left. A pause that no tap ends is
        // given up after ten rounds.
        if (!CWorld::Instance()->IsPaused()) break;
        TapAt({UserInterface::ScreenSize().x * 0.5f, UserInterface::ScreenSize().y * 0.3f});
    }
}

void ScreenTest::Drag(vector2d<float> from, vector2d<float> to, int steps) {
    host->Touch(Engine::TouchPhase::Began, from.x, from.y);
    host->Frame();
    for (int step = 1; step <= steps; ++step) {
        // Without the casts, integer division would give 0 until the last step. From x 100 to 220
        // in 12 steps the moves land on 110, 120 and so on up to 220.
        const vector2d<float> at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        host->Touch(Engine::TouchPhase::Moved, at.x, at.y);
        host->Frame();
    }
    host->Touch(Engine::TouchPhase::Ended, to.x, to.y);
    host->Frame();
}

}  // namespace Testing
