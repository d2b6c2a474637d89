// One level of a season: its place in the chain, its star thresholds and the player's results.
#pragma once

#include <string>
#include <utility>

#include "core/ref.h"

class TiXmlElement;

namespace Statistics {

class LevelInfo : public virtual IUnknownObject {
public:
    const std::string& Id() const { return id_; }
    void Id(std::string id) { id_ = std::move(id); }
    const std::string& NextLevelId() const { return nextLevelId_; }
    void NextLevelId(std::string id) { nextLevelId_ = std::move(id); }
    bool IsOpen() const { return isOpen_; }
    void IsOpen(bool open) { isOpen_ = open; }

    // The percentage of the gate's life that must remain for one, two and three stars.
    int LifeScore1() const { return lifeScore1_; }
    void LifeScore1(int percent) { lifeScore1_ = percent; }
    int LifeScore2() const { return lifeScore2_; }
    void LifeScore2(int percent) { lifeScore2_ = percent; }
    int LifeScore3() const { return lifeScore3_; }
    void LifeScore3(int percent) { lifeScore3_ = percent; }

    // The score of the latest win since the game was started.
    int ScoreCurrent() const { return scoreCurrent_; }
    void ScoreCurrent(int score) { scoreCurrent_ = score; }
    // The best score ever; 0 for a level never won.
    int ScoreTotal() const { return scoreTotal_; }
    void ScoreTotal(int score) { scoreTotal_ = score; }
    // The largest fraction of the gate's life left by any win.
    float LifeTotal() const { return lifeTotal_; }
    void LifeTotal(float fraction) { lifeTotal_ = fraction; }

    bool IsLast() const { return nextLevelId_.empty(); }
    // A demonstration level counts toward neither stars nor completion.
    bool IsDemo() const { return id_ == "LevelDemo"; }
    int GetEarnedStarsNumber() const;
    int GetTotalStarsNumber() const { return 3; }

    void SaveState(TiXmlElement* element) const;
    void RestoreState(const TiXmlElement*) {}

private:
    bool isOpen_ = false;
    int lifeScore1_ = 0;
    int lifeScore2_ = 0;
    int lifeScore3_ = 0;
    int scoreCurrent_ = 0;
    int scoreTotal_ = 0;
    std::string id_;
    std::string nextLevelId_;
    float lifeTotal_ = 0;
};

}  // namespace Statistics
