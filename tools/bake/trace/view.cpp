/*
 * Maps points to pixels and pixels to rays, for the map, sprites, portraits and free cameras. Each
 * factory settles a frame of right, up and back, a focus point, and the pixel and depth where that
 * point lands. Project and RayThrough read the same fields, so a ray runs through the points that
 * project to its pixel. Measure works in the current frame, so LookFrom has to come before it.
 */
#include "bake/trace/view.h"

namespace Bake {

CameraFile MapCameraFile() {
    // Half the picture in field units: 512 / 0.16 = 3200 across and 384 / 0.16 = 2400 down.
    CameraFile file = {.offset = {-kMapWidth / 2 / kPixelsPerUnit, kMapHeight / 2 / kPixelsPerUnit},
                       .scaleX = kPixelsPerUnit,
                       .scaleY = kPixelsPerUnit};
    for (int axis = 0; axis < 3; ++axis) {
        file.projection[axis][0] = kScreenRight[axis];
        file.projection[axis][1] = kScreenUp[axis];
        file.projection[axis][2] = kTowardsViewer[axis];
    }
    file.projection[3][2] = kOriginDepth;
    return file;
}

View View::Map() {
    View view;
    view.width_ = kMapWidth;
    view.height_ = kMapHeight;
    view.focusPixel_ = {kMapWidth / 2, kMapHeight / 2, kOriginDepth};
    // Rays start where the depth is 0, 12000 units in front of the origin.
    view.standOff_ = -kOriginDepth;
    return view;
}

View View::Sprite(const Model& model, float facing, float pixelsPerUnit) {
    View view;
    // Turning the eye backwards round a still model shows the same as turning the model forwards.
    view.LookFrom(Apply(Turn(-facing), kTowardsViewer));
    view.scale_ = pixelsPerUnit;
    const auto [low, high] = view.Measure(model);
    // Rounds outwards: -10.3 to 7.2 pixels becomes -11 to 8, which is 20 pixels with the origin at
    // 11.
    const glm::ivec2 first = glm::floor(Vec2(low) * pixelsPerUnit), last = glm::ceil(Vec2(high) * pixelsPerUnit);
    view.width_ = last.x - first.x + 1;
    view.height_ = last.y - first.y + 1;
    view.focusPixel_ = {-first, 0};
    // One unit beyond the model's nearest point, so that no ray starts inside it.
    view.standOff_ = high.z + 1;
    return view;
}

View View::Perspective(int width, int height, Vec3 eye, Vec3 target, float fieldOfView) {
    View view;
    view.width_ = width;
    view.height_ = height;
    view.LookFrom(eye - target);
    view.focus_ = eye;
    view.focusPixel_ = {(width - 1) / 2.f, (height - 1) / 2.f, 0};
    // Half the height spans the tangent of half the angle: 768 pixels at 90 degrees give 384.
    view.scale_ = height / 2.f / std::tan(glm::radians(fieldOfView / 2));
    view.perspective_ = true;
    return view;
}

View View::Portrait(int width, int height, const Model& model, Vec3 direction) {
    constexpr float kFill = 0.94f;
    View view;
    view.width_ = width;
    view.height_ = height;
    view.LookFrom(direction);
    const auto [low, high] = view.Measure(model);
    view.scale_ = kFill * std::min(width / (high.x - low.x), height / (high.y - low.y));
    view.focusPixel_ = {(Vec2(width - 1, height - 1) - Vec2(low + high) * view.scale_) / 2.f, 0};
    view.standOff_ = high.z + 1;
    return view;
}

View View::Widened(int left, int top, int right, int bottom) const {
    View view = *this;
    view.width_ += left + right;
    view.height_ += top + bottom;
    view.focusPixel_ += Vec3(left, top, 0);
    return view;
}

Vec3 View::Project(Vec3 point) const {
    const Vec3 offset = point - focus_;
    const float depth = glm::dot(offset, back_);
    // Depth is negative in front of the eye, so its negation is the distance to divide by.
    const float scale = perspective_ ? scale_ / -depth : scale_;
    return focusPixel_ + Vec3(glm::dot(offset, right_) * scale, -glm::dot(offset, up_) * scale, depth);
}

Ray View::RayThrough(Vec2 pixel) const {
    const Vec2 flat = (pixel - Vec2(focusPixel_)) / scale_;
    const Vec3 aside = right_ * flat.x - up_ * flat.y;
    if (perspective_) return {focus_, glm::normalize(aside - back_)};
    return {focus_ + aside + back_ * standOff_, -back_};
}

Vec3 View::GroundAt(Vec2 pixel) const {
    const Ray ray = RayThrough(pixel);
    // Solves for the step where z is 0, so the ray must not be level.
    return ray.origin - ray.direction * (ray.origin.z / ray.direction.z);
}

void View::LookFrom(Vec3 direction) {
    const Transform frame = Aim(Vec3(0), direction);
    right_ = frame[1];
    // Aim keeps its +y level, which makes it the picture's right; its +x then points down the
    // picture.
    up_ = -Vec3(frame[0]);
    back_ = frame[2];
}

// In units to the right, down and towards the viewer.
Model::Bounds View::Measure(const Model& model) const {
    return model.Measure(Transform(glm::transpose(glm::mat3(right_, -up_, back_))));
}

}  // namespace Bake
