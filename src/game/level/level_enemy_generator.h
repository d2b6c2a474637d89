// Runs the waves of a level one after the other, pays for each, and posts the checkpoints and the win.
#pragma once

#include "core/ref.h"
#include "core/static_array.h"
#include "game/level/wave_info.h"

struct json_value;

namespace Level {

class SingleGroupAttack;

class LevelEnemyGenerator : public virtual IUnknownObject {
public:
    static constexpr int kMaxWaves = 512;

    LevelEnemyGenerator();
    ~LevelEnemyGenerator() override;

    // `root` is the object of "attackData.json".
    void DeserializeFromAttribute(const json_value* root);

    // Runs the current state.
    void update(int ms) { (this->*state_)(ms); }
    // Steps the current wave once without time passing, which loads its monsters.
    void LoadFirstGroupAttack();

    // The monsters alive and the help messages pending in the waves that have begun.
    int NumberOfLiveObject();
    bool IsDealloc();

    WaveInfo GetWaveInfo() const;
    int NumberOfWaves() const { return waves_.size(); }
    // The wave being played, counted from 0. Set it before the first update to start at a later wave.
    int CurrentIndex() const { return currentIndex_; }
    void CurrentIndex(int index) { currentIndex_ = index; }
    // The wave that the player is shown and that a checkpoint resumes.
    int NextIndex() const { return nextIndex_; }
    void NextIndex(int index);
    int NextCurrentIndex() const;

private:
    void ParseList(const json_value* list);

    void Init(int ms);
    void Generate(int ms);
    void Death(int ms);
    void FinishWave();
    bool HasWaveLeft() const { return currentIndex_ < NumberOfWaves(); }

    void (LevelEnemyGenerator::*state_)(int ms) = &LevelEnemyGenerator::Init;
    int currentIndex_ = 0;
    int nextIndex_ = 0;
    int firstUnfinished_ = 0;
    StaticArray<AutoRef<SingleGroupAttack>, kMaxWaves> waves_;
};

}  // namespace Level
