// The whole game on the headless host, from launch to teardown, with the player's files in a folder that outlives a
// restart of the game.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/autorelease_pool.h"
#include "model/body_kind.h"

#include "support/headless_host.h"
#include "support/log_capture.h"

class CGame;
class RootScene;

namespace Testing {

class SessionTest : public testing::Test {
protected:
    // Frames until the game runs its session: the splash, the services, the first frame of the game.
    static constexpr int kStartUpFrames = 3;

    SessionTest() = default;
    ~SessionTest() override { Quit(); }

    // Launches a new game; the player's files stay.
    void Launch(HostOptions options = {});
    // Launches and runs until the main menu is up.
    void Start(HostOptions options = {});
    // Ends the game as the process would: the host stops and everything is released.
    void Quit();

    void Frames(int count);
    // Makes a level of the first season the active one, as the level screen does.
    static void ChooseLevel(const char* level);
    // Chooses the level and plays it, as the difficulty choice does, for the two frames that it takes to load.
    void EnterLevel(const char* level);
    // Builds up to `wanted` towers on tower ground that the picker accepts, scanning from the top left. Answers how
    // many it built.
    static int BuildTowers(ObjectGenerator::EnumCBody kind, int wanted = 1);

    RootScene& Root();
    // Null while the services do not exist.
    CGame* Game();

    TempDir userFiles;
    LogCapture log;
    std::optional<HeadlessHost> host;
    // The test's own calls into the game are an entry point like any other.
    std::optional<AutoreleasePool> pool;
};

}  // namespace Testing
