// How a particle of the battlefield disappears behind scenery. Effects are drawn over the finished picture, so each
// particle is judged as a whole, by its centre, and changes slowly enough not to flicker along an edge.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ParticleEngine {

class OcclusionRule {
public:
    enum class Mode { Plain, DepthFade, ShowHide };

    // Ignores the scenery.
    constexpr OcclusionRule() = default;
    // Fades with depth, to nothing `offset` behind the scenery, and takes `delayMs` for a full fade.
    static consteval OcclusionRule DepthFade(int delayMs, std::int16_t offset) {
        if (delayMs <= 0 || offset <= 0) throw "a depth fade divides by its delay and its offset";
        return {Mode::DepthFade, delayMs, offset};
    }
    // Hides from `offset` behind the scenery on, and keeps each state for at least `delayMs`.
    static consteval OcclusionRule ShowHide(int delayMs, std::int16_t offset) {
        return {Mode::ShowHide, delayMs, offset};
    }

    constexpr Mode GetMode() const { return mode_; }
    constexpr int Delay() const { return delay_; }
    constexpr int Offset() const { return offset_; }

private:
    constexpr OcclusionRule(Mode mode, int delay, std::int16_t offset) : mode_(mode), delay_(delay), offset_(offset) {}

    Mode mode_ = Mode::Plain;
    int delay_ = 0;
    std::int16_t offset_ = 0;
};

struct OcclusionState {
    enum Phase : std::uint8_t { New, Shown, Hidden };

    Phase phase = New;
    std::int16_t value = 0;      // fading: the visibility, up to the rule's offset; else milliseconds in this phase
    std::int16_t remainder = 0;  // fading: what the last steps owe to the visibility
};

// `lead` is the particle's depth less the scenery's.
constexpr void StepDepthFade(OcclusionState& state, const OcclusionRule& rule, int lead, int ms) {
    const int target = std::clamp<int>(static_cast<std::int16_t>(lead + rule.Offset()), 0, rule.Offset());
    int value = target;
    if (state.phase == OcclusionState::New) {
        state.phase = OcclusionState::Shown;
    } else {
        const int total = ms * rule.Offset() + state.remainder;
        const int step = total / rule.Delay();
        const bool rising = target > state.value;
        const int moved = state.value + (rising ? step : -step);
        const bool passed = rising ? moved > target : moved < target;
        state.remainder = static_cast<std::int16_t>(passed ? 0 : total - step * rule.Delay());
        if (!passed) value = moved;
    }
    state.value = static_cast<std::int16_t>(value);
}

constexpr std::uint8_t FadedAlpha(const OcclusionState& state, const OcclusionRule& rule, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(state.value * alpha / rule.Offset());
}

// Answers whether the particle is drawn.
constexpr bool StepShowHide(OcclusionState& state, const OcclusionRule& rule, bool seen, int ms) {
    // A paused effect is still drawn, so the timer must outlast any pause.
    constexpr int kLongest = std::numeric_limits<std::int16_t>::max();
    state.value = static_cast<std::int16_t>(std::min(state.value + ms, kLongest));

    const OcclusionState::Phase wanted = seen ? OcclusionState::Shown : OcclusionState::Hidden;
    if (state.phase == OcclusionState::New) {
        state.phase = wanted;
    } else if (state.phase != wanted && state.value >= rule.Delay()) {
        state.phase = wanted;
        state.value = 0;
    }
    return state.phase == OcclusionState::Shown;
}

}  // namespace ParticleEngine
