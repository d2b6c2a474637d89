/*
 * Drives elements frame by frame: Update runs the control's own update, settles the background and
 * then steps each mechanic. Movement passes through SetPos, which shifts the linked elements by
 * the same offset. A link has two ends, the owner holding the element and the element knowing its
 * owner weakly, and both must change together. The busy spinner is one such element, turned by a
 * rotation mechanic.
 */
#include "ui/widgets/game_element.h"

#include <algorithm>

namespace UserInterface {
namespace {

constexpr float kSpinnerSpeed = 3 * F_PI;  // one and a half turns a second

}  // namespace

void GameElementAnimationBase::Update(int ms, GameElement* element) {
    if (mechanicsEnabled) UpdateImpl(ms, element);
}

void GameElementAnimationBase::CopyMechanicsValues(const AutoRef<GameElementAnimationBase>& destination) const {
    destination->mechanicsEnabled = mechanicsEnabled;
}

void RotationGameElementAnimation::UpdateImpl(int ms, GameElement* element) {
    const auto time = static_cast<float>(ms);
    // The angle moves at the old speed before the speed changes. At 2 radians a second with an
    // acceleration of 4, a frame of 500 ms turns the element by 1 and leaves the speed at 4.
    element->SetRotationAngle(element->GetRotationAngle() + angularSpeed * time / 1000);
    angularSpeed += angularAcceleration * time / 1000;
    angularSpeed = std::max(std::min(angularSpeed, maxAngularSpeed), minAngularSpeed);
    if (rotationSound != Sound::SFX_None) KeepSoundPlaying();
    if (didRotate_) didRotate_(element->GetRotationAngle());
}

void RotationGameElementAnimation::KeepSoundPlaying() {
    // Starts the sound again only once the last one has ended; otherwise every frame would add
    // another.
    if (lastRotationSound_ && lastRotationSound_->IsPlaying()) return;
    lastRotationSound_ = Sound::SoundAtomHelper::PlaySingleSound(rotationSound);
}

void GameElement::RemoveAnimation(const AutoRef<GameElementAnimationBase>& mechanic) {
    const auto entry = std::ranges::find(mechanics_, mechanic);
    if (entry != mechanics_.end()) mechanics_.erase(entry);
}

void GameElement::UpdateGameElementAnimation(int ms) {
    // By index and held, since a mechanic may add others or remove itself.
    for (std::size_t i = 0; i < mechanics_.size(); ++i) {
        if (const auto mechanic = mechanics_[i]) mechanic->Update(ms, this);
    }
}

void GameElement::AddLinkElement(AutoRef<GameElement> element) {
    if (!element) return;
    // The parameter is held by value, which keeps the element alive while its former owner lets go
    // of it.
    if (const auto owner = element->linkOwner_.Lock()) owner->RemoveLinkElement(element);
    element->linkOwner_ = this;
    linkedElements_.push_back(std::move(element));
}

void GameElement::RemoveLinkElement(const AutoRef<GameElement>& element) {
    const auto entry = std::ranges::find(linkedElements_, element);
    if (entry == linkedElements_.end()) return;
    element->linkOwner_.Reset();
    linkedElements_.erase(entry);
}

UIRect GameElement::RangeBounds() const {
    // A position of (-1, -1) marks the range as unset, so no custom range can start exactly there.
    if (rangeBounds_.pos != vector2d<float>{kUnset, kUnset}) return rangeBounds_;
    UIRect own = GetBounds();
    own.pos = {0, 0};
    return own;
}

UIRect GameElement::RangeBoundsInGameElement(GameElement* other) {
    UIRect range = RangeBounds();
    range.pos = PointIn(*other, range.pos);
    return range;
}

void GameElement::SetPos(const vector2d<float>& position) {
    // Taken before the base call, after which GetPos would give the new position and the offset
    // would be lost.
    const vector2d<float> moved = position - GetPos();
    ControlElement::SetPos(position);
    for (const auto& linked : linkedElements_) linked->AddOffset(moved);
}

void GameElement::Update(int ms) {
    ControlElement::Update(ms);
    UpdateBackgroundTexture();
    UpdateGameElementAnimation(ms);
}

void GameElement::UpdateBackgroundTexture() {
    const AutoRef<UITextureProxy> shown = GetBackground();
    if (shown == leftBackground_ || shown == rightBackground_) return;
    const AutoRef<ControlElement> parent = GetParent().Lock();
    if (!leftBackground_ || !rightBackground_ || !parent) return;

    const UIRect bounds = GetBounds();
    const auto widthBetween = [&](float from, float to) {
        // The overlap with a strip of the parent, negative if they do not meet. In a parent 100
        // wide, an element from 40 to 70 has 10 on the left and 20 on the right, so it takes the
        // right picture; a tie goes left.
        return std::min(bounds.Right(), to) - std::max(bounds.pos.x, from);
    };
    const float width = parent->GetSize().x;
    const bool mostlyLeft = widthBetween(0, width * 0.5f) >= widthBetween(width * 0.5f, width);
    SetBackground(mostlyLeft ? leftBackground_ : rightBackground_, false);
}

ActivityView::ActivityView() : busyView_(MakeRef<GameElement>()) {
    auto rotation = MakeRef<RotationGameElementAnimation>();
    rotation->angularSpeed = kSpinnerSpeed;
    busyView_->AlignCenter();
    busyView_->AddAnimation(rotation);
    AddChild(busyView_);
}

void ActivityView::Update(int ms) {
    // Renewed in each update, before the spinner turns, because its size can be set at any time
    // after construction.
    busyView_->SetRotationPivot(busyView_->GetSize() * 0.5f);
    ControlElement::Update(ms);
}

}  // namespace UserInterface
