/*
 * Answers questions about a chain of levels and moves the active level along it. Levels name their
 * successor by id, so a step along the chain is a search through levels_. The active level is a
 * second handle to an object in that list, so a change made through one shows through the other.
 * The level list must be filled before RestoreState, which can activate only a level it finds
 * there.
 */
#include "stats/season_info.h"

#include <tinyxml.h>

#include "platform/xml_building.h"

namespace Statistics {

namespace {
constexpr float kStarTolerance = 0.00001f;
constexpr char kActiveLevelElement[] = "ActiveLevel";
}  // namespace

AutoRef<LevelInfo> SeasonInfo::LevelById(const std::string& id) const {
    for (const auto& level : levels_) {
        if (level->Id() == id) return level;
    }
    return {};
}

void SeasonInfo::SetActiveLevelById(const std::string& id) {
    if (AutoRef<LevelInfo> level = LevelById(id)) {
        level->IsOpen(true);
        activeLevel_ = std::move(level);
    }
}

void SeasonInfo::ActivateNextLevel() {
    if (activeLevel_) SetActiveLevelById(activeLevel_->NextLevelId());
}

bool SeasonInfo::OpenNextLevel() {
    if (!activeLevel_) return false;
    const std::string& next = activeLevel_->NextLevelId();
    for (const auto& level : levels_) {
        if (level->IsDemo() || level->Id() != next) continue;
        // An open successor gives false, just like a missing one, and the manager's OpenNextLevel
        // then goes on to test whether the season is complete.
        if (level->IsOpen()) return false;
        level->IsOpen(true);
        return true;
    }
    return false;
}

std::string SeasonInfo::GetFirstLevelId() const {
    for (const auto& level : levels_) {
        if (!level->IsDemo()) return level->Id();
    }
    // A season made up of demo levels alone falls back to its first one.
    return levels_.empty() ? std::string() : levels_.front()->Id();
}

std::string SeasonInfo::GetNextLevelId() const {
    return activeLevel_ ? activeLevel_->NextLevelId() : GetFirstLevelId();
}

int SeasonInfo::GetActiveLevelsNumber() const {
    // A total set by the table wins over the chain. Otherwise a list of demo, A, B marked last,
    // and C gives 2: the demo is skipped and counting stops after B.
    if (totalLevels_ != kDeriveFromChain) return totalLevels_;
    int count = 0;
    for (const auto& level : levels_) {
        if (level->IsDemo()) continue;
        ++count;
        if (level->IsLast()) break;
    }
    return count;
}

int SeasonInfo::GetSeasonComplitedLevelNumber() const {
    int count = 0;
    for (const auto& level : levels_) {
        if (!level->IsDemo() && level->ScoreTotal() != 0) ++count;
    }
    return count;
}

int SeasonInfo::GetSeasonComplitedLevelNumberByThreeStar() const {
    int count = 0;
    for (const auto& level : levels_) {
        const float percent = level->LifeTotal() * 100.0f;
        // LifeTotal is a fraction and the threshold a whole percentage: 0.75 becomes 75 and meets
        // a threshold of 75. The tolerance still accepts a product that lands one rounding step
        // short.
        if (!level->IsDemo() && percent >= static_cast<float>(level->LifeScore3()) - kStarTolerance) ++count;
    }
    return count;
}

bool SeasonInfo::IsSeasonComplited() const {
    // Compared unsigned, so a table that asks for a negative count is never complete.
    return static_cast<unsigned>(GetSeasonComplitedLevelNumber()) >= static_cast<unsigned>(GetActiveLevelsNumber());
}

// A level counts while it is open or follows the level before it in the chain, but only once any level is open.
int SeasonInfo::SumStars(int (LevelInfo::*starsOf)() const) const {
    std::string previousNext;
    int openLevels = 0;
    int sum = 0;
    for (const auto& level : levels_) {
        if (level->IsDemo()) continue;
        // With A open and B and C closed behind it, A counts as open, B as A's successor and C as
        // B's. The list must therefore be in chain order.
        if (level->Id() == previousNext || level->IsOpen()) sum += ((*level).*starsOf)();
        previousNext = level->NextLevelId();
        if (level->IsOpen()) ++openLevels;
    }
    return openLevels == 0 ? 0 : sum;
}

int SeasonInfo::GetEarnedStarsNumber() const { return SumStars(&LevelInfo::GetEarnedStarsNumber); }

int SeasonInfo::GetTotalStarsNumber() const { return SumStars(&LevelInfo::GetTotalStarsNumber); }

void SeasonInfo::SaveState(TiXmlElement* element) const {
    element->SetAttribute("Id", id_);
    TiXmlElement& active = AppendXmlElement(*element, kActiveLevelElement);
    // With no active level the element stays without an Id, and RestoreState then changes nothing.
    if (activeLevel_) activeLevel_->SaveState(&active);
}

void SeasonInfo::RestoreState(const TiXmlElement* element) {
    const TiXmlElement* active = element ? element->FirstChildElement(kActiveLevelElement) : nullptr;
    const char* id = active ? active->Attribute("Id") : nullptr;
    if (!id) return;
    SetActiveLevelById(id);
    if (activeLevel_) activeLevel_->RestoreState(active);
}

}  // namespace Statistics
