// A panel whose children are drawn and touched through a scroll offset.
#pragma once

#include "ui/widgets/panel.h"

namespace UserInterface {

class ScrollPanel : public Panel {
public:
    void SetScrollPosition(vector2d<float> position);
    vector2d<float> GetScrollPosition() const { return scrollPos_ + dragOffset_; }

    // These scroll at the standard speed, until the target is reached or StopScroll is called.
    void SetAnimateScrollPosition(vector2d<float> target);
    void StartScrollLeft();
    void StartScrollRight();
    void StartScrollUp();
    void StartScrollDown();
    // Scrolls towards the last target at a speed in view pixels per second.
    void SetScrollStep(vector2d<float> speed);
    void StopScroll() { velocity_ = {0, 0}; }

    void IsTouchScrollable(bool scrollable);
    bool IsTouchScrollable() const { return touchScrollable_; }

    void Update(int ms) override;
    UIGraphics GetGraphics(const UIGraphics& parent) const override;
    vector2d<float> GetPosAbsoluteImplement() const override;
    Model::TouchArg ConvertToLocalArg(const Model::TouchArg& touch) override;
    Model::TouchArg ConvertFromLocalArg(const Model::TouchArg& touch) override;
    bool isResponderForTouch(const Model::TouchArg& touch) override;
    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnTouchFinish(const Model::TouchArg& touch) override;
    void OnTouchCancel(const Model::TouchArg& touch) override;

private:
    void Scroll(int ms);
    bool IsDragging(const Model::TouchArg& touch) const;

    vector2d<float> scrollPos_{0, 0};
    vector2d<float> velocity_{0, 0};  // pixels per second
    vector2d<float> target_{0, 0};
    vector2d<float> dragStart_{0, 0};
    int dragTouchId_ = -1;
    vector2d<float> dragOffset_{0, 0};
    bool touchScrollable_ = false;
};

}  // namespace UserInterface
