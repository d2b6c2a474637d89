// A view is one page or dialog of a screen: a control that builds its own content, fades in and out, and tells its
// builder when it has closed.
#pragma once

#include <functional>

#include "ui/control_element.h"
#include "ui/value_animation.h"

namespace UserInterface {

class ScreenBuilder;

// The part of a view that does not depend on its builder's type. Derive from ViewBase.
class View : public ControlElement, public ValueAnimationDelegate {
public:
    static constexpr int kFadeMs = 400;
    static constexpr float kOpaque = 0;
    static constexpr float kTransparent = 1;

    View();

    // Creates the view's controls.
    virtual void BuildViewImp() = 0;
    virtual void SetAdType();
    virtual void ResetView() {}
    const AutoRef<ControlElement>& Content() const { return content_; }

    // Starts a fade to the given transparency. Fading out does not remove the view.
    virtual void SetTransparentAnimationValue(float transparency);
    void FadeIn() { SetTransparentAnimationValue(kOpaque); }
    void FadeOut() { SetTransparentAnimationValue(kTransparent); }
    // Told false when a fade starts and true when it has arrived.
    virtual void TouchIsEnabled(ControlElement* /*view*/, bool /*enabled*/) {}
    void OnValueChanged(ValueAnimationBase* animation) override;

    // Has the view leave the tree in the first update in which the second of these answers true.
    virtual void RemoveFromSuperViewWithAnimation() { closing_ = true; }
    virtual bool IsRemoveFromSuperViewWithAnimationFinished() { return true; }

    bool IsExitMenuShown() const;
    void Update(int ms) override;

protected:
    // Runs whenever a fade, in or out, has arrived.
    void SetFinishCommand(std::function<void()> command) { finishCommand_ = std::move(command); }

    AutoRef<ControlElement> content_;  // the view's main panel, if it keeps one
    WeakRef<ScreenBuilder> owner_;
    ValueAnimation<float> fade_;

private:
    bool closing_ = false;
    std::function<void()> finishCommand_;
};

template <class Builder>
class ViewBase : public View {
public:
    void SetOwner(Builder* builder) { owner_ = WeakRef<ScreenBuilder>(builder); }
    // Null when there is none or it is gone.
    Builder* Owner() const { return static_cast<Builder*>(owner_.Get()); }
};

}  // namespace UserInterface
