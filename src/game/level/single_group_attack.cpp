/*
 * Reads a wave from JSON and plays it through state functions that update() calls. The wave first
 * updates its attacks so that each prepares a body, and waits until all of them are loaded. It
 * then allows spawning and, once its start time is reached, passes the frame time on to the
 * attacks, which place monsters through WaveWorld::Current() at their own interval. Attacks keep
 * handles to the monsters they placed, so a wave can count what is still alive after spawning has
 * ended.
 */
#include "game/level/single_group_attack.h"

#include <algorithm>
#include <cstring>

#include "core/fast_math.h"
#include "core/json.h"
#include "core/log.h"
#include "core/random.h"
#include "game/level/level_specific_data.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "objects/body.h"
#include "platform/config_manager.h"

namespace Level {

namespace {

using ObjectGenerator::EnumCBody;
using ObjectGenerator::StringToEnumCBodyConversion;

// Below this many monsters an attack keeps its count exactly, scaled; from it on, the count varies by a tenth.
constexpr int kVariedCountFrom = 5;
constexpr float kCountVariationBase = 0.9f;
constexpr float kCountVariationSpread = 1.1f - 0.9f;
// How often an attack, or a whole sub-group, is sent along a chosen distance map rather than each monster's own.
constexpr float kGroupPathChoiceChance = 0.5f;
constexpr float kAttackPathChoiceChance = 0.3f;

// Every sub-group of every wave gets a cluster of spawn points of its own.
int nextZoneId = 1;

bool Named(const json_value& member, const char* name) { return member.name && std::strcmp(member.name, name) == 0; }

// Fractions are cut off, so 2.9 gives 2, and a value that is no number gives 0.
int NumberAsInt(const json_value& value) {
    if (value.type == JSON_INT) return value.int_value;
    if (value.type == JSON_FLOAT) return TruncateToInt(value.float_value);
    return 0;
}

TypeOfPathFinder DrawPathFinder() { return static_cast<TypeOfPathFinder>(Math::Lrand48() % 2); }

float BalanceCoefficient() { return ConfigManager::GetBalanceCoef(); }

}  // namespace

std::vector<int> ReadZones(const json_value* owner) {
    std::vector<int> zones;
    const json_value* list = owner ? owner->find("Zones", JSON_ARRAY) : nullptr;
    if (!list) return zones;
    for (const json_value& zone : *list) {
        for (const json_value& key : zone) {
            if (Named(key, "Id") && (key.type == JSON_INT || key.type == JSON_FLOAT)) zones.push_back(NumberAsInt(key));
        }
    }
    return zones;
}

// An empty list means no restriction, so the other list is taken whole. Otherwise the order of the
// outer list is kept: {1, 2, 3} with {5, 3, 2} gives {2, 3}.
std::vector<int> IntersectZones(const std::vector<int>& outer, const std::vector<int>& inner) {
    if (inner.empty()) return outer;
    if (outer.empty()) return inner;
    std::vector<int> both;
    for (int zone : outer) {
        if (std::ranges::find(inner, zone) != inner.end()) both.push_back(zone);
    }
    return both;
}

// With a coefficient of 0.5, 4 monsters become 2. With a coefficient of 1 and a draw of 0.5 the
// factor is 1, so 10 stay 10. With a coefficient of 0.3 the same draw gives 3, which is raised to
// 5, the least that a varied attack may have.
int ScaledMonsterCount(int n, float balanceCoefficient) {
    // An attack of no monsters is over at once: the least of one monster is for small attacks that scaling would empty.
    if (n <= 0) return 0;
    if (n < kVariedCountFrom) return std::max(1, RoundHalfAway(balanceCoefficient * static_cast<float>(n)));
    const float draw = Math::RandomFloat();
    const float factor = balanceCoefficient * (kCountVariationBase + kCountVariationSpread * draw);
    return std::max(kVariedCountFrom, RoundHalfAway(factor * static_cast<float>(n)));
}

// ---- One monster attack

bool SingleMonsterAttack::DeserializeFromAttribute(const json_value* attack, const std::vector<int>& groups) {
    groups_ = groups;
    if (!attack) return false;
    bool kindKnown = false;
    for (const json_value& key : *attack) {
        if (Named(key, "n")) {
            totalCount_ = ScaledMonsterCount(NumberAsInt(key), BalanceCoefficient());
        } else if (Named(key, "v")) {
            interval_ = NumberAsInt(key);
        } else if (Named(key, "o")) {
            offset_ = NumberAsInt(key);
        } else if (Named(key, "t")) {
            const char* name = key.type == JSON_STRING ? key.string_value : "";
            const auto kind = StringToEnumCBodyConversion::FromString(name);
            if (!kind || !ObjectGenerator::IsMonster(*kind)) {
                Log("attack data: \"%s\" is no monster; its attack is left out", name);
                return false;
            }
            kind_ = *kind;
            kindKnown = true;
            WaveWorld::Current().AddToLoad(name);
        } else if (Named(key, "Zones")) {
            // ReadZones looks up the "Zones" member itself, so it gets the whole attack and not
            // this key.
            groups_ = IntersectZones(groups, ReadZones(attack));
        }
    }
    if (!kindKnown) Log("attack data: an attack names no monster kind; it is left out");
    return kindKnown;
}

void SingleMonsterAttack::Init(int) {
    // An attack of no monsters finishes on its first update, without making a body.
    if (totalCount_ == 0) return Finish();
    // The body prepared here already counts as spawned, though Waiting places it later. Of 3
    // monsters, this is the first and Generate makes the other 2.
    ++spawned_;
    PrepareNextBody();
    if (!nextBody_) {
        // A monster that cannot be made would hold its wave back for ever.
        Log("attack data: no %s could be made; its attack is left out",
            StringToEnumCBodyConversion::ToString(kind_).c_str());
        return Finish();
    }
    state_ = &SingleMonsterAttack::Waiting;
}

void SingleMonsterAttack::Waiting(int) {
    // The first monster comes after the interval plus the offset: 1500 ms for an interval of 1000
    // and an offset of 500. The clock runs from the first update, so time spent loading counts
    // towards this delay, but nothing is placed before AllowToGenerate.
    if (elapsed_ < interval_ + offset_ || !allowed_ || !nextBody_) return;
    elapsed_ = 0;
    state_ = &SingleMonsterAttack::Generate;
    AddedToPull(nextBody_);
}

void SingleMonsterAttack::Generate(int) {
    if (spawned_ >= totalCount_) return Finish();
    // A long frame may spawn several monsters at once.
    while (elapsed_ >= interval_ && spawned_ < totalCount_) {
        PrepareNextBody();
        if (nextBody_) AddedToPull(nextBody_);
        // Subtracting the interval, rather than clearing the clock, carries the rest over to the
        // next frame. With 2500 ms elapsed and an interval of 1000, two monsters spawn and 500 ms
        // remain. The count goes up even when no body could be made, so the attack still comes to
        // an end.
        elapsed_ -= interval_;
        ++spawned_;
    }
}

// Ends the spawning only. The monsters already placed stay in bodies_ and are still counted by
// NumberOfLiveObject.
void SingleMonsterAttack::Finish() {
    elapsed_ = 0;
    state_ = &SingleMonsterAttack::Dealloc;
    nextBody_.Reset();
    done_ = true;
}

void SingleMonsterAttack::PrepareNextBody() { nextBody_ = WaveWorld::Current().CreateBody(kind_); }

void SingleMonsterAttack::AddedToPull(const AutoRef<CBody>& body) {
    WaveWorld::Current().Place(body, zoneId_, groups_, pathFinder_);
    bodies_.push_back(body);
}

bool SingleMonsterAttack::IsLoaded() const {
    // Finished attacks count as loaded, so one whose monster could not be made does not hold up
    // the rest of its wave. Before Init has run there is no body yet, and an attack with monsters
    // to spawn reports false.
    if (totalCount_ == 0 || done_) return true;
    return nextBody_ && nextBody_->IsBodyLoaded();
}

int SingleMonsterAttack::NumberOfLiveObject() {
    for (size_t i = 0; i < bodies_.size();) {
        if (bodies_[i] && !bodies_[i]->isObjectDeallocated()) {
            ++i;
            continue;
        }
        // The last handle fills the gap, so the order of bodies_ is not kept. The index stays
        // where it is, because the handle moved in has not been checked yet.
        bodies_[i] = std::move(bodies_.back());
        bodies_.pop_back();
    }
    return static_cast<int>(bodies_.size());
}

// ---- A wave

SingleGroupAttack::~SingleGroupAttack() { StopObservingGameEvents(this); }

void SingleGroupAttack::DeserializeFromAttribute(const json_value* wave) {
    attacks_.clear();
    messages_.clear();
    if (!wave) return;
    goldCoefficient_ = wave->FindFloat("GoldCoeficient").value_or(1.0f);
    // Read ahead of the loop so that "List" gets the wave's zones even when it stands before
    // "Zones" in the data.
    const std::vector<int> waveGroups = ReadZones(wave);
    for (const json_value& key : *wave) {
        if (Named(key, "StartTime")) {
            startTime_ = NumberAsInt(key);
        } else if (Named(key, "List")) {
            DeserializeCollection(&key, waveGroups);
        } else if (Named(key, "Messages")) {
            DeserializeMessagesCollection(&key);
        }
    }
}

void SingleGroupAttack::DeserializeCollection(const json_value* list, const std::vector<int>& waveGroups) {
    if (!list) return;
    for (const json_value& element : *list) {
        const std::vector<int> ownGroups = ReadZones(&element);
        // The attacks of a group share one zone id and one path choice, and their zones are
        // narrowed by those of the wave and of the group. A lone attack gets just the wave's zones
        // here, since it narrows them by its own while it is read, and it keeps zone id 0.
        if (const json_value* group = element.find("Group", JSON_ARRAY)) {
            const std::vector<int> groups = IntersectZones(waveGroups, ownGroups);
            const int zone = nextZoneId++;
            const bool chooses = Math::RandomFloat() < kGroupPathChoiceChance;
            const TypeOfPathFinder choice = chooses ? DrawPathFinder() : PathFinderNone;
            for (const json_value& entry : *group) {
                SingleMonsterAttack attack;
                attack.PathFinder(choice);
                attack.ZoneId(zone);
                if (attack.DeserializeFromAttribute(&entry, groups)) AddAttack(attack);
            }
            continue;
        }
        SingleMonsterAttack attack;
        if (Math::RandomFloat() < kAttackPathChoiceChance) attack.PathFinder(DrawPathFinder());
        if (attack.DeserializeFromAttribute(&element, waveGroups)) AddAttack(attack);
    }
}

void SingleGroupAttack::AddAttack(const SingleMonsterAttack& attack) {
    if (!attacks_.push_back(attack))
        Log("attack data: a wave holds more than %d attacks; the rest are left out", kMaxAttacks);
}

void SingleGroupAttack::DeserializeMessagesCollection(const json_value* messages) {
    if (messages) {
        for (const json_value& entry : *messages) {
            AttackMessage message;
            message.Parse(&entry);
            if (!messages_.push_back(message)) {
                Log("attack data: a wave holds more than %d messages; the rest are left out", kMaxMessages);
                break;
            }
        }
    }
    // Dropping the old subscriptions first keeps a second read from registering the handlers
    // twice. A wave without messages needs none, as the handlers only hold messages back.
    StopObservingGameEvents(this);
    if (messages_.empty()) return;
    ObserveGameEvent(GameEventBuildingMode, this, &SingleGroupAttack::OnBuildingMode);
    ObserveGameEvent(GameEventBuildingModeFinish, this, &SingleGroupAttack::OnBuildingModeEnded);
    ObserveGameEvent(GameEventBuildingModeCancel, this, &SingleGroupAttack::OnBuildingModeEnded);
}

void SingleGroupAttack::GoToGenerateState(int ms) {
    // This update must come before the check: it runs Init, which makes the first body of each
    // attack. Without it no attack with monsters would ever report itself loaded.
    for (SingleMonsterAttack& attack : attacks_) attack.update(ms);
    if (!IsLoaded()) return;
    // The coefficient is shared by the whole level and stays until it is set again, so rewards
    // scaled from here on use this wave's value.
    if (auto* balance = ObjectGenerator::LevelSpecificData::Instance()) balance->waveGoldCoefficient = goldCoefficient_;
    AllowToGenerate();
    state_ = &SingleGroupAttack::Generate;
}

void SingleGroupAttack::Generate(int ms) {
    // The start time counts from the wave's first update, loading included. Until it is reached
    // the attacks get no updates, so their own clocks stand still.
    if (elapsed_ < startTime_) return;
    UpdateAllChild(ms);
}

void SingleGroupAttack::UpdateAllChild(int ms) {
    for (SingleMonsterAttack& attack : attacks_) attack.update(ms);
}

// Posts at most one message per call. With offsets of 3000 and 1000 and the clock at 3500, the one
// at 1000 goes first and the other on the next call; of equal offsets, the one earlier in the list
// wins.
void SingleGroupAttack::ShowMessages(int) {
    if (messagesHeld_ || messages_.empty()) return;
    int chosen = -1;
    for (int i = 0; i < messages_.size(); ++i) {
        const int offset = messages_[i].TimeOffset();
        if (offset <= messageClock_ && (chosen < 0 || offset < messages_[chosen].TimeOffset())) chosen = i;
    }
    if (chosen < 0) return;
    // A message that falls due while hints are off is dropped unseen.
    Model::AttackMessageEventArg arg(messages_[chosen]);
    int index = 0;
    // The counter turns a position into a predicate, which relies on RemoveIf testing each message
    // once and in order.
    messages_.RemoveIf([&](const AttackMessage&) { return index++ == chosen; });
    const auto* config = ConfigManager::Instance();
    if (!config || config->IsHintsEnabled()) PostGameEvent(GameEventShowHelpMessage, nullptr, &arg);
}

bool SingleGroupAttack::IsDealloc() const {
    return messages_.empty() && std::ranges::all_of(attacks_, &SingleMonsterAttack::IsDealloc);
}

int SingleGroupAttack::NumberOfLiveObject() {
    // Messages not yet shown count as live, so 2 of them and 3 monsters give 5, and the wave does
    // not look empty while one is pending.
    int live = messages_.size();
    for (SingleMonsterAttack& attack : attacks_) live += attack.NumberOfLiveObject();
    return live;
}

// True for a wave without attacks, so one that holds only messages does not wait for loading.
bool SingleGroupAttack::IsLoaded() const { return std::ranges::all_of(attacks_, &SingleMonsterAttack::IsLoaded); }

void SingleGroupAttack::AllowToGenerate() {
    for (SingleMonsterAttack& attack : attacks_) attack.AllowToGenerate();
}

}  // namespace Level
