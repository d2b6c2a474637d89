// The window: the rectangle of the map that is on screen, in map pixels, as it is dragged and zoomed.
#pragma once

#include "core/vector.h"
#include "model/touch_arg.h"
#include "render/sprite/sprite_view.h"

class IsometryGraphicEngine;

class ScreenBox {
public:
    // A finger on the view: where its drag began and where it is. `start` has the id -1 while there is none.
    struct Finger {
        Model::TouchArg start;
        Model::TouchArg now;

        void Begin(const Model::TouchArg& touch) { start = now = touch; }
        void Lift() { start.touchId = -1; }
        bool IsDown() const { return start.touchId != -1; }
        bool Is(const Model::TouchArg& touch) const { return IsDown() && start.touchId == touch.touchId; }
    };

    explicit ScreenBox(const IsometryGraphicEngine& owner) : owner_(owner) {}

    // Places the window from the origin, the drag and the pinch, and keeps it on the map.
    void Calculate();
    // Folds a finished pinch into the origin.
    void CommitScalingChanges();
    // These two also take the view's size from the display.
    void SetScaling(float ratio);
    void LowerLeft(const vector2d<int>& corner);
    // Scrolls, stopping at the map's edges.
    void AddDelta(const vector2d<float>& delta);
    void AddDelta(const vector2d<int>& delta) { AddDelta(ToFloat(delta)); }
    // Slides a rectangle onto the map.
    void CalculateScreenRecrangle(vector2d<int>& start, vector2d<int>& end) const;

    PixelRect Window() const { return {left, top, right, bottom}; }
    // Null for a third finger.
    Finger* FingerOf(const Model::TouchArg& touch) {
        return first.Is(touch) ? &first : second.Is(touch) ? &second : nullptr;
    }

    vector2d<float> origin;  // the top-left corner, without the drag or pinch in progress
    int viewWidth = 0;
    int viewHeight = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    vector2d<int> drag;
    float zoomRatio = 1;  // of the pinch in progress
    Finger first;
    Finger second;

private:
    void TakeViewSize();
    vector2d<int> PinchGrowth() const;

    const IsometryGraphicEngine& owner_;
};
