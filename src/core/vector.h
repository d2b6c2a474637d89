// Points and directions: vector3d on the field, vector2d on the screen and on the grid.
#pragma once

#include <cmath>

#include "core/fast_math.h"

template <class T>
struct vector2d {
    T x{};
    T y{};

    constexpr vector2d& operator+=(vector2d v) { return *this = *this + v; }
    constexpr vector2d& operator-=(vector2d v) { return *this = *this - v; }
    constexpr vector2d& operator*=(T factor) { return *this = *this * factor; }
    // The T(...) casts matter for types narrower than int: short + short is an int, and the braces
    // would refuse to narrow it back.
    friend constexpr vector2d operator+(vector2d a, vector2d b) { return {T(a.x + b.x), T(a.y + b.y)}; }
    friend constexpr vector2d operator-(vector2d a, vector2d b) { return {T(a.x - b.x), T(a.y - b.y)}; }
    friend constexpr vector2d operator-(vector2d v) { return {T(-v.x), T(-v.y)}; }
    friend constexpr vector2d operator*(vector2d v, T factor) { return {T(v.x * factor), T(v.y * factor)}; }
    // With a whole-number T the fraction is dropped, so {-3, 3} / 2 gives {-1, 1}, and the divisor
    // must not be 0.
    friend constexpr vector2d operator/(vector2d v, T divisor) { return {T(v.x / divisor), T(v.y / divisor)}; }
    friend constexpr bool operator==(vector2d, vector2d) = default;
};

template <class T>
constexpr vector2d<float> ToFloat(vector2d<T> v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

constexpr vector2d<int> RoundHalfAway(vector2d<float> v) { return {RoundHalfAway(v.x), RoundHalfAway(v.y)}; }

// Turns `point` about `centre`, by the table sine and cosine.
inline void rotateFast2dVector(vector2d<float>& point, vector2d<float> centre, float angle) {
    const vector2d<float> d = point - centre;
    const float sine = fast_sin(angle);
    const float cosine = fast_cos(angle);
    // A positive angle turns +x towards -y: at a quarter turn the sine is 1 and the cosine 0, so
    // an offset of {1, 0} becomes {0, -1}, give or take the table's error.
    point = {centre.x + d.x * cosine + d.y * sine, centre.y + d.y * cosine - d.x * sine};
}

// Works in float and rounds only the end result. Turning the same point repeatedly piles up that
// rounding, so keep the original and turn it by the total angle.
inline void rotateFast2dVector(vector2d<int>& point, vector2d<int> centre, float angle) {
    vector2d<float> turned = ToFloat(point);
    rotateFast2dVector(turned, ToFloat(centre), angle);
    point = RoundHalfAway(turned);
}

struct vector3d {
    float x = 0;
    float y = 0;
    float z = 0;

    // Saves the root where a comparison is enough: {3, 4, 0} gives 25, to be held against a
    // squared distance.
    constexpr float getLengthSqr() const { return x * x + y * y + z * z; }
    // Up to 6 % long: see fastSquareRoot.
    constexpr float getLength() const { return fastSquareRoot(getLengthSqr()); }
    // The exact length, for the few rules that need it.
    float ExactLength() const { return std::sqrt(getLengthSqr()); }
    // Divided by getLength(); a vector without length stays as it is.
    [[nodiscard]] constexpr vector3d normilize() const {
        // As this length can be 6 % long, the result can be as short as 1 / 1.06, about 0.94. The
        // threshold keeps a length near zero from being used as a divisor.
        const float length = getLength();
        return length < 1e-6f ? *this : *this / length;
    }

    constexpr vector3d& operator+=(vector3d v) { return *this = *this + v; }
    constexpr vector3d& operator-=(vector3d v) { return *this = *this - v; }
    constexpr vector3d& operator*=(float factor) { return *this = *this * factor; }
    constexpr vector3d& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr vector3d operator+(vector3d a, vector3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr vector3d operator-(vector3d a, vector3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr vector3d operator-(vector3d v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr vector3d operator*(vector3d v, float k) { return {v.x * k, v.y * k, v.z * k}; }
    friend constexpr vector3d operator*(float k, vector3d v) { return v * k; }
    friend constexpr vector3d operator/(vector3d v, float k) { return {v.x / k, v.y / k, v.z / k}; }
    friend constexpr bool operator==(vector3d, vector3d) = default;
};

// Zero for perpendicular vectors and negative beyond a quarter turn; Dot(v, v) equals
// getLengthSqr().
constexpr float Dot(vector3d a, vector3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
