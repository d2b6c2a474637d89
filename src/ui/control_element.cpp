// The control's tree, geometry and invalidation. Its frame and its touches are in control_frame.cpp and
// control_touch.cpp.
#include "ui/control_element.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/scope_guard.h"
#include "particles/base_particle_manager.h"
#include "platform/display_manager.h"

namespace UserInterface {
namespace {

// Moves and resizes below a hundredth of a pixel are not worth a re-layout.
constexpr float kLayoutTolerance = 0.01f;

// Fitting to aligned children takes a few rounds, as each new size moves them. This ends one that never settles.
constexpr int kMaxFitRounds = 32;

// A change on one axis is enough: (10, 10) and (10, 10.005) count as equal, (10, 10) and (10,
// 10.5) do not.
bool Differs(vector2d<float> a, vector2d<float> b) {
    return std::abs(a.x - b.x) >= kLayoutTolerance || std::abs(a.y - b.y) >= kLayoutTolerance;
}

// kNoLimit switches off the bound it is given for. The bounds must not cross: with minimum 50 and
// maximum 40, a request of 45 gives 50 but one of 60 gives 40.
float Limited(float requested, float minimum, float maximum) {
    if (minimum != ControlElement::kNoLimit && requested < minimum) return minimum;
    if (maximum != ControlElement::kNoLimit && requested > maximum) return maximum;
    return requested;
}

UIRect SafeArea() {
    UIRect area;
    IwGxGetSafeArea(area.pos.x, area.pos.y, area.size.x, area.size.y);
    return area;
}

// Swapping the arguments measures a shortfall instead, as MoveInsideSafeCorner does. The epsilon
// keeps rounding errors from causing a move.
float Excess(float value, float limit) { return value > limit + epsilon ? value - limit : 0; }

}  // namespace

// Must cover the same properties as IsChanged; one that is missing from either does not count as a
// change when CommitInvalidate decides whether to lay out.
void ControlElement::ControlElementState::SaveProperties(const ControlElement& control) {
    position = control.position_;
    size = control.GetSize();
    visibility = control.visibility_;
    childCount = control.GetCountChildren();
    parent = control.parent_;
    horizontalAlignment = control.horizontalAlignment_;
    verticalAlignment = control.verticalAlignment_;
    maxSize = control.maxSize_;
    minSize = control.minSize_;
}

bool ControlElement::ControlElementState::IsChanged(const ControlElement& control) const {
    return Differs(position, control.position_) || Differs(size, control.GetSize()) ||
           visibility != control.visibility_ || childCount != control.GetCountChildren() || parent != control.parent_ ||
           horizontalAlignment != control.horizontalAlignment_ || verticalAlignment != control.verticalAlignment_ ||
           Differs(maxSize, control.maxSize_) || Differs(minSize, control.minSize_);
}

ControlElement::ControlElement() { SetLayout(MakeRef<Layout>()); }

ControlElement::~ControlElement() {
    for (const auto& effect : effects_) effect->FreeResources();
}

void ControlElement::AddChild(const AutoRef<ControlElement>& child, bool invalidate) {
    if (!child || child.Get() == this) return;
    // The argument may be an entry of the list that the child is about to leave.
    const AutoRef<ControlElement> added = child;
    Invalidating(invalidate, [&] {
        AddHandle(added.Get());
        if (std::ranges::find(children_, added) != children_.end()) return;
        // Listed before SetParent is called, because SetParent calls AddChild again; that inner
        // call finds the child here and ends the recursion.
        children_.push_back(added);
        added->SetParent(this, invalidate);
    });
}

void ControlElement::AddChild(ControlElement* child, bool invalidate) { AddChild(Retain(child), invalidate); }

void ControlElement::RemoveChild(const AutoRef<ControlElement>& child, bool invalidate) {
    if (!child) return;
    const AutoRef<ControlElement> removed = child;
    if (invalidate) BeginInvalidate();
    RemoveHandle(removed.Get());
    // Erased before the parent is cleared, since SetParent calls back into RemoveChild. The second
    // call then erases nothing and stops there.
    const bool wasChild = std::erase(children_, removed) > 0;
    if (wasChild) removed->SetParent(nullptr, true);
    // Forced, because the child calls back here and so overwrites the snapshot.
    if (invalidate) CommitInvalidate(wasChild);
}

void ControlElement::RemoveChild(ControlElement* child, bool invalidate) { RemoveChild(Retain(child), invalidate); }

void ControlElement::SetParent(WeakRef<ControlElement> parent, bool invalidate) {
    // Leaving the old parent may drop the last other reference to this control, which must survive
    // until the method ends.
    const AutoRef<ControlElement> self = Retain(this);
    if (invalidate) BeginInvalidate();
    SetSuper(parent);
    if (parent == parent_) return;

    const AutoRef<ControlElement> previous = std::exchange(parent_, parent).Lock();
    // Leaving the previous parent clears parent_ again, so the new one is taken from the argument.
    if (previous) previous->RemoveChild(self, invalidate);
    // Needed even when the new parent started the move. When a child goes from A to B, A's
    // RemoveChild sets its parent to null, which takes it out of B's list as well; this call puts
    // it back.
    if (const auto next = parent.Lock()) next->AddChild(self, invalidate);
    if (invalidate) CommitInvalidate();
}

void ControlElement::RemoveAllChild() {
    while (!children_.empty()) {
        const AutoRef<ControlElement> child = children_.back();
        child->SetParent(nullptr, false);
        // SetParent normally has removed the child already. This call makes the list shrink even
        // if the child's parent_ did not point here, as the loop would otherwise never end.
        RemoveChild(child, false);
    }
}

void ControlElement::RemoveFromSuperView(bool invalidate) {
    const AutoRef<ControlElement> self = Retain(this);
    RemoveFromSuperToucher();
    SetParent(nullptr, invalidate);
}

// An index outside the list throws std::out_of_range; a negative one does too, as it turns into a
// huge unsigned number.
AutoRef<ControlElement> ControlElement::GetChildByIndex(int index) const {
    return children_.at(static_cast<std::size_t>(index));
}

void ControlElement::SetSize(const vector2d<float>& size, bool invalidate) {
    sizeMode_ = SizeModeFixed;
    SetSizeImp(size, invalidate);
}

// The mode is set before the size, because a commit reads it to work out the width again from the
// height.
void ControlElement::SetSizeByHeight(float height, bool invalidate) {
    sizeMode_ = SizeModeByHeight;
    SetSizeImp(GetSizeByHeightImp(height), invalidate);
}

void ControlElement::SetSizeByWidth(float width, bool invalidate) {
    sizeMode_ = SizeModeByWidth;
    SetSizeImp(GetSizeByWidthImp(width), invalidate);
}

vector2d<float> ControlElement::GetSizeByHeightImp(float height) const {
    return SizeForHeight(background_.Get(), height);
}

vector2d<float> ControlElement::GetSizeByWidthImp(float width) const { return SizeForWidth(background_.Get(), width); }

// All the size setters end here, so the limits hold in every size mode. They clamp each side on
// its own and can therefore change a picture's proportions.
void ControlElement::SetSizeImp(const vector2d<float>& size, bool invalidate) {
    if (size == size_) return;
    Invalidating(invalidate, [&] {
        size_ = {Limited(size.x, minSize_.x, maxSize_.x), Limited(size.y, minSize_.y, maxSize_.y)};
        UpdateSizeAccordingToSafeArea();
    });
    // Posted last, so that observers see the size after the limits and the safe area have been
    // applied.
    Post(ControlElementEventChanged);
}

// Only records the limit; SetSizeImp is where a size is clamped to it.
void ControlElement::SetMaxSize(const vector2d<float>& size) {
    if (size != maxSize_) Invalidating(true, [&] { maxSize_ = size; });
}

void ControlElement::SetSizeToContent(bool fit) {
    if (sizeToContent_) BeginInvalidate();
    sizeToContent_ = fit;
    if (fit) CommitInvalidate();
}

// Measures the box round the children that are not collapsed, including their margins and this
// control's padding. It is not a mere query: it also moves the children so that the box starts at
// the origin. With padding 5 and children spanning 10 to 30 and 40 to 100, the box runs from 5 to
// 105, the width is 100 and the children move left by 5.
vector2d<float> ControlElement::GetRealSize() {
    constexpr float kFar = std::numeric_limits<float>::max();
    vector2d<float> low{kFar, kFar};
    vector2d<float> high{-kFar, -kFar};
    bool isEmpty = true;
    for (const auto& child : children_) {
        if (child->visibility_ == VisibleStateCollapsed) continue;
        const UIRect bounds = child->GetBounds();
        const UIThickness& margin = child->margin_;
        low.x = std::min(low.x, bounds.pos.x - margin.Left() - padding_.Left());
        low.y = std::min(low.y, bounds.pos.y - margin.Top() - padding_.Top());
        high.x = std::max(high.x, bounds.Right() + margin.Right() + padding_.Right());
        high.y = std::max(high.y, bounds.Bottom() + margin.Bottom() + padding_.Bottom());
        isEmpty = false;
    }
    // Without this, the extreme starting values would be subtracted from each other and give an
    // infinite negative size.
    if (isEmpty) return {0, 0};

    for (const auto& child : children_) {
        if (child->visibility_ != VisibleStateCollapsed) child->AddOffset(-low);
    }
    return high - low;
}

// Runs no layout. The safe area may correct the position at once, so it can differ afterwards from
// the one passed in.
void ControlElement::SetPos(const vector2d<float>& position) {
    position_ = position;
    UpdateSizeAccordingToSafeArea();
}

// Positions are relative to the parent, so they are summed up to the root: 5 in a parent at 20 in
// a root at 10 gives 35.
vector2d<float> ControlElement::GetPosAbsoluteImplement() const {
    return parent_.IsAlive() ? parent_->GetPosAbsoluteImplement() + position_ : position_;
}

vector2d<float> ControlElement::GetPosAbsoluteSafeArea() const {
    return IsSafeAreaParentImplement() ? GetPosAbsolute() - SafeArea().pos : GetPosAbsolute();
}

void ControlElement::SetSafeArea(bool keepInside) {
    keepsInSafeArea_ = keepInside;
    UpdateSizeAccordingToSafeArea();
}

// The setting is inherited: one ancestor that keeps inside the safe area is enough.
bool ControlElement::IsSafeAreaParentImplement() const {
    return keepsInSafeArea_ || (parent_.IsAlive() && parent_->IsSafeAreaParentImplement());
}

// Works in three steps: move the near corner in, cut the size to the area, then pull the far
// corner back. In an area from 0 to 320, a control at 300 with width 50 overflows by 30 and moves
// to 270; one at -10 with width 400 moves to 0 and is cut to 320.
void ControlElement::UpdateSizeAccordingToSafeArea() {
    // Every correction comes back here, and a minimum size larger than the area would never let them end.
    if (!keepsInSafeArea_ || fittingSafeArea_) return;
    const auto guard = ScopedValue(fittingSafeArea_, true);

    const UIRect area = SafeArea();
    MoveInsideSafeCorner(area);
    if (Excess(size_.x, area.size.x) > 0 || Excess(size_.y, area.size.y) > 0) {
        // Going through SetSize also makes the size mode fixed, so a later commit does not restore
        // the picture's proportions and undo the cut.
        SetSize({std::min(area.size.x, size_.x), std::min(area.size.y, size_.y)});
        MoveInsideSafeCorner(area);  // the parent's layout has just placed the control anew
    }
    const vector2d<float> farCorner = GetPosAbsolute() + size_;
    const vector2d<float> overflow{Excess(farCorner.x, area.Right()), Excess(farCorner.y, area.Bottom())};
    if (overflow.x > 0 || overflow.y > 0) AddOffset(-overflow);
}

void ControlElement::MoveInsideSafeCorner(const UIRect& safeArea) {
    const vector2d<float> corner = GetPosAbsolute();
    const vector2d<float> shortfall{Excess(safeArea.pos.x, corner.x), Excess(safeArea.pos.y, corner.y)};
    if (shortfall.x > 0 || shortfall.y > 0) AddOffset(shortfall);
}

UIRect ControlElement::GetBounds() const {
    UIRect bounds(position_, GetSize());
    bounds.pivot = pivot_;
    bounds.angle = angle_;
    bounds.clipToFrame = clips_;
    return bounds;
}

// Without another control the bounds stay relative to the parent. Otherwise only the position is
// converted; size, pivot and angle are kept as they are.
UIRect ControlElement::GetBoundsInControlElement(ControlElement* other) {
    UIRect bounds = GetBounds();
    if (other) bounds.pos = PointIn(*other, {0, 0});
    return bounds;
}

UIRect ControlElement::GetBoundsInControlElement(const WeakRef<ControlElement>& other) {
    return GetBoundsInControlElement(other.Lock().Get());
}

void ControlElement::Margin(UIThickness margin, bool inPixels) {
    Invalidating(true, [&] {
        margin_ = inPixels ? margin
                           : UIThickness(DesignToPixels(margin.Left()), DesignToPixels(margin.Top()),
                                         DesignToPixels(margin.Right()), DesignToPixels(margin.Bottom()));
    });
}

// These numbers are design units and are converted to pixels before they are stored.
void ControlElement::Margin(float left, float top, float right, float bottom) {
    Margin(UIThickness(left, top, right, bottom), false);
}

// It is the parent that places the control by its alignment, so without a parent the value is just
// stored.
void ControlElement::HorizontalAlignment(HAlignment alignment) {
    Invalidating(parent_.IsAlive(), [&] { horizontalAlignment_ = alignment; });
}

void ControlElement::VerticalAlignment(VAlignment alignment) {
    Invalidating(parent_.IsAlive(), [&] { verticalAlignment_ = alignment; });
}

void ControlElement::Align(HAlignment horizontal, VAlignment vertical) {
    HorizontalAlignment(horizontal);
    VerticalAlignment(vertical);
}

// The old layout is detached before the new one is attached, so setting the same layout again
// still leaves this control as its owner. Null is accepted and leaves the control without a
// layout.
void ControlElement::SetLayout(const AutoRef<Layout>& layout) {
    if (layout_) layout_->SetOwner(nullptr);
    layout_ = layout;
    if (layout_) layout_->SetOwner(this);
}

void ControlElement::SetLayout(Layout* layout) { SetLayout(Retain(layout)); }

void ControlElement::SetSpacing(float designUnits) {
    if (layout_) layout_->SetSpace(designUnits, true);
}

// Events and the animation reset happen only on a real change, and each state other than shown
// posts the hidden event. Focus is given up even when the state was already set.
void ControlElement::SetVisible(VisibleState state) {
    if (state != visibility_) {
        Invalidating(true, [&] { visibility_ = state; });
        ResetAnimation();
        Post(state == VisibleStateShown ? ControlElementEventShown : ControlElementEventHidden);
    }
    if (!IsVisible()) SetFocus(false);
}

// Covers the whole subtree, so that a press animation returns to scale 1 and a shrinking
// appearance starts again.
void ControlElement::ResetAnimation() {
    if (animation_) animation_->Reset();
    for (const auto& child : children_) child->ResetAnimation();
}

// Children are disposed but stay in the list. From then on CommitInvalidate does nothing for this
// control, which is why ScreenBuilder::Discard disposes first and removes afterwards: the removal
// no longer lays out the discarded control.
void ControlElement::Dispose() {
    background_.Reset();
    for (const auto& child : children_) {
        if (child != parent_) child->Dispose();
    }
    disposed_ = true;
}

void ControlElement::SetBackground(const char* atlas, const char* id, TextureScalingType scaling) {
    // The new proxy is made before the old one goes, so that an atlas they share is not loaded again.
    SetBackground(atlas ? MakeRef<UITextureProxy>(atlas, id, scaling) : nullptr);
}

void ControlElement::SetBackground(const char* atlas, const char* id, const vector2d<float>& caps,
                                   TextureScalingType scaling) {
    SetBackground(atlas ? MakeRef<UITextureProxy>(atlas, id, scaling) : nullptr, caps);
}

void ControlElement::SetBackground(AutoRef<UITextureProxy> picture, bool invalidate) {
    Invalidating(invalidate, [&] { background_ = std::move(picture); });
}

// Turns caps in pixels into fractions of the picture: a cap of 10 on a width of 100 puts the inner
// borders at 0.1 and 0.9. A picture without area is skipped, as it would mean dividing by zero.
void ControlElement::SetBackground(AutoRef<UITextureProxy> picture, const vector2d<float>& caps) {
    if (picture && picture->HasArea()) {
        const vector2d<float> border{caps.x / picture->GetWidth(), caps.y / picture->GetHeight()};
        picture->Uv0(border);
        picture->Uv1({1 - border.x, 1 - border.y});
    }
    SetBackground(std::move(picture));
}

// Created on first request, so a control that nobody has asked for its event center posts nothing.
AutoRef<ControlElement::EventCenter> ControlElement::NotificationCenterControlElement() {
    if (!events_) events_ = MakeRef<EventCenter>();
    return events_;
}

void ControlElement::Post(ControlElementEvent event, Model::EventArg* argument) {
    if (!events_) return;
    const AutoRef<ControlElement> self = Retain(this);  // an observer may take the control out of the tree
    events_->Notify(event, this, argument);
}

// There is one snapshot per control, so a nested begin replaces the outer one. Code that can be
// re-entered must force its commit.
void ControlElement::BeginInvalidate() { snapshot_.SaveProperties(*this); }

bool ControlElement::IsChangedProperties() const { return snapshot_.IsChanged(*this); }

// Brings the control up to date from the inside out: its own proportions, its children's places,
// its fit to them, then the parent. An unchanged control returns early, and so ends the chain
// unless forced.
void ControlElement::CommitInvalidate(bool force) {
    if (disposed_ || !(force || IsChangedProperties())) return;
    InvalidateControlElementDecorator(parent_);
    if (layout_) layout_->InvalidateLayout();
    if (sizeToContent_) FitToContent();
    // Forced, because the parent's own snapshot does not show that a child has changed.
    if (const auto parent = parent_.Lock()) parent->CommitInvalidate(true);
}

// SetSizeImp commits and so comes back here, nesting one round deeper until the measured size
// equals the present one or the limit is reached.
void ControlElement::FitToContent() {
    // A control sized by one side would alternate between its content and its picture's proportions for ever.
    if (fitDepth_ >= (sizeMode_ == SizeModeFixed ? kMaxFitRounds : 1)) return;
    const auto guard = ScopedValue(fitDepth_, fitDepth_ + 1);
    SetSizeImp(GetRealSize(), true);
    // Needed even when the size stays the same: GetRealSize has moved the children, and SetSizeImp
    // then returns without a layout.
    if (layout_) layout_->InvalidateLayout();
}

// Keeps the side that was set and recomputes the other: at width 50, a picture of 200 by 100 gives
// height 25. It passes false because it runs inside a commit and must not start another.
void ControlElement::InvalidateControlElementDecorator(WeakRef<ControlElement> /*parent*/) {
    if (sizeMode_ == SizeModeByWidth) SetSizeImp(GetSizeByWidthImp(size_.x), false);
    if (sizeMode_ == SizeModeByHeight) SetSizeImp(GetSizeByHeightImp(size_.y), false);
}

}  // namespace UserInterface
