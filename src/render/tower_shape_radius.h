// The ring that shows a tower's range: a fan of wedges that sweeps round like a radar, and springs out when shown.
#pragma once

#include <array>

#include "core/singleton.h"
#include "core/vector.h"
#include "model/colour.h"

// Radii and positions are in field units.
class TowerShapeRadius : public IUnknownObject, public SingletonBase<TowerShapeRadius> {
public:
    static constexpr int kWedgeCount = 80;
    static constexpr int kVertexCount = 4 * kWedgeCount;

    // The caller switches the ring on; it switches itself off when it has shrunk away.
    void IsRenderable(bool renderable) { renderable_ = renderable; }
    bool IsRenderable() const { return renderable_; }

    // Springs out from a small disc, fading in.
    void RecalculateShapeWithRadiusAndPosition(float radius, vector3d position);
    // Follows a moving tower and glides to the radius. While the ring springs, only the position is taken.
    void RecalculateShapeWithRadiusAndPositionAnimation(float radius, vector3d position);
    // Shrinks away, fading out.
    void RecalculateShapeOnHide();
    // Collapses at once; the next update switches the ring off.
    void Reset();
    void update(int ms);

    void RecalculateShape();
    // Shades the centre and the rim from the first wedge to the last.
    void RecalculateColor(UserInterface::UIColour centreStart, UserInterface::UIColour centreEnd,
                          UserInterface::UIColour rimStart, UserInterface::UIColour rimEnd);

    float Radius() const { return radius_; }
    int GetNumberOfVertex() const { return kVertexCount; }

    // A quad for each wedge: its far rim point, the centre twice, its near rim point. In screen pixels from the map's
    // top-left corner.
    std::array<vector2d<float>, kVertexCount> vertex{};
    std::array<UserInterface::UIColour, kVertexCount> color = Transparent();

private:
    enum class State { Still, Bouncing, Gliding };

    static constexpr float kSmallestRadius = 100;
    static constexpr float kFirstRotation = F_PI / 4;
    static constexpr float kFirstBounceSpeed = 8;  // per millisecond
    static constexpr float kFirstOvershoot = 200;

    static std::array<UserInterface::UIColour, kVertexCount> Transparent();
    void StartBounce(float targetRadius, float targetAlphaScale);
    void Glide(float ms);
    void Bounce(float ms);
    void MoveRadius(float ms);
    void Fade(float ms);

    float targetRadius_ = 0;
    float radius_ = kSmallestRadius;
    vector3d position_;
    bool renderable_ = false;
    float rotation_ = kFirstRotation;
    float bounceSpeed_ = kFirstBounceSpeed;
    float overshoot_ = kFirstOvershoot;
    float alphaScale_ = 1;
    float targetAlphaScale_ = 1;
    State state_ = State::Still;
    float bounceDirection_ = 1;
};
