// Where a picture is taken from: the game's own projection, or a free camera for menu art.
#pragma once

#include "bake/trace/scene.h"
#include "game/field/camera_file.h"

namespace Bake {

// The one projection that all maps and sprites share. Field (+x, +y) is screen right, (+x, -y) is screen down.
constexpr Vec3 kScreenRight = {0.707107f, 0.707107f, 0};
constexpr Vec3 kScreenUp = {-0.353553f, 0.353553f, 0.866025f};
constexpr Vec3 kTowardsViewer = {0.612372f, -0.612372f, 0.5f};
constexpr float kPixelsPerUnit = 0.16f;
constexpr int kMapWidth = 1024;
constexpr int kMapHeight = 768;
constexpr float kOriginDepth = -12000;

// Tells the game about View::Map().
CameraFile MapCameraFile();

// Pixel (x, y) covers x - 0.5 to x + 0.5, as the game rounds projected points. Larger depths are nearer.
class View {
public:
    // The whole map picture, with the game's depths.
    static View Map();
    // The game's angle on `model`, just large enough to hold it, with the origin on a whole pixel and at depth 0.
    // `facing` shows the model as if it were turned by so many degrees.
    static View Sprite(const Model& model, float facing = 0, float pixelsPerUnit = kPixelsPerUnit);
    // `fieldOfView` is the angle from the top of the picture to the bottom. Depth is 0 at the eye.
    static View Perspective(int width, int height, Vec3 eye, Vec3 target, float fieldOfView);
    // Fills the picture with `model`, seen from `direction` (from the model towards the eye): for icons.
    static View Portrait(int width, int height, const Model& model, Vec3 direction = kTowardsViewer);

    // The same view on a picture that is so many pixels larger at each side.
    View Widened(int left, int top, int right, int bottom) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec3 Project(Vec3 point) const;  // {pixel x, pixel y, depth}
    Ray RayThrough(Vec2 pixel) const;
    Vec3 GroundAt(Vec2 pixel) const;  // Where that ray meets the plane z = 0.

private:
    View() = default;
    void LookFrom(Vec3 direction);
    Model::Bounds Measure(const Model& model) const;

    int width_ = 0;
    int height_ = 0;
    Vec3 right_ = kScreenRight, up_ = kScreenUp, back_ = kTowardsViewer;
    Vec3 focus_ = Vec3(0);       // The point that...
    Vec3 focusPixel_ = Vec3(0);  // ...projects to this pixel and depth.
    float scale_ = kPixelsPerUnit;
    bool perspective_ = false;  // Then `focus_` is the eye, and `scale_` holds at one unit from it.
    float standOff_ = 0;        // How far in front of `focus_` the rays start.
};

}  // namespace Bake
