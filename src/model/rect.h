// Rectangles, edge widths and draw layers, shared by the user interface and the battlefield renderer.
// x grows to the right and y downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/fast_math.h"
#include "core/vector.h"

namespace UserInterface {

// Higher layers are drawn over lower ones, and a child's layer is added to its parent's.
using UILayer = int;
inline constexpr UILayer kNoLayer = -1;

template <class T>
struct BasicRect {
    using Vector = vector2d<T>;

    Vector pivot{0, 0};  // centre of rotation, relative to pos
    T angle = 0;         // radians
    bool clipToFrame = true;
    Vector size{0, 0};
    Vector pos{0, 0};  // the top-left corner

    BasicRect() = default;
    BasicRect(Vector position, Vector extent) : size(extent), pos(position) {}
    BasicRect(T x, T y, T width, T height) : size{width, height}, pos{x, y} {}

    Vector GetPos() const { return pos; }
    void SetPos(Vector position) { pos = position; }
    Vector GetSize() const { return size; }
    void SetSize(Vector extent) { size = extent; }
    T Right() const { return pos.x + size.x; }
    T Bottom() const { return pos.y + size.y; }

    bool IsValidFrame() const { return size.x > 0 && size.y > 0; }

    // All four edges count as inside.
    bool IsPointInRect(Vector p) const { return pos.x <= p.x && p.x <= Right() && pos.y <= p.y && p.y <= Bottom(); }

    // Leaves a zero or negative size when the two do not overlap.
    void Intersect(const BasicRect& other) {
        SetEdges(std::max(pos.x, other.pos.x), std::max(pos.y, other.pos.y), std::min(Right(), other.Right()),
                 std::min(Bottom(), other.Bottom()));
    }

    void Union(const BasicRect& other) {
        SetEdges(std::min(pos.x, other.pos.x), std::min(pos.y, other.pos.y), std::max(Right(), other.Right()),
                 std::max(Bottom(), other.Bottom()));
    }

    // A copy scaled about the origin.
    BasicRect ScaleToProportion(float scale) const {
        BasicRect scaled = *this;
        scaled.pivot = Scaled(pivot, scale);
        scaled.size = Scaled(size, scale);
        scaled.pos = Scaled(pos, scale);
        return scaled;
    }

    // A copy scaled about its own centre.
    BasicRect ScaleToCenter(float scale) const {
        BasicRect scaled = *this;
        scaled.size = Scaled(size, scale);
        scaled.pos = {pos.x + (size.x - scaled.size.x) / 2, pos.y + (size.y - scaled.size.y) / 2};
        if (std::abs(static_cast<float>(size.x)) >= epsilon) scaled.pivot.x = Scaled(pivot.x, scale);
        if (std::abs(static_cast<float>(size.y)) >= epsilon) scaled.pivot.y = Scaled(pivot.y, scale);
        return scaled;
    }

private:
    void SetEdges(T left, T top, T right, T bottom) {
        pos = {left, top};
        size = {right - left, bottom - top};
    }

    static T Scaled(T value, float scale) {
        if constexpr (std::is_integral_v<T>) {
            return RoundHalfAway(static_cast<float>(value) * scale);
        } else {
            return value * scale;
        }
    }
    static Vector Scaled(Vector v, float scale) { return {Scaled(v.x, scale), Scaled(v.y, scale)}; }
};

using UIRect = BasicRect<float>;
using UIRectInt = BasicRect<int>;

// A margin or a padding.
class UIThickness {
public:
    constexpr UIThickness() = default;
    constexpr explicit UIThickness(float all) : UIThickness(all, all, all, all) {}
    constexpr UIThickness(float left, float top, float right, float bottom)
        : left_(left), top_(top), right_(right), bottom_(bottom) {}

    constexpr float Left() const { return left_; }
    constexpr float Top() const { return top_; }
    constexpr float Right() const { return right_; }
    constexpr float Bottom() const { return bottom_; }
    constexpr void Left(float width) { left_ = width; }
    constexpr void Top(float width) { top_ = width; }
    constexpr void Right(float width) { right_ = width; }
    constexpr void Bottom(float width) { bottom_ = width; }

private:
    float left_ = 0;
    float top_ = 0;
    float right_ = 0;
    float bottom_ = 0;
};

}  // namespace UserInterface
