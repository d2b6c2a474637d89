/*
 * Checks how field positions become map pixels and depths and back again, how a direction snaps to
 * one of eight angles, and how a body finds its screen position and attachment points from its
 * sprite frame. The camera is a shared instance: a test starts the stage, writes a camera file,
 * loads it and only then projects. The Body fixture sets everything up in its constructor, so its
 * tests begin with a body already placed.
 */
#include "game/field/camera.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include "game/field/camera_file.h"
#include "platform/config_manager.h"
#include "stage.h"

namespace Testing {
namespace {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - expected).ExactLength() <= tolerance;
}

constexpr CameraFile kIsometric{.projection = {{0.707107f, -0.353553f, 0.612372f},
                                               {0.707107f, 0.353553f, -0.612372f},
                                               {0, 0.866025f, 0.5f},
                                               {0, 0, -12000}},
                                .offset = {-3200, 2400},
                                .scaleX = 0.16f,
                                .scaleY = 0.16f};

using Projection = Stage;

TEST_F(Projection, TakesFieldPointsToTheMapAndTheScreenAndBack) {
    Start(Phone());
    WriteFile("level.txt", WriteCameraFile(kIsometric));
    Camera& camera = *Camera::Instance();
    ASSERT_TRUE(camera.LoadFromFile("level.txt"));

    const vector3d point{1000, 0, 100};
    // The point times the matrix, as a row vector with 1 appended, is (707.107, -266.951,
    // -11337.628). The offset is then taken off, y is flipped and both are scaled: (707.107 +
    // 3200) * 0.16 = 625.137 and (2400 + 266.951) * 0.16 = 426.712. Depth is not scaled.
    const vector3d onMap{625.137f, 426.712f, -11337.628f};
    EXPECT_THAT(camera.Project(point), IsNear(onMap, 0.01f));
    EXPECT_THAT(camera.FromScreenToGameField(onMap), IsNear(point, 0.05f));

    DisplayManager::Instance()->ChangeScale(1.125f, true);  // two screen pixels to one of the map
    const vector3d onScreen{2 * onMap.x, 2 * onMap.y, onMap.z};
    EXPECT_THAT(camera.ProjectReal(point), IsNear(onScreen, 0.01f));
    EXPECT_THAT(camera.FromScreenToGameFieldScreen(onScreen), IsNear(point, 0.05f));
}

TEST_F(Projection, SurvivesABadCameraFile) {
    Start();
    CameraFile notANumber = kIsometric;
    notANumber.scaleY = std::nanf("");
    WriteFile("nan.txt", WriteCameraFile(notANumber));
    WriteFile("short.txt", std::span<const std::uint8_t>(WriteCameraFile(kIsometric)).first(71));

    for (const char* name : {"absent.txt", "short.txt", "nan.txt"}) {
        EXPECT_FALSE(Camera::Instance()->LoadFromFile(name));
        EXPECT_EQ(log.Count(name), 1);
        // A refused file leaves a plain mapping: x and y pass through, and the depth is
        // kOriginDepth plus y.
        EXPECT_EQ(Camera::Instance()->Project({1, 2, 0}), (vector3d{1, 2, kOriginDepth + 2}));
    }
}

TEST(Direction, IsTheNearestOfEight) {
    // The boundary lies near a slope of one half, not at 22.5 degrees: (1, 0.49) points about 26
    // degrees up and still gives 0. A vector that is almost zero in x and y gives 0 even with a z
    // of 5.
    const std::pair<vector3d, int> kCases[] = {{{1, 0.49f}, 0},    {{1, 0.5f}, 45},    {{1, -0.49f}, 0},
                                               {{1, -0.52f}, 315}, {{-0.52f, 1}, 135}, {{1e-7f, -1e-7f, 5}, 0}};
    for (const auto& [v, angle] : kCases) EXPECT_EQ(Camera::GetAngle(v), angle) << v.x << ", " << v.y;

    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) EXPECT_EQ(Camera::GetAngle({float(x), float(y)}), Camera::AngleOfStep({x, y}));
    }
}

class Body : public Stage {
protected:
    static constexpr auto kLayer = ComplexAnimationType::Body;

    Body() {
        Start();
        SpriteFrame frame = Block(10, 20, kRed);
        frame.positionX = 3;
        frame.weaponPoint = {9, 0, 20};
        frame.bodyPoint = {5, 10, 10};
        frame.ruinHelpers = {{0, 20, 0}};
        WriteFrames(Kind::FenceWood, frame);
        body = AddBody(Kind::FenceWood, {100, 200, 0});
    }

    AutoRef<CBody> body;
};

TEST_F(Body, FindsItsFramesPointsOnTheField) {
    // The block is 10 by 20, so x is 100 - 5 + 3 = 98 and y is 200 - 20 = 180.
    EXPECT_EQ(body->GetScreenPosition(kLayer), (vector2d<int>{98, 180}));
    EXPECT_EQ(body->GetZdeph(kLayer), kOriginDepth + 200 + 100);
    EXPECT_EQ(body->WeaponCoordinate(kLayer, false), (vector3d{104, 200, 20}));
    // With true, y and z both grow by 50. Their difference stays 180, so the point keeps its
    // height on the screen.
    EXPECT_EQ(body->WeaponCoordinate(kLayer, true), (vector3d{104, 250, 70}));
    EXPECT_EQ(body->GetObjectPosition(ComplexAnimationType::Weapon), (vector3d{104, 250, 70}));
    EXPECT_EQ(body->BodyCoordinate(kLayer, false), (vector3d{100, 200, 10}));
    EXPECT_EQ(body->RuineHelperCoordinate(0, kLayer, false), (vector3d{95, 200, 0}));

    // For the Shadow layer both calls return the body's own position, and the flag adds nothing.
    EXPECT_EQ(body->BodyCoordinate(ComplexAnimationType::Shadow, true), (vector3d{100, 200, 0}));
    EXPECT_EQ(body->WeaponCoordinate(ComplexAnimationType::Shadow, true), (vector3d{100, 200, 0}));
}

TEST_F(Body, DoesNotJitterOverATinyMove) {
    // The order matters: the body stays on pixel 100 at 100.55, where rounding alone would give
    // 101, and moves on at 100.7.
    for (const auto& [x, pixel] : {std::pair{100.4f, 100}, {100.55f, 100}, {100.7f, 101}}) {
        body->SetObjectPosition({x, 200});
        EXPECT_EQ(body->GetObjectTargetScreenPositionXY(kLayer).x, pixel) << x;
    }
}

TEST_F(Body, SavesItsKindAroundItsControllersState) {
    TiXmlElement saved("Body");
    body->SaveState(&saved);
    EXPECT_STREQ(saved.Attribute("Type"), "FenceWood");
    ASSERT_TRUE(saved.FirstChildElement("Controller"));

    // This body starts at the origin, so an equal position can only have come from the saved
    // state.
    const auto restored = AddBody(Kind::FenceWood, {});
    restored->RestoreState(&saved);
    EXPECT_EQ(restored->GetPositionOnPlane(), body->GetPositionOnPlane());
}

TEST_F(Body, WithoutAControllerFollowsThePause) {
    const auto blank = MakeRef<CBody>();
    EXPECT_EQ(blank->GetBodyTypeStr(), "NoneObject");
    EXPECT_TRUE(blank->IsUpdatable());
    ConfigManager::Instance()->unitModePaused = true;
    EXPECT_FALSE(blank->IsUpdatable());
}

}  // namespace
}  // namespace Testing
