// What effects need to know of the battlefield. In the game the camera, the grid and the renderer answer; anything
// else that plays effects can put a scene of its own in their place.
#pragma once

#include <cstdint>

#include "core/vector.h"

namespace ParticleEngine {

// An affine map from field points to (x, y, depth), as the images of the three axes and of the origin.
struct Projection {
    vector3d x{1, 0, 0};
    vector3d y{0, 1, 0};
    vector3d z{0, 0, 1};
    vector3d origin;

    // From a matrix whose rows are those four images.
    template <int kColumns>
    static Projection FromRows(const float (&rows)[4][kColumns]) {
        const auto row = [&](int i) { return vector3d{rows[i][0], rows[i][1], rows[i][2]}; };
        return {row(0), row(1), row(2), row(3)};
    }

    constexpr vector3d Linear(vector3d v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr vector3d operator()(vector3d point) const { return Linear(point) + origin; }
};

constexpr vector2d<float> WithoutDepth(vector3d point) { return {point.x, point.y}; }
constexpr vector3d AtDepth(vector2d<float> point, float depth) { return {point.x, point.y, depth}; }
// Up to 6 % long: see fastSquareRoot.
constexpr float FastLength(vector2d<float> v) { return AtDepth(v, 0).getLength(); }

class EffectScene {
public:
    static const EffectScene& Current();

    // Makes `scene` the current one while it exists.
    class Substitution {
    public:
        explicit Substitution(const EffectScene& scene);
        ~Substitution();
        Substitution(const Substitution&) = delete;
        Substitution& operator=(const Substitution&) = delete;

    private:
        const EffectScene* previous_;
    };

    // Between the field and the pixels of the map picture.
    virtual Projection FieldToMap() const = 0;
    virtual vector3d MapToField(vector3d point) const = 0;
    // Between the field and the map as it is enlarged on the screen at the current zoom.
    virtual Projection FieldToScreen() const = 0;
    virtual vector3d ScreenToField(vector3d point) const = 0;

    virtual vector2d<int> MapSize() const = 0;
    virtual float GroundHeight(float x, float y) const = 0;

    // Whether a map pixel, or a corner of a rectangle about it, lies in the visible window.
    virtual bool IsInWindow(vector2d<int> pixel) const = 0;
    virtual bool IsInWindow(vector2d<int> pixel, vector2d<float> halfSize) const = 0;
    // Outside the window the scenery is infinitely far.
    virtual std::int16_t SceneryDepth(vector2d<int> pixel) const = 0;
    virtual bool IsInFrontOfScenery(vector2d<int> pixel, std::int16_t depth) const = 0;

protected:
    ~EffectScene() = default;
};

}  // namespace ParticleEngine
