/*
 * Tests the callback registry by itself and then the device functions that feed it or the host:
 * pause events, opening of addresses, keyboard and accelerometer. Input travels from the host's
 * event dispatcher through a listener to the state that can be queried and, for keys, on to
 * registered callbacks. The listeners have to be added to the dispatcher by hand, as the tests do.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "model/game_event.h"
#include "platform/input/accelerometer.h"
#include "platform/input/keyboard.h"
#include "platform/reset.h"
#include "support/platform_fixture.h"

namespace {

using Device = Testing::PlatformTest;
using testing::ElementsAre;
using testing::Pair;

// Appends its user data, a letter, to its system data, a text.
int Append(void* text, void* letter) {
    *static_cast<std::string*>(text) += *static_cast<char*>(letter);
    return 0;
}

// Removes itself while the registry is going through its callbacks, which must not make the
// registry skip or repeat the ones after it.
int LeaveAtOnce(void*, void* registry) { return static_cast<s3eCallbackEngine*>(registry)->UnRegister(0, LeaveAtOnce); }

TEST(Callbacks, RunOnceEachInOrderEvenIfOneLeavesMeanwhile) {
    char a = 'a', b = 'b';
    s3eCallbackEngine registry;
    const auto fire = [&](bool remove = false) {
        std::string text;
        registry.CallEvent(0, &text, remove);
        return text;
    };
    registry.Register(0, LeaveAtOnce, &registry);
    // The second registration of b repeats an existing pair of callback and data and is ignored,
    // so the text is "ba" and not "bab".
    for (char* letter : {&b, &a, &b}) registry.Register(0, Append, letter);
    EXPECT_EQ(fire(), "ba");

    EXPECT_EQ(registry.UnRegister(0, LeaveAtOnce), kS3eFailure);
    EXPECT_EQ(registry.UnRegister(1, Append), kS3eFailure);
    // With user data given, only the matching registration goes; a stays, as the next event shows.
    EXPECT_EQ(registry.UnRegister(0, Append, &b), kS3eSuccess);
    // With `remove` set, the callbacks run once more and are then dropped.
    EXPECT_EQ(fire(true), "a");
    EXPECT_FALSE(registry.IsRegistered(0));

    registry.Register(0, Append, &a);
    // A null callback matches whatever is registered for the event.
    EXPECT_EQ(registry.UnRegister(0, nullptr), kS3eSuccess);
    EXPECT_FALSE(registry.IsRegistered(0));
}

TEST_F(Device, EventsReachTheirOwnCallbacksUntilThePlatformIsReset) {
    char pause = 'p', unpause = 'u';
    std::string heard;
    s3eDeviceRegister(DeviceCallbackPause, Append, &pause);
    s3eDeviceRegister(DeviceCallbackUnpause, Append, &unpause);
    s3eDeviceCalls(DeviceCallbackUnpause, &heard);
    // The pause callback is registered but has not been called yet, so its letter could only
    // appear if the reset had left it in place.
    ResetPlatformState();
    s3eDeviceCalls(DeviceCallbackPause, &heard);
    EXPECT_EQ(heard, "u");
}

TEST_F(Device, OnlyWebAndMailAddressesOpen) {
    for (const char* url : {"file:///etc/passwd", "fb://page/1", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(s3eOSExecExecute(url), kS3eFailure);
    }
    EXPECT_EQ(s3eOSExecExecute("https://example.org"), kS3eSuccess);
    // The refused addresses must not have reached the system either; a failure code alone would
    // not show that.
    EXPECT_THAT(host->system.openedUrls, ElementsAre("https://example.org"));
}

TEST_F(Device, EveryKeyEventIsReportedAndHeldKeysAreKnown) {
    using Keys = std::vector<std::pair<int, int>>;
    const s3eCallback note = [](void* event, void* keys) {
        const auto [key, pressed] = *static_cast<s3eKeyboardEvent*>(event);
        static_cast<Keys*>(keys)->emplace_back(key, pressed);
        return 0;
    };
    Keys keys;
    Engine::EventDispatcher& events = host->GetDirector().GetEvents();
    s3eKeyboardInit();
    events.AddListener(s3eKeyboardListener(), 1);
    // Repeating the init must do no harm: key 6 is still reported once for each event.
    s3eKeyboardInit();
    s3eKeyboardRegister(KeyboardCallbackKeyEvent, note, &keys);

    events.DispatchKey(6, true);
    EXPECT_EQ(s3eKeyboardGetState(6), KeyStateDown);
    // Sends a press and a release. Key 6 is already down, so its press is reported a second time.
    host->PressKey(6);
    EXPECT_EQ(s3eKeyboardGetState(6), KeyStateUp);
    // A release without a press is reported too. The press of 6 after the terminate is not, which
    // leaves four entries.
    events.DispatchKey(9, false);
    s3eKeyboardTerminate();
    host->PressKey(6);
    EXPECT_THAT(keys, ElementsAre(Pair(6, 1), Pair(6, 1), Pair(6, 0), Pair(9, 0)));
}

TEST_F(Device, AStartedAccelerometerRestsInTheBackground) {
    // Starting fails as long as the listener is not in use.
    EXPECT_EQ(s3eAccelerometerStart(), kS3eFailure);
    host->GetDirector().GetEvents().AddListener(s3eAccelerometerListener(), 0);
    // Coming to the foreground resumes only an accelerometer that was started, and the attempt
    // above failed.
    PostGameEvent(GameEventForeground);
    EXPECT_FALSE(host->system.accelerometerEnabled);

    EXPECT_EQ(s3eAccelerometerStart(), kS3eSuccess);
    PostGameEvent(GameEventBackground);
    EXPECT_FALSE(host->system.accelerometerEnabled);
    PostGameEvent(GameEventForeground);
    EXPECT_TRUE(host->system.accelerometerEnabled);
    EXPECT_EQ(host->system.accelerometerInterval, 0.06f);

    host->GetDirector().GetEvents().DispatchAcceleration({1, 2, 3});
    EXPECT_THAT((std::array{s3eAccelerometerGetX(), s3eAccelerometerGetY(), s3eAccelerometerGetZ()}),
                ElementsAre(1, 2, 3));
    s3eAccelerometerStop();
    // Stopping also forgets the wish to run, so a return to the foreground no longer switches it
    // on.
    PostGameEvent(GameEventForeground);
    EXPECT_FALSE(host->system.accelerometerEnabled);
}

}  // namespace
