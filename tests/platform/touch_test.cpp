/*
 * Checks how raw touches from the engine become taps and drags on responders. The host's touches
 * reach the manager's listener and are queued there; update then gives each to a responder, which
 * keeps that finger until it is lifted or cancelled. A panel writes down what it hears as a word
 * and its own x, so a test compares the whole sequence: down, then stir or begin and move, then
 * click or finish, and last resign. The clock is moved by hand because speeds depend on the time
 * between touches.
 */
#include <gmock/gmock.h>

#include <memory>
#include <span>
#include <utility>

#include "engine/events.h"
#include "platform/display_manager.h"
#include "platform/input/touch_manager.h"
#include "support/platform_fixture.h"

namespace {

using Model::TouchArg;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Engine::TouchPhase;

// A square of 400 pixels at an offset within its parent, which writes down what it is told.
class Panel : public TouchBaseResponder {
public:
    explicit Panel(float offset = 0) : offset_(offset) {}

    // Expects the panel's own coordinates, so the offset plays no part. The edge at 0 is inside
    // and the one at 400 outside.
    bool isResponderForTouch(const TouchArg& t) override { return t.x >= 0 && t.y >= 0 && t.x < 400 && t.y < 400; }
    // The two conversions must undo each other: this one goes from the parent's coordinates to the
    // panel's, the next one back.
    TouchArg ConvertToLocalArg(const TouchArg& touch) override { return Shifted(touch, -offset_); }
    TouchArg ConvertFromLocalArg(const TouchArg& touch) override { return Shifted(touch, offset_); }

    void OnBeginResponder(const TouchArg& touch) override { Note("down", touch); }
    void OnTouchPreBegin(const TouchArg& touch) override { Note("stir", touch); }
    void OnTouchBegin(const TouchArg& touch) override { Note("begin", touch); }
    void OnTouchMove(const TouchArg& touch) override { Note("move", touch); }
    void OnTouchFinish(const TouchArg& touch) override { Note("finish", touch); }
    void OnTouchCancel(const TouchArg& touch) override { Note("cancel", touch); }
    void OnResignResponder(const TouchArg& touch) override { Note("resign", touch); }
    void OnClick(const TouchArg& touch) override {
        // May drop the last reference to this panel, yet the note below still uses its members.
        // Whoever calls the handler must therefore hold the panel until it returns.
        if (closesOnClick) RemoveFromSuperToucher();
        Note("click", touch);
    }

    std::vector<std::string> heard;
    float speedX = 0;
    bool closesOnClick = false;

private:
    static TouchArg Shifted(TouchArg touch, float by) {
        touch.x += by;
        touch.y += by;
        return touch;
    }
    void Note(const char* what, const TouchArg& touch) {
        // The brackets matter: a character added straight to the pointer would move the pointer
        // instead of joining text. The x loses its fraction.
        heard.push_back(what + (' ' + std::to_string(int(touch.x))));
        speedX = touch.speedX;
    }

    float offset_;
};

// On this screen a drag starts 50 pixels from where the finger went down.
class Touches : public Testing::PlatformTest {
protected:
    Touches() {
        // Both managers must exist before Root is used, and without the listener the host's
        // touches would not arrive.
        DisplayManager::Initialize();
        TouchManager::Initialize();
        host->GetDirector().GetEvents().AddListener(Root().Listener(), 1);
        Root().AddHandle(panel);
    }

    static TouchManager& Root() { return *TouchManager::Instance(); }

    // Each in a frame of its own.
    void Send(Engine::TouchPhase phase, float x, int id = 0, int afterMs = 16) {
        // The clock moves first, so afterMs is the time since the previous touch.
        host->clock.Advance(afterMs);
        host->Touch(phase, x, 150, id);
        Root().update(afterMs);
    }
    void Tap(float x) {
        Send(Began, x);
        Send(Ended, x);
    }

