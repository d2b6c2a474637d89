// What a control does every frame: its update, its drawing and its particle effects.
#include <algorithm>

#include "particles/base_particle_manager.h"
#include "ui/control_element.h"
#include "ui/drawing/graphics.h"

namespace UserInterface {

// Walks backwards and fills each gap with the last entry, which has already been checked, so
// nothing is skipped. With B ended in [A, B, C], C is kept, then moves into B's place, and A is
// checked last. Null entries are dropped too.
void DeletedUnvalidResources(EffectList& effects) {
    for (std::size_t i = effects.size(); i-- > 0;) {
        if (effects[i] && !effects[i]->isObjectDeallocated()) continue;
        if (effects[i]) effects[i]->FreeResources();
        effects[i] = effects.back();
        effects.pop_back();
    }
}

// Returning early freezes the whole subtree, animation and effects included, since children are
// updated only from here.
void ControlElement::Update(int ms) {
    if (!IsActive()) return;
    UpdateElement(ms);
    if (animation_) animation_->UpdateAnimation(ms);
    UpdateChildren(ms);
}

// The purge comes first, so the loop meets no null entry. An effect that ends during this update
// stays in the list until the next one.
void ControlElement::UpdateElement(int ms) {
    DeletedUnvalidResources(effects_);
    for (const auto& effect : effects_) effect->update(ms);
}

// An update may add and remove children. The flags let the walk start over without a copy of the list.
void ControlElement::UpdateChildren(int ms) {
    for (const auto& child : children_) child->updatedThisFrame_ = false;
    for (std::size_t i = 0; i < children_.size();) {
        // This reference keeps the child alive if its own update removes it from the list.
        const AutoRef<ControlElement> child = children_[i];
        if (!child->updatedThisFrame_) {
            child->Update(ms);
            child->updatedThisFrame_ = true;
        }
        // If the child has left its slot, the walk restarts and the flags skip those already done.
        // When B removes A from [A, B, C], slot 1 now holds C, so the walk goes back to 0, passes
        // over B and updates C.
        const bool stillInPlace = i < children_.size() && children_[i] == child;
        i = stillInPlace ? i + 1 : 0;
    }
}

// Layer and transparency are written into the caller's context, which is why RenderChildren hands
// each child its own copy. Opacities multiply: an inherited 0.5 and an own 0.5 give a transparency
// of 0.75. The children inherit both values, because GetGraphics copies this context afterwards.
void ControlElement::Render(UIGraphics& graphics) {
    if (!IsActive() || (animation_ && !animation_->Visible())) return;
    if (IsVisible()) {
        graphics.RecalculateLayer(layer_);
        graphics.Transparent(1 - (1 - graphics.Transparent()) * (1 - transparency_));
        RenderElement(graphics);
    }
    if (effects_.empty() && children_.empty()) return;

    const UIGraphics inner = GetGraphics(graphics);
    // Each effect starts from a fresh copy, otherwise the layer of one would add to that of the
    // next.
    for (const auto& effect : effects_) {
        UIGraphics effectGraphics = inner;
        effectGraphics.RecalculateLayer(effect->Layer());
        effectGraphics.DrawEffect(effect.Get());
    }
    if (inner.IsValidFrame()) RenderChildren(inner);
}

void ControlElement::RenderChildren(const UIGraphics& graphics) {
    // By index, since the observers of the visibility events may change the list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const AutoRef<ControlElement> child = children_[i];
        // The state is lent to a shown child only while it renders, and so travels down the
        // subtree level by level. Hidden and collapsed children keep their state and draw nothing.
        const bool effectsOnly = visibility_ == VisibleStateChildrenOnly && child->IsVisible();
        UIGraphics childGraphics = graphics;
        if (effectsOnly) child->SetVisible(VisibleStateChildrenOnly);
        child->Render(childGraphics);
        if (effectsOnly) child->SetVisible(VisibleStateShown);
    }
}

// Scales multiply down the tree, so a child of a control animated at 0.5 inside another at 0.5 is
// drawn at 0.25. The frame is kept in screen coordinates, hence the parent's offset is added
// before intersecting.
UIGraphics ControlElement::GetGraphics(const UIGraphics& parent) const {
    UIGraphics graphics = parent;
    UIRect rect = ScaledBounds(parent);
    if (animation_) {
        rect = rect.ScaleToCenter(animation_->Scale());
        graphics.Scale(parent.Scale() * animation_->Scale());
    }
    if (clips_) graphics.IntersectFrame(UIRect(rect.pos + parent.Offset(), rect.size));
    graphics.MoveTransform(animation_ ? rect.pos + animation_->Pos() : rect.pos);
    return graphics;
}

void ControlElement::RenderElement(UIGraphics& graphics) {
    DrawPicture(graphics, background_.Get(), ScaledBounds(graphics), colour_, AnimationScale());
}

float ControlElement::AnimationScale() const { return animation_ ? animation_->Scale() : 1; }

UIRect ControlElement::ScaledBounds(const UIGraphics& graphics) const {
    return GetBounds().ScaleToProportion(graphics.Scale());
}

void ControlElement::DrawPicture(UIGraphics& graphics, const UITextureProxy* picture, const UIRect& rect,
                                 UIColour colour, float scale) const {
    graphics.DrawImage(picture, rect, drawFrom_, drawTo_, colour, scale);
}

// The previous owner lets go first, so an effect is never in two lists. Adding it again to the
// same control moves it to the end. The by-value parameter keeps it alive in between.
void ControlElement::AddEffect(AutoRef<ParticleEngine::BaseParticleManager> effect) {
    if (!effect) return;
    if (ControlElement* previous = effect->ControlElement()) previous->RemoveEffect(effect);
    effects_.push_back(effect);
    effect->ControlElement(this);
}

// The owner is cleared before the erase because `effect` may refer to an entry of this very list.
void ControlElement::RemoveEffect(const AutoRef<ParticleEngine::BaseParticleManager>& effect) {
    const auto entry = std::ranges::find(effects_, effect);
    if (entry == effects_.end()) return;
    effect->ControlElement(nullptr);
    effects_.erase(entry);
}

// The list is emptied before the walk, and each owner is cleared so that AddEffect does not call
// back into this control. Without a parent the effects are just let go.
void ControlElement::MoveEffectsToParentView() {
    const AutoRef<ControlElement> parent = parent_.Lock();
    for (const auto& effect : std::exchange(effects_, {})) {
        effect->ControlElement(nullptr);
        if (!parent) continue;
        effect->RemainingCountOfEmmit(0);
        parent->AddEffect(effect);
    }
}

}  // namespace UserInterface
