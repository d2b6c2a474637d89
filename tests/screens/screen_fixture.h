// The whole game on the headless host, driven the way a player drives it: by touches on what is shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/autorelease_pool.h"
#include "screens/menus/user_interface.h"

#include "support/headless_host.h"
#include "support/log_capture.h"
#include "support/screen_probe.h"

namespace Testing {

class ScreenTest : public testing::Test {
protected:
    ~ScreenTest() override { Quit(); }

    // Launches the game and runs it until the main menu takes touches. With `withAds` the ad wrapper is a recording
    // class; without it the game finds none. The classes named in `javaClasses` are installed as recording ones too.
    void Start(HostOptions options = {}, bool withAds = false);
    RecordingClass& Java(const std::string& path) { return *installed_.at(path); }
    // A copy of the game's assets, by links, with these files at its top replaced or added.
    std::filesystem::path AssetsWith(const std::map<std::string, std::string>& files);
    // Whose "marketkey.txt" names `store`.
    std::filesystem::path AssetsForStore(const std::string& store) { return AssetsWith({{"marketkey.txt", store}}); }
    // A help message such as the waves post.
    static void ShowHelpMessage(const std::string& text);
    void Quit();

    void Frames(int count);
    // Runs frames until `done` holds; false when it still does not after `ms`.
    bool RunUntil(const std::function<bool()>& done, int ms = 5000);

    UserInterface::UserInterface& Ui();
    UserInterface::BuilderType Screen() { return Ui().GetBuilderType(); }
    ScreenProbe Probe() { return ScreenProbe(Ui().Holst()); }

    // A tap is a touch that begins and ends on the same point, a frame apart.
    void TapAt(vector2d<float> point);
    // Taps the centre of the topmost shown control with that picture or text; false when there is none.
    bool TapPicture(const char* atlas, const char* id);
    bool TapText(const std::string& text);
    // Taps a picture or a text once it is shown and takes touches: a dialog after its fade, a page after the old one
    // has shattered. Call them inside ASSERT_NO_FATAL_FAILURE.
    static constexpr int kFadeMs = 480;
    static constexpr int kShatterMs = 1700;
    void Tap(const char* atlas, const char* id, int settleMs = kFadeMs);
    void Tap(const std::string& text, int settleMs = kFadeMs);
    // From the main menu through season, level "1" and Normal until the battle runs.
    void EnterLevelOne();
    // Each help message waits for a tap anywhere.
    void CloseMessages();

    // A finger that moves in small steps, one frame each.
    void Drag(vector2d<float> from, vector2d<float> to, int steps = 12);

    TempDir userFiles;
    LogCapture log;
    std::optional<HeadlessHost> host;
    RecordingClass* ads = nullptr;
    std::vector<std::string> javaClasses;
    std::optional<AutoreleasePool> pool;

private:
    std::map<std::string, RecordingClass*> installed_;
    TempDir assets_;
    int assetCopies_ = 0;
};

}  // namespace Testing
