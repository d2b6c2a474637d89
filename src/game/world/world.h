// Everything alive on the battlefield, stepped once a frame, with the player's gold and the chosen building.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/ref.h"
#include "core/singleton.h"
#include "core/static_array.h"
#include "core/vector.h"
#include "game/field/tower_list.h"
#include "game/level/wave_info.h"

class CBody;
class DefenceManager;
class TiXmlElement;
class WorldDecorationEffectManager;
namespace Level {
class LevelEnemyGenerator;
}
namespace Model {
class BasePropertyProcessor;
class Operation;
}  // namespace Model
namespace ParticleEngine {
class BaseParticleManager;
}
namespace Sound {
class CIwSoundInstSafe;
}

class CWorld : public virtual IUnknownObject, public SingletonBase<CWorld>, public TowerList {
public:
    static constexpr int kMaxUnits = 3048;
    static constexpr int kMaxTowers = 512;
    static constexpr int kMaxFences = 4096;
    static constexpr int kMaxEffects = 2048;
    static constexpr int kMaxSounds = 128;
    static constexpr int kMaxOperations = 3048;

    CWorld();
    ~CWorld() override;

    void update(int ms);
    void Pause() { running_ = false; }
    void Resume() { running_ = true; }
    bool IsPaused() const { return !running_; }

    // An addition to a full array is dropped. A unit dropped so is marked deallocated, or its wave would never end.
    void AddPersonage(const AutoRef<CBody>& unit);
    void AddTower(const AutoRef<CBody>& tower);
    void AddFence(const AutoRef<CBody>& fence);
    void AddEffect(const AutoRef<ParticleEngine::BaseParticleManager>& effect);
    void AddSoundEffect(const AutoRef<Sound::CIwSoundInstSafe>& sound);
    void AddOperation(const AutoRef<Model::Operation>& operation);

    std::span<const AutoRef<CBody>> Units() const { return {units_.begin(), units_.end()}; }
    std::span<const AutoRef<CBody>> Towers() const override { return {towers_.begin(), towers_.end()}; }
    std::span<const AutoRef<CBody>> Fences() const { return {fences_.begin(), fences_.end()}; }
    std::span<const AutoRef<ParticleEngine::BaseParticleManager>> Effects() const {
        return {effects_.begin(), effects_.end()};
    }
    std::span<const AutoRef<Sound::CIwSoundInstSafe>> Sounds() const { return {sounds_.begin(), sounds_.end()}; }
    std::span<const AutoRef<Model::Operation>> Operations() const { return {operations_.begin(), operations_.end()}; }
    DefenceManager& Defence() const { return *defenceManager_; }

    int GetGold() const { return gold_; }
    // Runs negative: purchases lower it and refunds raise it.
    int GetSpentGold() const { return spentGold_; }
    // Pay with a negative amount; false when the player cannot afford it. While a level loads, everything is free.
    bool IncreaceGoldBy(int amount, bool spent);
    void SetGold(int gold);

    // The life of the gate; 0 without one.
    int GetLife() const;
    void SetLife(int life);
    int GetUpperLimitOfLife() const;
    WeakRef<CBody> GetGateObject() const;

    const AutoRef<Level::LevelEnemyGenerator>& EnemyGenerator() const { return enemyGenerator_; }
    void EnemyGenerator(const AutoRef<Level::LevelEnemyGenerator>& generator);
    Level::WaveInfo GetWaveInfo() const;

    // Chooses the frontmost building under the point; false when there is none.
    bool ChooseBuildingOnPoint(vector2d<int> screenPoint);
    const AutoRef<CBody>& PickedBuilding() const { return pickedBuilding_; }
    void CancelBuildingPicked();
    void UpdateBuildingPicked();
    void DestroyBuildingPicked();
    void RepairBuildingPicked();

    // Reads the gate and the ground from a map's folder. Both give false, after a log line, for a bad file.
    bool LoadFromFile(const char* folder, const Model::BasePropertyProcessor* props);
    bool RestartLevel();
    void LoadDecorationEffects(const std::string& path);
    void FreeResources();
    void OnGameExit();
    // The level is won.
    void OnFinishGame();

    void SaveState(TiXmlElement* world) const;
    void SaveObjectsState(TiXmlElement* world) const;
    void RestoreState(TiXmlElement* world);

private:
    void PurgeDeadObjects();
    void RefillCollisionPools();
    void FollowPickedBuilding();
    void DropPickedBuilding();
    void RestoreTowers(TiXmlElement* towers);
    void RestoreFences(TiXmlElement* fences);

    bool running_ = false;
    StaticArray<AutoRef<CBody>, kMaxUnits> units_;
    StaticArray<AutoRef<CBody>, kMaxTowers> towers_;
    StaticArray<AutoRef<ParticleEngine::BaseParticleManager>, kMaxEffects> effects_;
    StaticArray<AutoRef<Sound::CIwSoundInstSafe>, kMaxSounds> sounds_;
    StaticArray<AutoRef<Model::Operation>, kMaxOperations> operations_;
    StaticArray<AutoRef<CBody>, kMaxFences> fences_;
    AutoRef<Level::LevelEnemyGenerator> enemyGenerator_;
    AutoRef<CBody> pickedBuilding_;
    AutoRef<DefenceManager> defenceManager_;
    int gold_ = 0;
    int spentGold_ = 0;
    std::unique_ptr<WorldDecorationEffectManager> decorations_;
    int refillMs_ = 0;
};
