// A screen is a builder and its views. The builder owns the screen's root control and switches between the views.
#pragma once

#include <functional>

#include "ui/view.h"

namespace UserInterface {

// What the screens ask of the root that shows them.
class IUserInterface : public virtual IUnknownObject {
public:
    virtual bool IsExitMenuShow() const = 0;
};

// What that root asks of a screen.
class IBuilderBase : public virtual IUnknownObject {
public:
    virtual void SetUserInterface(const WeakRef<IUserInterface>& userInterface) = 0;
    virtual WeakRef<IUserInterface> GetUserInterface() const = 0;
    // The root control; empty before Build.
    virtual WeakRef<ControlElement> GetView() = 0;
    virtual void Build() = 0;
    virtual void Reset() {}
    virtual void Update(int /*ms*/) {}
};

// The part of a builder that does not depend on its type. Derive from BuilderBase.
class ScreenBuilder : public IBuilderBase {
public:
    void SetUserInterface(const WeakRef<IUserInterface>& userInterface) override { userInterface_ = userInterface; }
    WeakRef<IUserInterface> GetUserInterface() const override { return userInterface_; }

    // Runs when the view switch under way has finished. Every switch clears it before the new view is built.
    void SetFinishCallback(std::function<void()> callback) { finishCallback_ = std::move(callback); }
    // Called by a view that has finished closing: the screen takes touches again.
    virtual void OnFinishAnimation();

protected:
    void RunFinishCallback();
    // Disposes a control and takes it out of the tree.
    static void Discard(ControlElement& control);

private:
    WeakRef<IUserInterface> userInterface_;
    std::function<void()> finishCallback_;
};

template <class Root, class Builder>
class BuilderBase : public ScreenBuilder {
public:
    using ViewRef = AutoRef<ViewBase<Builder>>;

    ~BuilderBase() override {
        if (root_) Discard(*root_);
    }

    WeakRef<ControlElement> GetView() override { return AutoRef<ControlElement>(root_); }
    const ViewRef& CurrentView() const { return currentView_; }

    // Builds `view` and shows it. With animation the old view stays on top, and the screen takes no touches, until
    // that view has finished closing; the finish callback then runs, or at once when no view is left to close.
    virtual void SetCurrentView(ViewRef view, bool animated) {
        if (view == currentView_) return;
        if (!animated) ResetCurrentView();
        SetFinishCallback(nullptr);
        BuildOwned(*view);

        const ViewRef leaving = animated ? currentView_ : ViewRef();
        if (leaving) {
            root_->SetTouchable(false);
            leaving->RemoveFromSuperViewWithAnimation();
        } else if (currentView_) {
            currentView_->SetOwner(nullptr);
        }
        currentView_ = view;
        root_->AddChild(view);
        // The finish step runs now when no old view is left to close: a plain switch, or a first view shown with
        // animation, which has finished appearing as soon as it is shown. Otherwise the old view's close runs it.
        if (!leaving) RunFinishCallback();
        if (leaving) {
            leaving->RemoveFromSuperView();
            root_->AddChild(leaving);
        }
    }

    void ResetCurrentView() {
        SetFinishCallback(nullptr);
        if (!currentView_) return;
        ResetSubView();
        Discard(*currentView_);
        currentView_.Autorelease();
    }

    void ResetSubView() {
        if (subView_) Discard(*subView_);
        subView_ = {};
    }

    // Makes this builder the view's owner and has the view create its controls.
    void BuildOwned(ViewBase<Builder>& view) {
        view.SetOwner(static_cast<Builder*>(this));
        view.SetAdType();
        view.BuildViewImp();
    }

protected:
    AutoRef<Root> root_;  // created by Build
    ViewRef currentView_;
    ViewRef subView_;
};

}  // namespace UserInterface
