// A control with a picture per state, an optional centred icon, and a press animation.
#pragma once

#include "ui/control_element.h"

namespace UserInterface {

// What a button stands for, for its handlers to read.
class ButtonArgBase : public Model::EventArg, public virtual IUnknownObject {};

class Button : public ControlElement {
public:
    static constexpr float kPressedScale = 1.12f;
    // The room that a button of this size needs on each side to grow into when pressed.
    static constexpr float PressMargin(float size) { return (size * kPressedScale - size) * 0.5f; }

    Button();

    // The enabled picture gives the button its proportions and stands in for the states that have none.
    void SetTextureEnabled(const char* atlas, const char* id);
    void SetTextureSelected(const char* atlas, const char* id);
    void SetTextureDisabled(const char* atlas, const char* id);
    void SetTextures(const char* atlas, const char* enabled, const char* selected, const char* disabled);
    AutoRef<UITextureProxy> GetBackground() const override;

    void SetIcon(const char* atlas, const char* id);
    const AutoRef<ControlElement>& Icon() const { return icon_; }
    // The icon's share of the button's size, from the next time that it is fitted.
    float IsonSizeCoefficient() const { return iconShare_; }
    void IsonSizeCoefficient(float share) { iconShare_ = share; }
    void InvalidateTextureSize();

    bool GetSelected() const { return selected_; }
    void SetSelected(bool selected);
    const AutoRef<ButtonArgBase>& GetArg() const { return argument_; }
    void SetArg(const AutoRef<ButtonArgBase>& argument) { argument_ = argument; }

    void Dispose() override;
    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnTouchFinish(const Model::TouchArg& touch) override;
    void OnResignResponder(const Model::TouchArg& touch) override;
    void Reset(int touchId) override;
    using ControlElement::Reset;

protected:
    void RenderElement(UIGraphics& graphics) override { RenderBackground(graphics); }
    virtual void RenderBackground(UIGraphics& graphics);
    void InvalidateControlElementDecorator(WeakRef<ControlElement> parent) override;

private:
    AutoRef<ControlElement> icon_;
    AutoRef<UITextureProxy> enabledTexture_;
    AutoRef<UITextureProxy> selectedTexture_;
    AutoRef<UITextureProxy> disabledTexture_;
    bool selected_ = false;
    AutoRef<ButtonArgBase> argument_;
    float iconShare_ = 0.7f;
    bool fittingIcon_ = false;
};

}  // namespace UserInterface
