// The reports that the game keeps sending to the game service until they have arrived.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/ref.h"

namespace Statistics {

class GameCenter;

class BaseGameCenterAction : public virtual IUnknownObject {
public:
    // The numbers are stored in the report file.
    enum GameCenterActionStates : int {
        ReportStateRestored = 0,    // read from the file before it was done
        ReportStateCalculated = 1,  // waits to be sent
        ReportStateCommitting = 2,  // waits for the service's answer
        ReportStateDone = 3,
    };
    // On iOS the service's own value is fetched before anything is sent.
    enum class Download { None, Loading, Loaded };
    enum ActionKind : int { KindOther = 0, KindScore = 1 };

    explicit BaseGameCenterAction(std::string key) : key(std::move(key)) {}

    void CalculateGameCenterValue();
    // True when a report went out; its answer leads to CommitEnd.
    bool CommitBegin();
    void CommitEnd(bool keepPending);

    virtual void ResetAction() {}
    // Takes in the value that the service already has.
    virtual void MergeValue(int value, long long date);
    virtual ActionKind Kind() const { return KindOther; }
    int Value() const { return value_; }
    virtual void Value(int value) { value_ = value; }

    const std::string key;
    int prevValue = 0;  // the last value known to be on the service
    bool isShownNotification = false;
    GameCenterActionStates state = ReportStateDone;
    Download download = Download::None;
    std::int64_t cacheDate = 0;  // wall-clock milliseconds

protected:
    virtual bool isNeedToReport() const = 0;
    virtual void CalculateGameCenterValueImp() = 0;
    virtual void Commit() = 0;
    virtual void OnCommitEnd() { prevValue = value_; }

private:
    int value_ = 0;
};

class GameCenterScoreAction : public BaseGameCenterAction {
public:
    using BaseGameCenterAction::BaseGameCenterAction;

    unsigned Mode() const { return mode_; }
    void Mode(unsigned mode) { mode_ = mode; }

    void ResetAction() override { prevValue = 0; }
    ActionKind Kind() const override { return KindScore; }

protected:
    bool isNeedToReport() const override { return true; }
    void Commit() override;

private:
    unsigned mode_ = 0;
};

// The sum of all level scores.
class GameCenterScoreTotalAction : public GameCenterScoreAction {
public:
    using GameCenterScoreAction::GameCenterScoreAction;

    void MergeValue(int value, long long date) override;

protected:
    void CalculateGameCenterValueImp() override;
};

// Knows which reports the game makes.
struct GameCenterBuilder {
    void BuildGameCenterList(GameCenter* center) const;
};

}  // namespace Statistics
