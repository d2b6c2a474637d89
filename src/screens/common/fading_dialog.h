// What every dialog shares: it starts invisible, fades in while its main panel bounces to full size, ignores touches
// while it fades, and leaves the control tree once it has faded out.
#pragma once

#include <cmath>
#include <cstdint>

#include "ui/compose.h"
#include "ui/view.h"

namespace UserInterface {

// Puts a dialog over the texts of the screen that opened it.
constexpr UILayer kDialogLayer = 2;

// What a dialog does, besides leaving the tree, once it has faded out.
struct DialogClosing {
    bool postsViewClosed = false;
    bool movesEffectsToParent = false;
    bool disposes = false;
    bool needsOwner = false;  // without a builder it does nothing at all, and stays where it is
};

// `Base` is a View.
template <class Base>
class FadingDialog : public Base {
public:
    void SetTransparentAnimationValue(float transparency) override {
        Base::SetTransparentAnimationValue(transparency);
        appear_->SetTargetScale(1 - transparency);
        appear_->SetTime(kBounceShareOfFade * static_cast<float>(this->fade_.Duration()));
        appear_->SetPercentageOfScale(kBounceOvershoot);
        appear_->IsInverse(IsTransparent(transparency));
    }

    void TouchIsEnabled(ControlElement* /*view*/, bool enabled) override {
        if (mainPanel_) mainPanel_->SetTouchable(enabled);
    }

    void OnButtonBack() { this->FadeOut(); }

protected:
    explicit FadingDialog(DialogClosing closing) : appear_(MakeRef<AnimationViewAppear>()), closing_(closing) {
        this->fade_.SetCurrentSilently(View::kTransparent);
        this->SetFinishCommand([this] { OnCompleteAnimationTransparent(); });
        appear_->Scale(0);
        appear_->SetTargetScale(0);
    }

    static bool IsTransparent(float transparency) { return std::abs(transparency - View::kTransparent) < epsilon; }

    // Fills the screen with black, of which `seeThrough` out of 255 is let through.
    void CoverScreen(std::uint8_t seeThrough) {
        this->SetSize(ScreenSize());
        this->Color(0, 0, 0, seeThrough);
    }

    void AddContentHolder() {
        this->content_ = MakeSafeAreaHolder();
        this->AddChild(this->content_);
    }

    // A centred panel of the parent's size that bounces with the fade.
    AutoRef<Panel> AddBouncingPanel(ControlElement& parent) {
        auto panel = MakeRef<Panel>();
        panel->SetSize(parent.GetSize());
        panel->AlignCenter();
        panel->SetAnimation(appear_);
        parent.AddChild(panel);
        return panel;
    }

    AutoRef<Panel> mainPanel_;             // takes no touches during a fade
    AutoRef<AnimationViewAppear> appear_;  // for the panel that is to bounce

private:
    static constexpr float kBounceShareOfFade = 0.7f;
    static constexpr float kBounceOvershoot = 0.3f;

    void OnCompleteAnimationTransparent() {
        if (!IsTransparent(this->fade_.Current()) || (closing_.needsOwner && !this->owner_)) return;
        // The parent may hold the last reference, and this runs inside the dialog's own update.
        Retain(this).Autorelease();
        if (closing_.postsViewClosed) this->Post(ControlElementEventViewClosed);
        if (closing_.movesEffectsToParent) this->MoveEffectsToParentView();
        this->RemoveFromSuperView();
        if (closing_.disposes) this->Dispose();
    }

    DialogClosing closing_;
};

// Builds a dialog and fades it in over `opener`, whose `onClosed` runs when it has faded out again. A dialog that needs
// a builder is given it first.
template <class Opener, class Handler>
void OpenDialog(Opener* opener, const AutoRef<View>& dialog, Handler onClosed) {
    dialog->SetAdType();
    dialog->BuildViewImp();
    dialog->RegisterNotification(ControlElementEventViewClosed, opener, onClosed);
    dialog->FadeIn();
    opener->AddChild(dialog);
}

}  // namespace UserInterface
