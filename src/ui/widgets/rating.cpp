/*
 * Lays out three stars across the control's width and picks the full or the empty picture for each
 * by its threshold. ToRating sets a target, and UpdateElement raises the rating towards it step by
 * step; each step is made inside Invalidating so that the stars can follow.
 */
#include "ui/widgets/rating.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace UserInterface {
namespace {

constexpr float kStarGap = 4;
constexpr float kStarInset = 8;  // by how much a star is narrower than its third of the control

bool Differs(float a, float b) { return std::abs(a - b) > epsilon; }

}  // namespace

Rating::Rating() {
    for (auto& star : stars_) {
        star = MakeRef<ControlElement>();
        AddChild(star);
    }
}

void Rating::SetTextureRatingEmpty(const char* atlas, const char* id) {
    Invalidating(true, [&] { emptyStar_ = MakeRef<UITextureProxy>(atlas, id); });
}

void Rating::SetTextureRatingFill(const char* atlas, const char* id) {
    Invalidating(true, [&] { filledStar_ = MakeRef<UITextureProxy>(atlas, id); });
}

void Rating::Change(float& property, float value) {
    if (Differs(property, value)) Invalidating(true, [&] { property = value; });
}

void Rating::ToRating(float target) {
    Invalidating(true, [&] {
        // The step depends on the target alone, not on the distance left. A target at or below the
        // present rating starts no count.
        state_.target = target;
        step_ = CountUpClock::StepFor(target);
    });
}

void Rating::UpdateElement(int ms) {
    ControlElement::UpdateElement(ms);
    // The clock is not ticked while there is nothing to count.
    if (state_.rating >= state_.target || !clock_.Tick(ms)) return;

    // The sum of the steps can end a rounding error short of the target, which counts as arriving.
    const float next = state_.rating + step_;
    const bool arrives = next >= state_.target - epsilon;
    Invalidating(true, [&] { state_.rating = arrives ? state_.target : next; });
    if (arrives) Post(ControlElementEventChanged);
}

void Rating::Dispose() {
    ControlElement::Dispose();
    emptyStar_.Reset();
    filledStar_.Reset();
}

void Rating::BeginInvalidate() {
    ControlElement::BeginInvalidate();
    savedState_ = state_;
}

bool Rating::IsChangedProperties() const {
    return ControlElement::IsChangedProperties() || Differs(state_.rating, savedState_.rating) ||
           Differs(state_.target, savedState_.target) ||
           !std::ranges::equal(state_.thresholds, savedState_.thresholds, std::not_fn(Differs));
}

void Rating::InvalidateControlElementDecorator(WeakRef<ControlElement> parent) {
    ControlElement::InvalidateControlElementDecorator(std::move(parent));
    // Without both pictures, or a filled one with an area to take the proportions from, the stars
    // stay as they are.
    if (!emptyStar_ || !filledStar_ || !filledStar_->HasArea()) return;

    const float width = GetSize().x;
    const vector2d<float> starSize = SizeForWidth(filledStar_.Get(), width / kStarCount - kStarInset);
    SetSizeImp({width, starSize.y}, false);

    // Centres the row. At a width of 300 a star is 100 - 8 = 92 wide, so the row takes 276 + 8 and
    // starts at 8; the stars stand at 8, 104 and 200, and the last ends at 292.
    float x = (width - kStarCount * starSize.x - (kStarCount - 1) * kStarGap) / 2;
    for (std::size_t i = 0; i < kStarCount; ++i) {
        stars_[i]->SetSize(starSize);
        stars_[i]->SetPos({x, 0});
        // Epsilon lets a rating that is a rounding error short of its threshold still fill the
        // star.
        stars_[i]->SetBackground(state_.rating + epsilon >= state_.thresholds[i] ? filledStar_ : emptyStar_);
        x += starSize.x + kStarGap;
    }
}

}  // namespace UserInterface
