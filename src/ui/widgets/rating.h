// Three stars, each full once the rating has reached its threshold. Give it a width; the height follows the stars.
#pragma once

#include <array>

#include "ui/control_element.h"
#include "ui/widgets/count_up.h"

namespace UserInterface {

class Rating : public ControlElement {
public:
    Rating();

    // The pictures show from the next re-layout.
    void SetTextureRatingEmpty(const char* atlas, const char* id);
    void SetTextureRatingFill(const char* atlas, const char* id);

    void ValueRating1(float threshold) { Change(state_.thresholds[0], threshold); }
    void ValueRating2(float threshold) { Change(state_.thresholds[1], threshold); }
    void ValueRating3(float threshold) { Change(state_.thresholds[2], threshold); }
    float ValueRating1() const { return state_.thresholds[0]; }
    float ValueRating2() const { return state_.thresholds[1]; }
    float ValueRating3() const { return state_.thresholds[2]; }
    void CurrentRating(float rating) { Change(state_.rating, rating); }
    float CurrentRating() const { return state_.rating; }
    // Counts up to `target` and posts ControlElementEventChanged on arrival (as any change of size does).
    void ToRating(float target);

    void Dispose() override;
    void BeginInvalidate() override;
    bool IsChangedProperties() const override;

protected:
    void UpdateElement(int ms) override;
    void InvalidateControlElementDecorator(WeakRef<ControlElement> parent) override;

private:
    static constexpr std::size_t kStarCount = 3;

    struct RatingState {
        std::array<float, kStarCount> thresholds{};
        float rating = 0;
        float target = 0;
    };

    void Change(float& property, float value);

    AutoRef<UITextureProxy> emptyStar_;
    AutoRef<UITextureProxy> filledStar_;
    std::array<AutoRef<ControlElement>, kStarCount> stars_;
    RatingState state_;
    RatingState savedState_;
    float step_ = 0;
    CountUpClock clock_;
};

}  // namespace UserInterface
