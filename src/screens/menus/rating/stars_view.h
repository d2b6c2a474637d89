// Five stars that fill up to wherever the finger is.
#pragma once

#include <functional>

#include "ui/control_element.h"

namespace UserInterface {

class StarsView : public ControlElement {
public:
    // `onChange` is told the number of filled stars at every touch event.
    explicit StarsView(std::function<void(int)> onChange);

    // The stars take the height, or less where five of them would not fit across.
    void SetSize(const vector2d<float>& size, bool invalidate = true) override;

    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchFinish(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnClick(const Model::TouchArg& touch) override;
    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnResignResponder(const Model::TouchArg& touch) override;

private:
    void BuildView();
    void SetStarHeight(float height);
    void handleTouch(const Model::TouchArg& touch);

    AutoRef<ControlElement> container_;  // its children are the stars
    std::function<void(int)> onChange_;
};

}  // namespace UserInterface
