// The fence that the player is drawing: a line of points cut into previewed segments, green as far as the gold reaches,
// until it is accepted or cancelled.
#pragma once

#include <utility>
#include <vector>

#include "core/ref.h"
#include "core/vector.h"
#include "model/operation.h"

class CBody;
class FenceController;

class FenceManager : public IUnknownObject {
public:
    FenceManager();
    ~FenceManager() override;

    // The fence button is dragged over `cell`. A pointer that finds no ground is shown at `worldPoint`.
    void ShowPreview(vector2d<int> cell, vector3d worldPoint);
    // The drag is released: starts a fence at the pointer. False when the pointer has found no ground.
    bool AcceptPointer();
    // Extends the fence to the ground nearest `cell`. `continuing`: in place of the last point of the same stroke.
    bool AddNewPoint(vector2d<int> cell, bool continuing);
    // Takes back the last point with its segments, and with the last point the pointer. With no point left it still
    // drops a pointer that is shown and says again that there is nothing to build.
    void Revert();
    // Builds every segment that can stand and be paid for.
    void Accept();
    void Cancel();
    // Tints the previews anew, as gold and monsters come and go.
    void update(int ms);

    int PointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<AutoRef<CBody>>& Previews() const { return previews_; }

private:
    enum class State { AddFirstPoint, AddSecondPoint, AddNextPoint };
    enum class PointerState { None, Valid, Invalid };

    struct TPoint {
        vector2d<int> point;
        vector2d<int> anchor;      // the fence ground nearest the point, where the pointer stands
        std::size_t previewCount;  // when the point was added
    };

    void AddFirstPoint();
    void AddSecondPoint();
    void AddNextPoint();
    // Lays segments from the last point but one towards the last, which moves to where they end.
    void FillFence();
    void CreatePreview(vector2d<float> centre, vector2d<int> start, vector2d<int> direction);
    void SetAnimationEffectToFenceItem(CBody& preview);
    void RemoveLastPreview();
    void ResetFenceManager();

    // A fake point is one that has made no segment.
    bool IsAllBackPointFenceFake() const;
    // Removes trailing fake points, but never the first point. Answers whether there were any.
    bool DeletedBackFakePointFence();
    // Starts over when no point is left.
    bool GoToAddFirstPoint();

    void CreatePointer();
    void UpdatePointer();
    void DeallocPointer();

    State state_ = State::AddFirstPoint;
    std::vector<TPoint> points_;
    std::vector<AutoRef<CBody>> previews_;
    int budget_ = 0;  // the gold left for further previews
    AutoRef<CBody> pointer_;
    PointerState pointerState_ = PointerState::None;
    vector2d<int> pointerCell_;
};

// Has the world update a fence manager.
class FenceUpdater : public Model::Operation {
public:
    explicit FenceUpdater(AutoRef<FenceManager> manager) : manager_(std::move(manager)) {}

    void update(int ms) override {
        if (manager_) manager_->update(ms);
    }
    bool isObjectDeallocated() override { return false; }
    void FreeResources() override { manager_ = {}; }

private:
    AutoRef<FenceManager> manager_;
};