    AutoRef<Panel> panel = MakeRef<Panel>();
};

TEST_F(Touches, ATapClicksWhereTheFingerLastWas) {
    Send(Began, 100);
    // 49 pixels, one short of a drag, so the panel only hears a stir.
    Send(Moved, 149);
    // A cancelled tap still clicks, but at 149, the last known place, and not at the 300 that
    // comes with the event.
    Send(Cancelled, 300);
    EXPECT_THAT(panel->heard, ElementsAre("down 100", "stir 149", "click 149", "resign 149"));
    EXPECT_EQ(TouchManager::s3ePointerGetTouchY(0), 150);
    EXPECT_THAT(panel->ActiveTouches(), IsEmpty());
}

TEST_F(Touches, ADragBeginsWhereItLeavesTheToleranceAndFollowsTheFingerOutside) {
    Send(Began, 100);
    // Exactly 50 pixels is already a drag.
    Send(Moved, 150);
    // Outside the square of 400, but the panel has owned the finger since it went down.
    Send(Moved, 500);
    Send(Ended, 500);
    EXPECT_THAT(panel->heard, ElementsAre("down 100", "begin 150", "move 500", "finish 500", "resign 500"));
}

TEST_F(Touches, WithinAFrameOnlyTheLastMoveCountsAndNothingArrivesEarly) {
    host->Touch(Began, 100, 150);
    // 300 and 200 would both have begun a drag. Only 110 is looked at, which is near enough for a
    // tap.
    for (const float x : {300, 200, 110}) host->Touch(Moved, x, 150);
    host->Touch(Ended, 110, 150);
    EXPECT_THAT(panel->heard, IsEmpty());
    Root().update(0);
    EXPECT_THAT(panel->heard, ElementsAre("down 100", "stir 110", "click 110", "resign 110"));
}

TEST_F(Touches, SpeedIsAveragedOverTheLastStepsAndZeroForJitterOrRest) {
    Send(Began, 0);
    Send(Moved, 100, 0, 19);
    Send(Moved, 110, 0, 19);
    Send(Moved, 140, 0, 19);
    // The last two steps alone would give about 526 and 1579 pixels a second, so neither sets the
    // speed by itself.
    EXPECT_FLOAT_EQ(panel->speedX, 1000);
    // Two pixels count as jitter, however short the time.
    Send(Moved, 142);
    EXPECT_EQ(panel->speedX, 0);
    // Seven pixels after 79 ms still count as movement. The same step after 80 ms is taken as
    // rest, which fixes the border between the two.
    Send(Moved, 149, 0, 79);
    EXPECT_GT(panel->speedX, 0);
    Send(Moved, 156, 0, 80);
    EXPECT_EQ(panel->speedX, 0);
}

TEST_F(Touches, TheNewestResponderUnderTheFingerOwnsItInItsOwnCoordinates) {
    const auto overlay = MakeRef<Panel>(30);
    const auto button = MakeRef<Panel>(100);
    overlay->touchThrough = true;
    overlay->AddHandle(button);
    Root().AddHandle(overlay);
    // Adding it a second time changes nothing: the root has the panel and one overlay.
    Root().AddHandle(overlay);
    EXPECT_EQ(Root().Handles().size(), 2u);

    // 140 less the overlay's 30 and the button's 100 is 10 for the button.
    Tap(140);
    // At 120 the button would be at -10 and is missed. The overlay lets the touch through to the
    // panel, which hears a click without down or resign.
    Root().DebugClick({120, 150});
    EXPECT_THAT(button->heard, ElementsAre("down 10", "click 10", "resign 10"));
    EXPECT_THAT(overlay->heard, IsEmpty());
    EXPECT_THAT(panel->heard, ElementsAre("click 120"));
    // The touch is in the coordinates of the responder named first: 10 plus 100 plus 30 is 140,
    // and the next line goes back.
    EXPECT_EQ(panel->GetTouch(button, {10, 0, 3}).x, 140);
    EXPECT_EQ(button->GetTouch(panel, {140, 0, 3}).x, 10);
}

TEST_F(Touches, WithoutMultiTouchOnlyFingerZeroMayJoinAnother) {
    Root().IsMultiTouchesEnabled(false);
    // Finger 1 takes the panel, 2 is refused and 0 may join. Lifting the refused finger must leave
    // no trace.
    Send(Began, 10, 1);
    Send(Began, 20, 2);
    Send(Began, 30, 0);
    Send(Ended, 20, 2);
    EXPECT_THAT(panel->heard, ElementsAre("down 10", "down 30"));
    EXPECT_TRUE(panel->IsFirstTouch({0, 0, 1}));
    EXPECT_FALSE(panel->IsFirstTouch({0, 0, 0}));
    // Two fingers are down, and the one asked about is counted on top because it is not among
    // them.
    EXPECT_EQ(panel->NumberOfActiveTouchesWithTouch({0, 0, 2}), 3);

    Root().IsMultiTouchesEnabled(true);
    EXPECT_FALSE(panel->IsSelfResponded());
}

TEST_F(Touches, CancellingEndsADragAndDropsWhatIsQueued) {
    Send(Began, 100);
    Send(Moved, 200);
    // Queued without an update, so the cancelling must drop it before the panel hears of it.
    host->Touch(Began, 50, 150, 1);
    Root().CancelTouch();
    // The finger no longer has an owner, so lifting it is not heard.
    Send(Ended, 200);
    Send(Began, 7);
    // No drag had begun, so the panel is told to resign but hears no cancel.
    panel->CancelTouches();
    Send(Ended, 7);
    EXPECT_THAT(panel->heard, ElementsAre("down 100", "begin 200", "cancel 200", "resign 200", "down 7", "resign 7"));
}

TEST_F(Touches, AnOwnerThatDiesMidDragLeavesNothingBehind) {
    // The root holds the only reference. Being the newest, this panel takes the finger before the
    // fixture's own does.
    Root().AddHandle(MakeRef<Panel>());
    Send(Began, 100);
    Send(Moved, 200);
    // Destroys the owner in the middle of its drag; lifting the finger must not reach it any more.
    Root().RemoveHandle(Root().Handles().back());
    Send(Ended, 200);
    EXPECT_THAT(Root().ActiveTouches(), IsEmpty());

    // Finger 0 must be free again, now for the panel that is left.
    Tap(10);
    EXPECT_THAT(panel->heard, ElementsAre("down 10", "click 10", "resign 10"));
}

TEST_F(Touches, AResponderMayCloseItselfInItsOwnHandler) {
    const WeakRef<Panel> dialog = panel;
    panel->closesOnClick = true;
    // Leaves the root with the only strong reference, which the click handler then gives up. The
    // weak one shows that the panel really died.
    panel.Reset();
    Tap(10);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(Root().ActiveTouches(), IsEmpty());
}

TEST_F(Touches, StrayEventsReachNobody) {
    // Fingers 4 and 5 never went down, and the next two ids lie just outside the range at either
    // end.
    Send(Ended, 10, 4);
    Send(Moved, 10, 5);
    Send(Began, 10, kMaxTouches);
    Send(Began, 10, -1);
    Root().SetEnabled(false);
    Tap(10);
    Root().SetEnabled(true);
    EXPECT_THAT(panel->heard, IsEmpty());

    // The engine may still hold the listener of a manager that is gone, or a callback taken from it before: the
    // listener is emptied, and a touch that reaches the manager's entry all the same is not even kept.
    const std::shared_ptr<Engine::TouchListener> listener = TouchManager::Instance()->Listener();
    // Copied before the manager goes, as its end empties the listener's own callbacks.
    const Engine::TouchListener::Callback began = listener->onTouchesBegan;
    const auto lastTouch = [] {
        return std::pair(TouchManager::s3ePointerGetTouchX(0), TouchManager::s3ePointerGetTouchY(0));
    };
    const auto before = lastTouch();
    TouchManager::Terminate();
    EXPECT_FALSE(listener->onTouchesBegan || listener->onTouchesMoved || listener->onTouchesEnded ||
                 listener->onTouchesCancelled);
    host->Touch(Began, 300, 300);
    const Engine::Touch stray{.id = 0, .location = {300, 300}};
    began(std::span(&stray, 1));
    // The last position is read through static functions, so it can be compared with the manager
    // gone.
    EXPECT_EQ(lastTouch(), before);
}

TEST_F(Touches, AResponderHandedStraightToAnotherParentEndsUpWithNeither) {
    const auto other = MakeRef<Panel>();
    // The panel still has the root as its parent, so this call takes it from there without adding
    // it here.
    other->AddHandle(panel);
    EXPECT_THAT(Root().Handles(), IsEmpty());
    EXPECT_THAT(other->Handles(), IsEmpty());
    // With no parent left, the panel can be given its new one.
    panel->SetSuper(other);
    EXPECT_EQ(other->Handles().size(), 1u);
}

}  // namespace
