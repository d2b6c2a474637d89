#include "stats/level_info.h"

#include <tinyxml.h>

namespace Statistics {

namespace {
// Keeps a fraction that was written with six decimals on the right side of its threshold.
constexpr float kStarTolerance = 0.00001f;
}  // namespace

int LevelInfo::GetEarnedStarsNumber() const {
    const float percent = kStarTolerance + lifeTotal_ * 100.0f;
    if (percent >= static_cast<float>(lifeScore3_)) return 3;
    if (percent >= static_cast<float>(lifeScore2_)) return 2;
    if (percent >= static_cast<float>(lifeScore1_)) return 1;
    return 0;
}

void LevelInfo::SaveState(TiXmlElement* element) const { element->SetAttribute("Id", id_); }

}  // namespace Statistics
