// The vocabulary of body animation: movements, layers, how a layer is drawn and which effect filters it.
#pragma once

// The same movements serve every kind; the catalogue says which of them a kind has.
enum class ID_MOVEMENT : int {
    Template,  // what a new layer shows: one empty frame
    Walk,      // also a dragon's flight
    WindUp,    // ranged attackers only; its first frame is their idle pose
    Attack,
    Death,
    Level1,  // also the intact fence and the fence pointer
    Level1Damaged,
    Level2,
    Level2Damaged,
    Level3,
    Level3Damaged,
    Destroyed1,
    Destroyed2,
};

constexpr int kMovementCount = static_cast<int>(ID_MOVEMENT::Destroyed2) + 1;
constexpr int kDirectionCount = 8;
constexpr int kDegreesPerDirection = 360 / kDirectionCount;
constexpr int kMaxFramesPerMovement = 16;

// The direction of any angle, negative or past a full turn.
constexpr int DirectionOfAngle(int degrees) { return (degrees % 360 + 360) % 360 / kDegreesPerDirection; }

// The layers of a body.
enum class ComplexAnimationType : int {
    Body,
    Shadow,
    Weapon,  // stands at the body layer's weapon point
};

inline constexpr ComplexAnimationType kAnimationLayers[] = {ComplexAnimationType::Body, ComplexAnimationType::Shadow,
                                                            ComplexAnimationType::Weapon};

enum class RENDER_FLAG : int {
    Hidden,
    EveryFrame,
    Baked,  // drawn into the background, and again only when it changes
};

enum class EFFECT_ANIMATION : int {
    Plain,
    Glare,        // pulsing transparency
    ChangeImage,  // another movement's picture, revealed from the ground up
    Red,          // may not be placed here
    Green,        // may be placed here
};
