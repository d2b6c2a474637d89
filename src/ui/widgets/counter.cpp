/*
 * Runs a label's number up to its target in even steps. Setting either end recomputes the step as
 * a fiftieth of the distance: from 0 to 200 it is 4.
 */
#include "ui/widgets/counter.h"

#include <algorithm>
#include <cmath>

namespace UserInterface {

void Counter::From(float start) {
    from_ = current_ = start;
    CalculateStep();
}

void Counter::To(float end) {
    to_ = end;
    CalculateStep();
}

void Counter::CalculateStep() { step_ = CountUpClock::StepFor(std::abs(to_ - from_)); }

void Counter::Determine() {
    current_ = to_;
    ShowCurrent();
}

void Counter::UpdateElement(int ms) {
    Label::UpdateElement(ms);
    // Counts upwards only; the clock does not run while there is nothing to count.
    if (current_ >= to_ || to_ <= from_ || !clock_.Tick(ms)) return;
    current_ = std::min(current_ + step_, to_);
    ShowCurrent();
}

void Counter::ShowCurrent() { SetText(std::to_string(RoundHalfAway(current_))); }

}  // namespace UserInterface
