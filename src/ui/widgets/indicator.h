// Gauges: a picture hidden from the top by a cover that draws back as the value rises.
#pragma once

#include "ui/value_animation.h"
#include "ui/widgets/button.h"

namespace UserInterface {

struct ValueCover {
    AutoRef<UITextureProxy> picture;
    vector2d<float> size{0, 0};

    void Uncover(float value, float maximum, vector2d<float> fullSize);
};

class Indicator : public ControlElement {
public:
    void SetTextureBack(const char* atlas, const char* id);
    void SetTextureFront(const char* atlas, const char* id);
    void SetMaxValue(float maximum) { maxValue_ = maximum; }
    float GetValueMax() const { return maxValue_; }
    // Ignored while the maximum is 0.
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return currentValue_; }

    void Dispose() override;

protected:
    void RenderElement(UIGraphics& graphics) override;

private:
    float maxValue_ = 0;
    float currentValue_ = 0;
    AutoRef<UITextureProxy> back_;
    ValueCover front_;
};

// A button that fills up, and pulses once when an animated change has filled it.
class ButtonIndicator : public Button, public ValueAnimationDelegate {
public:
    explicit ButtonIndicator(vector2d<float> size);

    void SetTextureIndicator(const char* atlas, const char* id);
    void SetMaxValue(float maximum) { value_.Up(maximum, false); }
    void SetCurrentValue(float value, bool animated) { value_.Value(value, animated); }
    bool IsFull() const;

    void OnValueChanged(ValueAnimationBase* animation) override;
    void Dispose() override;

protected:
    void UpdateElement(int ms) override;
    void RenderBackground(UIGraphics& graphics) override;

private:
    ValueCover cover_;
    ValueAnimation<float> value_;
};

}  // namespace UserInterface
