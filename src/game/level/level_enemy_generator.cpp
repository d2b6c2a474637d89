/*
 * Steps a level through its waves as a small state machine: Init clamps the starting wave and
 * posts a checkpoint, Generate runs the current wave, and Death reports the win. The waves are
 * read from a JSON array before the first update. currentIndex_ is the wave being played and
 * nextIndex_ the one shown and saved; finishing a wave moves both. A wave is finished only when
 * its own IsDealloc holds and no wave begun so far has live objects.
 */
#include "game/level/level_enemy_generator.h"

#include <algorithm>

#include "core/json.h"
#include "core/log.h"
#include "game/level/level_specific_data.h"
#include "game/level/single_group_attack.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/config_manager.h"
#include "platform/image_manager.h"
#include "render/sprite/image_format.h"

namespace Level {

namespace {

int EndOfWaveGold() {
    const auto* balance = ObjectGenerator::LevelSpecificData::Instance();
    return balance ? balance->endOfWaveGold : 0;
}

// Without balance data the level counts as being played, so waves still run.
bool IsGameMode() {
    const auto* balance = ObjectGenerator::LevelSpecificData::Instance();
    return !balance || balance->isGameMode;
}

bool AreUnitsPaused() {
    const auto* config = ConfigManager::Instance();
    return config && config->unitModePaused;
}

}  // namespace

LevelEnemyGenerator::LevelEnemyGenerator() = default;
LevelEnemyGenerator::~LevelEnemyGenerator() = default;

void LevelEnemyGenerator::DeserializeFromAttribute(const json_value* root) {
    ParseList(root ? root->find("List", JSON_ARRAY) : nullptr);
}

void LevelEnemyGenerator::ParseList(const json_value* list) {
    if (!list) return;
    for (const json_value& entry : *list) {
        auto wave = MakeRef<SingleGroupAttack>();
        wave->DeserializeFromAttribute(&entry);
        if (!waves_.push_back(std::move(wave))) {
            Log("attack data: more than %d waves; the rest are left out", kMaxWaves);
            return;
        }
    }
}

void LevelEnemyGenerator::NextIndex(int index) { nextIndex_ = std::max(index, 0); }

// A nextIndex_ ahead of the current wave wins; otherwise the following wave is taken. With
// currentIndex_ 2, a nextIndex_ of 2 gives 3 and a nextIndex_ of 5 gives 5.
int LevelEnemyGenerator::NextCurrentIndex() const {
    return nextIndex_ > currentIndex_ ? nextIndex_ : currentIndex_ + 1;
}

WaveInfo LevelEnemyGenerator::GetWaveInfo() const {
    // nextIndex_ counts from 0 and the display from 1. After the last of 10 waves nextIndex_ is
    // 10, and the minimum keeps the display at 10 of 10.
    return {.wave = std::min(nextIndex_ + 1, NumberOfWaves()), .total = NumberOfWaves()};
}

int LevelEnemyGenerator::NumberOfLiveObject() {
    // Moves past the finished waves at the front for good, so later calls need not ask them again.
    // It stops at the first wave that is still busy, even if later ones are done.
    while (firstUnfinished_ < NumberOfWaves() && waves_[firstUnfinished_]->IsDealloc() &&
           waves_[firstUnfinished_]->NumberOfLiveObject() == 0) {
        ++firstUnfinished_;
    }
    // The end is exclusive: with currentIndex_ and nextIndex_ both 2 it is 3, so the current wave
    // is counted too.
    const int end = std::min(NextCurrentIndex(), NumberOfWaves());
    int live = 0;
    for (int i = firstUnfinished_; i < end; ++i) live += waves_[i]->NumberOfLiveObject();
    return live;
}

bool LevelEnemyGenerator::IsDealloc() { return !HasWaveLeft() && NumberOfLiveObject() == 0; }

void LevelEnemyGenerator::Init(int) {
    currentIndex_ = std::max(currentIndex_, 0);
    // Has to come before the loop below, which indexes the waves up to currentIndex_. A start
    // index past the end, or a level without waves, goes straight to Death.
    if (!HasWaveLeft()) {
        state_ = &LevelEnemyGenerator::Death;
        return;
    }
    NextIndex(currentIndex_);
    // A game resumed at a later wave never shows the help of the waves before it.
    for (int i = 0; i < currentIndex_; ++i) waves_[i]->ReleaseMessages();
    Model::GoldEvent checkpoint(EndOfWaveGold(), currentIndex_, true, SaveStateWaveCheckpoint);
    PostGameEvent(GameEventSaveState, this, &checkpoint);
    state_ = &LevelEnemyGenerator::Generate;
}

void LevelEnemyGenerator::Generate(int ms) {
    if (AreUnitsPaused()) return;
    if (!HasWaveLeft()) {
        if (NumberOfLiveObject() == 0) state_ = &LevelEnemyGenerator::Death;
        return;
    }
    if (!IsGameMode()) return;

    SingleGroupAttack* wave = waves_[currentIndex_].Get();
    if (wave->IsDealloc() && NumberOfLiveObject() == 0) {
        FinishWave();
        if (!HasWaveLeft()) {
            state_ = &LevelEnemyGenerator::Death;
            return;
        }
        wave = waves_[currentIndex_].Get();
    }
    // Holds a reference, as the messages reach observers that may do anything.
    const AutoRef<SingleGroupAttack> current = Retain(wave);
    current->update(ms);
    if (current->HasMessages()) {
        current->AdvanceMessageClock(ms);
        current->ShowMessages(ms);
    }
}

// Pays for the wave, moves on, and posts the checkpoint of the wave that follows.
void LevelEnemyGenerator::FinishWave() {
    const int gold = EndOfWaveGold();
    WaveWorld::Current().PayEndOfWave(gold);
    // Read before NextIndex changes nextIndex_, since the result depends on both indices. The
    // checkpoint below then carries the new wave and whether it exists.
    currentIndex_ = NextCurrentIndex();
    NextIndex(currentIndex_);
    Model::GoldEvent checkpoint(gold, nextIndex_, HasWaveLeft(), SaveStateWaveCheckpoint);
    PostGameEvent(GameEventGoldIncrease, this, &checkpoint);
    PostGameEvent(GameEventSaveState, this, &checkpoint);
}

void LevelEnemyGenerator::Death(int) {
    if (!HasWaveLeft() && NumberOfLiveObject() == 0) PostGameEvent(GameEventGameOverWin, this);
}

void LevelEnemyGenerator::LoadFirstGroupAttack() {
    // The index may still be negative here, as Init clamps it only on the first update.
    if (!HasWaveLeft() || currentIndex_ < 0) return;
    const SafeSwitchToImageModeImp<ImageFormat> loadAtOnce;
    const AutoRef<SingleGroupAttack> wave = waves_[currentIndex_];
    wave->update(0);
    if (wave->HasMessages()) wave->ShowMessages(0);
}

}  // namespace Level
