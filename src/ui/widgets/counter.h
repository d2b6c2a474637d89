// A label that counts from one number up to another.
#pragma once

#include "ui/widgets/count_up.h"
#include "ui/widgets/label.h"

namespace UserInterface {

class Counter : public Label {
public:
    Counter() { ShowCurrent(); }

    void From(float start);
    float From() const { return from_; }
    void To(float end);
    float To() const { return to_; }
    float Current() const { return current_; }
    void CalculateStep();
    // Jumps to the end.
    void Determine();

protected:
    void UpdateElement(int ms) override;

private:
    void ShowCurrent();

    float from_ = 0;
    float to_ = 0;
    float current_ = 0;
    float step_ = 0;
    CountUpClock clock_;
};

}  // namespace UserInterface
