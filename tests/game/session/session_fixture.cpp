#include "game/session/session_fixture.h"

#include "engine/node.h"
#include "game/session/app_delegate.h"
#include "game/session/root_scene.h"
#include "platform/reset.h"

namespace Testing {

void SessionTest::Launch(HostOptions options) {
    Quit();
    options.userDir = userFiles.Path();
    host.emplace(options);
    ASSERT_TRUE(host->Launch(std::make_unique<AppDelegate>()));
    pool.emplace();
}

void SessionTest::Start(HostOptions options) {
    Launch(options);
    Frames(kStartUpFrames);
}

void SessionTest::Quit() {
    if (!host) return;
    pool.reset();
    host.reset();
    ResetPlatformState();
}

void SessionTest::Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame();
}

RootScene& SessionTest::Root() {
    auto* root = dynamic_cast<RootScene*>(host->GetDirector().RunningScene()->ChildByName(RootScene::kNodeName));
    if (!root) throw std::logic_error("the running scene has no root scene");
    return *root;
}

CGame* SessionTest::Game() { return Root().Game(); }

}  // namespace Testing
