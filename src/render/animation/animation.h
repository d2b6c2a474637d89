// The frames of one body kind by movement and direction, shared by every body of that kind.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ref.h"
#include "core/static_array.h"
#include "model/body_kind.h"
#include "render/animation/animation_types.h"

class ImageFormat;

class Animation : public IUnknownObject {
public:
    // Starts with the empty frame as its template movement.
    explicit Animation(ObjectGenerator::EnumCBody kind);
    ~Animation() override;

    // Appends the frame of that file. One more than kMaxFramesPerMovement is dropped.
    void AddTile(ID_MOVEMENT movement, int angle, const char* path);
    // Null, and 0, for whatever the table does not hold.
    ImageFormat* GetImageFormat(ID_MOVEMENT movement, int direction, int slot) const;
    int NumberOfFrame(ID_MOVEMENT movement, int direction) const;
    // False while a frame that the cache handed out unread is still so.
    bool IsMovementAnimationLoaded();

    // The time in which a movement plays once.
    int Duration(ID_MOVEMENT movement) const;
    void SetDuration(ID_MOVEMENT movement, std::int16_t ms);
    float DepthOffset() const { return depthOffset_; }
    void SetDepthOffset(float offset) { depthOffset_ = offset; }

private:
    struct Movement {
        std::array<StaticArray<AutoRef<ImageFormat>, kMaxFramesPerMovement>, kDirectionCount> directions;
        std::int16_t durationMs = 0;
    };

    std::array<Movement, kMovementCount> movements_;
    ObjectGenerator::EnumCBody kind_;
    float depthOffset_ = 0;
    std::vector<AutoRef<ImageFormat>> waitingFrames_;
};
