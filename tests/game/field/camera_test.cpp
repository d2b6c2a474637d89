/*
 * Writes camera files into the test's asset folder, loads them through the Camera singleton and
 * checks the projection in both directions. One test takes field points to the screen and back.
 * The other loads a good camera first, then two degenerate ones, and expects each to be refused
 * with the good camera still in force.
 */
#include "game/field/camera.h"

#include <gtest/gtest.h>

#include "game/field/camera_file.h"
#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "support/platform_fixture.h"
#include "support/services.h"

namespace {

using CameraServices = Testing::Services<GameEventBus, DisplayManager, Camera>;

class CameraLoad : public Testing::PlatformTest {
protected:
    // The base fixture is built before this body runs and torn down after the destructor's, so the
    // services live wholly within it.
    CameraLoad() { CameraServices::Initialize(); }
    ~CameraLoad() override { CameraServices::Terminate(); }

    void Write(const std::string& name, const CameraFile& file) const {
        const auto bytes = WriteCameraFile(file);
        assets.Write(PlatformPathFormatOrigin(name), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
};

// Skewed on purpose: a transposed inverse would not give the points back.
constexpr CameraFile kSkewed{.projection = {{2, 0.5f, 0.25f}, {-1, 3, 0.5f}, {0.3f, 1.5f, 4}, {7, -11, 1000}},
                             .offset = {3, 5},
                             .scaleX = 1,
                             .scaleY = 1};

TEST_F(CameraLoad, LeadsScreenPointsBackToTheField) {
    Write("skewed.txt", kSkewed);
    Camera& camera = *Camera::Instance();
    ASSERT_TRUE(camera.LoadFromFile("skewed.txt"));
    for (const vector3d point : {vector3d{0, 0, 0}, vector3d{100, -40, 7}, vector3d{-3, 900, -25}}) {
        const vector3d back = camera.FromScreenToGameField(camera.Project(point));
        EXPECT_NEAR(back.x, point.x, 0.01f);
        EXPECT_NEAR(back.y, point.y, 0.01f);
        EXPECT_NEAR(back.z, point.z, 0.01f);
        const vector3d screen = camera.Project(point);
        EXPECT_NEAR(camera.FromScreenToGameFieldZ(screen.x, screen.y, screen.z), point.z, 0.01f);
    }
}

TEST_F(CameraLoad, RefusesAProjectionThatFlattensTheField) {
    Write("skewed.txt", kSkewed);
    CameraFile flat = kSkewed;
    // Row 0 is (2, 0.5, 0.25), so row 2 becomes (4, 1, 0.5). With two proportional rows the matrix
    // has determinant zero and no inverse.
    flat.projection[2][0] = 2 * flat.projection[0][0];  // the height axis along the x axis
    flat.projection[2][1] = 2 * flat.projection[0][1];
    flat.projection[2][2] = 2 * flat.projection[0][2];
    Write("flat.txt", flat);
    CameraFile squashed = kSkewed;
    squashed.scaleY = 0;
    Write("squashed.txt", squashed);

    Camera& camera = *Camera::Instance();
    ASSERT_TRUE(camera.LoadFromFile("skewed.txt"));
    const vector3d kept = camera.Project({10, 20, 30});
    for (const char* name : {"flat.txt", "squashed.txt"}) {
        // Cleared on each pass, so the counts below cover this load alone: one line, naming the
        // refused file.
        log.lines.clear();
        EXPECT_FALSE(camera.LoadFromFile(name)) << name;
        EXPECT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(log.Count(name), 1) << name;
        EXPECT_EQ(camera.Project({10, 20, 30}), kept) << name;
        // Project above covers only the forward direction; this shows that the inverse also
        // survived the refused load.
        const vector3d back = camera.FromScreenToGameField(kept);
        EXPECT_NEAR(back.y, 20, 0.01f) << name;
    }
}

}  // namespace
