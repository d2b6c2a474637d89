/*
 * Drives scrolling and zooming on a phone-sized screen by touches, pointer positions and elapsed
 * time, and checks which part of the map is in view. View starts the stage as it is constructed;
 * its helpers then send touches straight to the renderer and advance its clock. Checks of Window()
 * need no drawing, while those of Screen() come after Render().
 */
#include "stage.h"

namespace Testing {
namespace {

// A phone of 1280 x 720 sees 568 x 320 of the map, and so can scroll by 456 x 448.
class View : public Stage {
protected:
    static constexpr PixelRect kCentred{228, 224, 796, 544};

    View() { Start(Phone()); }

    static void Down(int id, float x, float y) {
        Renderer().AddTouch({x, y, id});
        Renderer().OnBeginResponder({x, y, id});
        Renderer().OnTouchBegin({x, y, id});
    }
    static void Move(int id, float x, float y) { Renderer().OnTouchMove({x, y, id}); }
    // The finishing position still counts as a drag to that point. Speed is 0 unless a test gives
    // one, so a plain lift starts no glide.
    static void Up(int id, float x, float y, float speedX = 0) {
        Model::TouchArg touch(x, y, id);
        touch.speedX = speedX;
        Renderer().OnTouchFinish(touch);
    }
    static void Run(int ms) {
        for (; ms > 0; ms -= 10) Renderer().update(10);
    }
};

TEST_F(View, FollowsADragAsFarAsTheMapGoes) {
    ASSERT_EQ(Window(), kCentred);
    Down(0, 640, 360);
    Move(0, 540, 400);
    // Both shifts fit 1.5 times the scroll range per screen length: 100 * 1.5 * 456 / 1280 = 53.4
    // and 40 * 1.5 * 448 / 720 = 37.3.
    EXPECT_EQ(Window(), kCentred.Moved(53, -37));
    Render();
    EXPECT_EQ(Screen(0, 0), MapColour(228 + 53, 224 - 37));

    Up(0, 0, 719);
    EXPECT_EQ(Window(), (PixelRect{456, 0, 1024, 320}));
}

TEST_F(View, GlidesOnForASecondAfterAFlickUnlessStopped) {
    Down(0, 640, 360);
    Up(0, 640, 360, -800);
    Run(1000);
    EXPECT_EQ(Window(), kCentred.Moved(63, 0));
    Run(1000);
    EXPECT_EQ(Window(), kCentred.Moved(63, 0));

    Down(0, 640, 360);
    Up(0, 640, 360, -800);
    Renderer().ResetAnimation();
    Run(1000);
    EXPECT_EQ(Window(), kCentred.Moved(63, 0));
}

TEST_F(View, IsPulledTowardsAnEdgeUntilThePointerReturnsToTheCentre) {
    EXPECT_EQ(Renderer().CornerAnimationPoint({0, 160}), 2000);
    Run(300);
    EXPECT_LT(Window().left, kCentred.left - 10);
    EXPECT_EQ(Window().top, kCentred.top);

    EXPECT_EQ(Renderer().CornerAnimationPoint(Renderer().GetCenterPosition()), 500);
    Run(500);
    const PixelRect resting = Window();
    Run(500);
    EXPECT_EQ(Window(), resting);
    // Above 0, so the pull ended because the pointer came back and not because the map ran out.
    EXPECT_GT(resting.left, 0);

    Renderer().CornerAnimationPoint({0, 160});
    Run(2000);
    EXPECT_EQ(Window().left, 0);
}

TEST_F(View, ZoomsWithAPinchAndHandsTheDragToTheFingerThatStays) {
    Down(0, 400, 360);
    Down(1, 840, 360);
    Move(1, 800, 360);
    const PixelRect zoomed = Window();
    // The fingers close from 440 to 400 pixels apart, so the scale becomes 440 / 400 = 1.1 and the
    // view 320 * 1.1 = 352 rows high.
    EXPECT_EQ(zoomed.Height(), 352);
    EXPECT_EQ(zoomed.top, kCentred.top - 17);
    Render();
    EXPECT_EQ(Screen(1279, 719), MapColour(zoomed.right - 1, zoomed.bottom - 1));

    Down(2, 0, 0);
    Move(2, 500, 500);
    Up(2, 500, 500);
    EXPECT_EQ(Window(), zoomed) << "a third finger does nothing";

    Up(0, 400, 360);
    EXPECT_FLOAT_EQ(DisplayManager::Instance()->zoomScale, 1.1f);
    Move(1, 800, 360);
    // The drag carries on from where finger 1 already is, so handing it over must not make the
    // view jump.
    EXPECT_EQ(Window(), zoomed);
    Move(1, 700, 360);
    EXPECT_EQ(Window(), zoomed.Moved(51, 0));
}

TEST_F(View, ReusesItsTexturesWhenAZoomReturns) {
    const auto pinch = [] {
        // Ends at the scale it began with, so the second pass goes through the same changes as the
        // first.
        for (const float factor : {1.05f, 1.1f, 1.2f, 1.0f}) DisplayManager::Instance()->ChangeScale(factor, false);
    };
    pinch();
    const int created = host->graphics.texturesCreated;
    pinch();
    EXPECT_EQ(host->graphics.texturesCreated, created);
}

TEST_F(View, ShowsBlackAboveAMapThatZoomingOutOutgrows) {
    WriteMap("low", 1024, 330);
    ASSERT_TRUE(Renderer().LoadFromFile("low"));
    DisplayManager::Instance()->ChangeScale(1.2f, true);
    Render();
    // At 1.2 the view is 384 rows high, 54 more than the map has. The map keeps to the bottom, and
    // the rows above it must be drawn black: a pixel without a tile would be empty, which is not
    // equal to 0.
    EXPECT_EQ(Screen(0, 0), 0);
    EXPECT_EQ(Screen(0, 719), MapColour(Window().left, 329));
}

TEST_F(View, TellsWhereOnTheScreenABodyIs) {
    SpriteFrame frame = Block(10, 20, kRed);
    frame.bodyPoint = {5, 4, 16};
    WriteFrames(Kind::TowerFire, frame);
    // The anchor is at map pixel (512, 400), and the body point lies 20 - 4 = 16 rows above it, at
    // (512, 384). That is the middle of the centred window, hence the middle of the screen.
    const Model::TouchArg point = Renderer().GetUITouchPoint(AddBody(Kind::TowerFire, {512, 400}));
    EXPECT_EQ(point.x, 640);
    EXPECT_EQ(point.y, 360);
}

}  // namespace
}  // namespace Testing
