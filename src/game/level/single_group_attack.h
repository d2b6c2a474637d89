// A wave of a level: monster attacks that spawn one kind of monster at a steady pace, and the help messages that
// are due while the wave runs.
#pragma once

#include <vector>

#include "core/ref.h"
#include "core/static_array.h"
#include "game/field/grid.h"
#include "model/attack_message.h"
#include "model/body_kind.h"

class CBody;
struct json_value;

namespace Model {
struct BuildTowerArg;
}

namespace Level {

// What the waves need of the battlefield. The game's own goes to the body factory, the field, the world and the
// renderer; tests install their own.
class WaveWorld {
public:
    virtual ~WaveWorld() = default;

    // An empty handle when the kind cannot be made.
    virtual AutoRef<CBody> CreateBody(ObjectGenerator::EnumCBody kind) = 0;
    // Puts a new monster at a spawn point of the groups (or of the zone's cluster) and lets it into the world.
    virtual void Place(const AutoRef<CBody>& body, int zoneId, const std::vector<int>& groups,
                       TypeOfPathFinder choice) = 0;
    virtual void PayEndOfWave(int gold) = 0;
    // Names a kind whose pictures the level keeps loaded.
    virtual void AddToLoad(const char* kindName) = 0;

    static WaveWorld& Current();
    // Null goes back to the game's own.
    static void Install(WaveWorld* world);
};

// The ids that a "Zones" array names, in order.
std::vector<int> ReadZones(const json_value* owner);
// The groups an attack spawns in: the outer ones that the inner list also names, or whichever list is not empty.
std::vector<int> IntersectZones(const std::vector<int>& outer, const std::vector<int>& inner);
// The number of monsters an attack of `n` spawns on this device. Draws from the random table for 5 or more.
int ScaledMonsterCount(int n, float balanceCoefficient);

class SingleMonsterAttack {
public:
    // False, after a log line, for an attack of a kind that no wave may hold.
    bool DeserializeFromAttribute(const json_value* attack, const std::vector<int>& groups);

    void update(int ms) {
        elapsed_ += ms;
        (this->*state_)(ms);
    }
    bool IsLoaded() const;
    bool IsDealloc() const { return done_; }
    // Forgets the monsters that have gone, and counts the rest.
    int NumberOfLiveObject();
    void AllowToGenerate() { allowed_ = true; }
    void PathFinder(TypeOfPathFinder choice) { pathFinder_ = choice; }
    void ZoneId(int zone) { zoneId_ = zone; }

    ObjectGenerator::EnumCBody Kind() const { return kind_; }
    int TotalCount() const { return totalCount_; }
    int Spawned() const { return spawned_; }
    const std::vector<int>& Groups() const { return groups_; }
    TypeOfPathFinder PathFinder() const { return pathFinder_; }
    int ZoneId() const { return zoneId_; }

private:
    void Init(int ms);
    void Waiting(int ms);
    void Generate(int ms);
    void Dealloc(int) {}
    void PrepareNextBody();
    void AddedToPull(const AutoRef<CBody>& body);
    void Finish();

    ObjectGenerator::EnumCBody kind_ = ObjectGenerator::NoneObject;
    int totalCount_ = 0;
    int interval_ = 0;
    int offset_ = 0;
    int spawned_ = 0;
    bool allowed_ = false;
    void (SingleMonsterAttack::*state_)(int ms) = &SingleMonsterAttack::Init;
    int zoneId_ = 0;
    std::vector<AutoRef<CBody>> bodies_;
    std::vector<int> groups_;
    TypeOfPathFinder pathFinder_ = PathFinderNone;
    AutoRef<CBody> nextBody_;  // made in advance, so that its pictures load before the wave starts
    int elapsed_ = 0;
    bool done_ = false;
};

class SingleGroupAttack : public virtual IUnknownObject {
public:
    static constexpr int kMaxAttacks = 50;
    static constexpr int kMaxMessages = 50;

    ~SingleGroupAttack() override;

    void DeserializeFromAttribute(const json_value* wave);
    void DeserializeCollection(const json_value* list, const std::vector<int>& waveGroups);
    void DeserializeMessagesCollection(const json_value* messages);

    // Runs the current state; the generator has already counted the time.
    void update(int ms) {
        elapsed_ += ms;
        (this->*state_)(ms);
    }
    void UpdateAllChild(int ms);
    // Posts the earliest message that is due, if the player is not placing a building.
    void ShowMessages(int ms);
    void AdvanceMessageClock(int ms) { messageClock_ += ms; }
    void ReleaseMessages() { messages_.clear(); }
    bool HasMessages() const { return !messages_.empty(); }

    bool IsDealloc() const;
    int NumberOfLiveObject();
    bool IsLoaded() const;
    void AllowToGenerate();

    bool IsInitState() const { return state_ == &SingleGroupAttack::GoToGenerateState; }
    bool IsGenerateState() const { return state_ == &SingleGroupAttack::Generate; }
    bool IsDeallocState() const { return state_ == &SingleGroupAttack::Dealloc && messages_.empty(); }

    int StartTime() const { return startTime_; }
    float GoldCoefficient() const { return goldCoefficient_; }
    const StaticArray<SingleMonsterAttack, kMaxAttacks>& Attacks() const { return attacks_; }
    const StaticArray<AttackMessage, kMaxMessages>& Messages() const { return messages_; }

private:
    void GoToGenerateState(int ms);
    void Generate(int ms);
    void Dealloc(int) {}
    void AddAttack(const SingleMonsterAttack& attack);

    void OnBuildingMode(IUnknownObject*, Model::BuildTowerArg*) { messagesHeld_ = true; }
    void OnBuildingModeEnded(IUnknownObject*, Model::BuildTowerArg*) { messagesHeld_ = false; }

    void (SingleGroupAttack::*state_)(int ms) = &SingleGroupAttack::GoToGenerateState;
    int startTime_ = 0;
    int elapsed_ = 0;
    StaticArray<SingleMonsterAttack, kMaxAttacks> attacks_;
    StaticArray<AttackMessage, kMaxMessages> messages_;
    int messageClock_ = 0;
    bool messagesHeld_ = false;  // while the player drags a building
    float goldCoefficient_ = 1;
};

}  // namespace Level
