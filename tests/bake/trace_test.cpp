/*
 * Checks the ray tracer through its views: projected points must agree with the rays cast for
 * their pixels, with the depths expected on level ground and with turned models. Small scenes are
 * built in code and either rendered to a film, whose pixels are then sampled, or only projected.
 */
#include <gtest/gtest.h>

#include "bake/trace/render.h"

namespace Bake {
namespace {

Model Pillar() { return Model().Add(Block({100, 100, 400}), Matte(Rgb(0x808080))); }

TEST(Tracer, LevelGroundKeepsItsColourAndHasTheGamesDepth) {
    // The slab is lowered by half its thickness of 2.
    const Scene ground(Model().Add(Box({20000, 20000, 2}).At({0, 0, -1}), Matte(Rgb(0x60a040))));
    const Film film = Render(ground, View::Map(), {}, 1);
    EXPECT_NEAR(film.At(512, 384).depth, kOriginDepth, 1);
    EXPECT_NEAR(film.At(100, 0).depth, -16157, 2);
    const Rgba pixel = film.ToImage().At(700, 200);
    EXPECT_NEAR(pixel.r, 0x60, 6);
    EXPECT_NEAR(pixel.g, 0xa0, 6);
    EXPECT_NEAR(pixel.b, 0x40, 6);
}

TEST(Tracer, EveryViewsRayPassesThroughWhatProjectsToItsPixel) {
    const Vec3 point = {40, -30, 250};
    for (const View& view :
         {View::Map(), View::Sprite(Pillar(), 135).Widened(3, 5, 0, 0), View::Portrait(64, 96, Pillar()),
          View::Perspective(160, 90, {900, -700, 300}, {0, 0, 100}, 40)}) {
        const Ray ray = view.RayThrough(view.Project(point));
        // The dot product reaches 1 only when the point lies ahead along the ray; a point behind
        // it would give -1.
        EXPECT_NEAR(glm::dot(glm::normalize(point - ray.origin), ray.direction), 1, 1e-5);
    }
}

TEST(Tracer, AFacingShowsWhatTurningTheModelWould) {
    const Vec3 nose = {100, 0, 50};
    const View view = View::Sprite(Pillar(), 45);
    // Subtracting the projected origin cancels the different places where the two views put it.
    const Vec3 turned = View::Map().Project(Apply(Turn(45), nose)) - View::Map().Project(Vec3(0));
    EXPECT_LT(glm::distance(view.Project(nose) - view.Project(Vec3(0)), turned), 0.01f);
}

TEST(Tracer, ShadowsFallAwayFromTheSun) {
    const View view = View::Sprite(Pillar()).Widened(60, 0, 60, 30);
    const Film shadow = RenderGroundShadow(Scene(Pillar()), view);
    const auto lightLost = [&](Vec3 point) {
        const glm::ivec3 pixel = glm::round(view.Project(point));
        return shadow.At(pixel.x, pixel.y).alpha;
    };
    // The zero drops the sun's height, which keeps both sample points on the ground, on opposite
    // sides of the pillar.
    const Vec3 sunward = Lighting().towardsSun * Vec3(350, 350, 0);
    EXPECT_GT(lightLost(-sunward), 0.5f);
    EXPECT_LT(lightLost(sunward), 0.1f);
}

}  // namespace
}  // namespace Bake
