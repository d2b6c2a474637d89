// The ids under which optional parameters travel in a property bag, each with the type of its value.
#pragma once

// Starting, restoring and leaving a level.
inline constexpr unsigned resetStatisticProperty = 0xb2badd52;         // bool
inline constexpr unsigned attackIdProperty = 1708387437;               // int: the wave to start from
inline constexpr unsigned skipPredefinedObjectsProperty = 1597000736;  // bool
inline constexpr unsigned numberOfDefendersProperty = 203741090;       // int
inline constexpr unsigned quitGameProperty = 0xcbf169b8;               // bool

// Zooming the view.
inline constexpr unsigned scaleRatioProperty = 0x297ce258;   // float: the new scale over the committed one
inline constexpr unsigned scaleValueProperty = 0x8e48c140;   // float: the new scale
inline constexpr unsigned scaleCommitProperty = 0x8a8b8285;  // bool: the pinch has ended

// Weapons and particle effects.
inline constexpr unsigned levelProperty = 0x06219b84;         // int: upgrade level, 0 to 2
inline constexpr unsigned radiusProperty = 0x8acb9a85;        // float: radius of the area hit
inline constexpr unsigned scaleProperty = 0x298fdf3d;         // float: a dragon's effect scale
inline constexpr unsigned distanceProperty = 0x322216e7;      // float: length of a dragon's flame
inline constexpr unsigned buildingSizeProperty = 0xad1d4c58;  // float: footprint radius
inline constexpr unsigned destructionProperty = 0xad45f0d2;   // float: how ruined a building is, 0 to 1
inline constexpr unsigned sizeFactorProperty = 0x3b75e942;    // float
inline constexpr unsigned bodyDepthProperty = 0xdbcc6929;     // bool
inline constexpr unsigned targetBodyProperty = 0x0038861e;    // pointer

// Changing a tower's picture as it is upgraded.
inline constexpr unsigned targetMovementProperty = 0x869fe37b;       // int: the ID_MOVEMENT to change to
inline constexpr unsigned revealHeightProperty = 0xb2fcc3c9;         // float: how far up the new picture shows
inline constexpr unsigned imageChangeDelegateProperty = 0x4ae3e6dc;  // ChangeImageEffectDelegate*
