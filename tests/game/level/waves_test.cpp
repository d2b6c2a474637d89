/*
 * Drives the wave generator without a game world and checks what it spawns, pays, posts and logs
 * for attack data written as JSON text. Load parses the text into a new generator, update moves it
 * on by some milliseconds, and a recording world notes bodies, payments and names. An observer
 * keeps the posted events in order beside that record. Monsters do not die by themselves here, so
 * a wave that has spawned some ends only after KillAll.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/random.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_specific_data.h"
#include "game/level/single_group_attack.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "support/platform_fixture.h"

namespace {

using Level::LevelEnemyGenerator;
using Level::ScaledMonsterCount;
using Level::SingleGroupAttack;
using ObjectGenerator::EnumCBody;
using testing::ElementsAre;

// Never reports death and does nothing on update, so a monster lives until a test marks its body
// deallocated.
class StandingController final : public BaseController {
    void update(int) override {}
    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    bool IsDeathState() const override { return false; }
    bool IsStandStillState() const override { return true; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
};

// Where the waves put their monsters in these tests: a list.
struct Spawn {
    EnumCBody kind;
    // Zero for a monster outside a sub-group; the monsters of one sub-group share a number other
    // than zero.
    int zone;
    std::vector<int> groups;
    TypeOfPathFinder choice;
    // A strong reference, so the body stays reachable for KillAll whatever the generator does with
    // its own.
    AutoRef<CBody> body;
};

class RecordingWaveWorld final : public Level::WaveWorld {
public:
    AutoRef<CBody> CreateBody(EnumCBody kind) override {
        // The factory pays each new monster at the wave coefficient of this moment.
        waveCoefficients.push_back(ObjectGenerator::LevelSpecificData::Instance()->waveGoldCoefficient);
        // Comes after the coefficient is noted, so a failed creation leaves a record too.
        if (kind == failingKind) return {};
        auto body = MakeRef<CBody>();
        body->SetBodyType(kind);
        body->SetController(MakeRef<StandingController>());
        return body;
    }
    void Place(const AutoRef<CBody>& body, int zone, const std::vector<int>& groups, TypeOfPathFinder choice) override {
        spawns.push_back({body->GetBodyType(), zone, groups, choice, body});
    }
    void PayEndOfWave(int gold) override { payments.push_back(gold); }
    void AddToLoad(const char* name) override { named.emplace_back(name); }

    // The monsters spawned so far die.
    void KillAll() {
        for (const Spawn& spawn : spawns) spawn.body->SetObjectDeallocated(true);
    }

    std::vector<Spawn> spawns;
    std::vector<int> payments;
    std::vector<std::string> named;
    std::vector<float> waveCoefficients;
    // The kind for which CreateBody returns an empty reference. No attack in these tests asks for
    // NoneObject, so by default nothing fails.
    EnumCBody failingKind = EnumCBody::NoneObject;
};

// The events that the waves post, in order.
struct Posted {
    // The numbers and the flag keep their defaults unless the event came with a gold argument; the
    // text is filled only for help messages.
    GameEvent event;
    int gold = 0;
    int attackId = 0;
    bool needRestore = false;
    std::string text;
};

class EventLog : public IUnknownObject {
public:
    // Only these four events are recorded. Tests that compare the whole sequence, or look at its
    // last entry, depend on that: one more observed event would shift them.
    void Observe() {
        ObserveGameEvent(GameEventGoldIncrease, this, &EventLog::OnGoldIncrease);
        ObserveGameEvent(GameEventSaveState, this, &EventLog::OnSaveState);
        ObserveGameEvent(GameEventGameOverWin, this, &EventLog::OnWin);
        ObserveGameEvent(GameEventShowHelpMessage, this, &EventLog::OnMessage);
    }
    std::vector<GameEvent> Events() const {
        std::vector<GameEvent> events;
        for (const Posted& each : posted) events.push_back(each.event);
        return events;
    }

    std::vector<Posted> posted;

private:
    void Add(GameEvent event, const Model::GoldEvent* arg) {
        // An event may come without an argument; then only its kind is recorded and nothing is
        // read through the null pointer.
        posted.push_back(arg ? Posted{event, arg->gold, arg->attackId, arg->needRestore, ""} : Posted{.event = event});
    }
    void OnGoldIncrease(IUnknownObject*, Model::GoldEvent* arg) { Add(GameEventGoldIncrease, arg); }
    void OnSaveState(IUnknownObject*, Model::GoldEvent* arg) { Add(GameEventSaveState, arg); }
    void OnWin(IUnknownObject*, Model::EventArg*) { Add(GameEventGameOverWin, nullptr); }
    void OnMessage(IUnknownObject*, Model::AttackMessageEventArg* arg) {
        posted.push_back({.event = GameEventShowHelpMessage, .text = arg ? arg->message.Text() : ""});
    }
};

class Waves : public Testing::PlatformTest {
protected:
    Waves() {
        ConfigManager::Initialize();
        DisplayManager::Initialize();
        ObjectGenerator::LevelSpecificData::Initialize();
        balance().endOfWaveGold = 25;
        // The installed pointer leads to a member of this fixture, so the destructor has to
        // withdraw it before the member is gone.
        Level::WaveWorld::Install(&world);
        events->Observe();
    }
    ~Waves() override {
        // The generator is released first, while the world and the balance it works with are still
        // in place.
        generator.Reset();
        Level::WaveWorld::Install(nullptr);
        ObjectGenerator::LevelSpecificData::Terminate();
    }

    // Parses the attack data into a new generator.
    LevelEnemyGenerator& Load(const std::string& json) {
        JsonDocument document;
        EXPECT_TRUE(document.parseFromData(json.data(), static_cast<long>(json.size())));
        // Replaces the generator of an earlier Load, so a reference returned by that call must not
        // be used any more.
        generator = MakeRef<LevelEnemyGenerator>();
        generator->DeserializeFromAttribute(document.root());
        return *generator;
    }
    // Runs the generator for that long in steps of `step` ms.
    void Run(int ms, int step = 100) {
        // Time passes in whole steps and is rounded up: Run(250) makes three updates of 100 ms.
        for (int done = 0; done < ms; done += step) generator->update(step);
    }
    ObjectGenerator::LevelSpecificData& balance() { return *ObjectGenerator::LevelSpecificData::Instance(); }
    ConfigManager& config() { return *ConfigManager::Instance(); }

    RecordingWaveWorld world;
    AutoRef<EventLog> events = MakeRef<EventLog>();
    AutoRef<LevelEnemyGenerator> generator;
};

// A fast device keeps three quarters of the monsters.
constexpr float kFastDevice = 0.75f;

TEST(MonsterCount, SmallAttacksScaleExactlyAndLargeOnesVaryButKeepFive) {
    // Below five monsters there is no variation, just n times the coefficient, rounded: 4 x 0.67 =
    // 2.68 gives 3 and 2 x 0.7 = 1.4 gives 1. Zero and negative numbers give 0.
    const struct {
        int n;
        float coefficient;
        int count;
    } kExact[] = {{-3, 0.67f, 0}, {0, 0.67f, 0}, {1, 0.67f, 1}, {4, 0.67f, 3}, {2, 0.7f, 1}, {4, 0.75f, 3}};
    for (const auto& c : kExact) EXPECT_EQ(ScaledMonsterCount(c.n, c.coefficient), c.count) << c.n;

    using Data = Math::MathDataPrivate;
    // From five monsters on, a draw moves the result by up to a tenth either way. For 10 a draw of
    // 0 gives 10 x 0.75 x 0.9 = 6.75, so 7, and one near 1 gives about 8.25, so 8. For 5 the same
    // sum would give 3.375, which the lower limit raises to 5.
    const struct {
        int n;
        float draw;
        int count;
    } kVaried[] = {{5, 0.0f, 5}, {10, 0.0f, 7}, {10, 0.999f, 8}, {100, 0.5f, 75}};
    for (const auto& c : kVaried) {
        // A draw moves the position forward before it reads, so the value for position 7 goes into
        // slot 8. That the position ends at 8 shows that exactly one number was drawn.
        Data::current_rand_table = 7;
        Data::rand_table[8] = c.draw;
        EXPECT_EQ(ScaledMonsterCount(c.n, kFastDevice), c.count) << c.n << " " << c.draw;
        EXPECT_EQ(Data::current_rand_table, 8u);
    }
}

TEST_F(Waves, MonstersComeAfterIntervalAndOffsetThenAtTheIntervalSeveralInALongFrame) {
    Math::MathDataPrivate::current_rand_table = 10;
    Math::MathDataPrivate::rand_table[12] = 0;  // the count's draw, after the one for the path
    // Here v is the interval and o the offset, both in milliseconds, so the first monster is due
    // at 1000 + 500 = 1500 ms.
    Load(R"({"List": [{"List": [{"t": "Goblin", "n": 8, "v": 1000, "o": 500}]}]})");
    generator->update(0);  // the checkpoint
    generator->update(0);  // the wave loads its first monster
    EXPECT_TRUE(world.spawns.empty());
    generator->update(1499);
    EXPECT_TRUE(world.spawns.empty());
    generator->update(1);
    ASSERT_EQ(world.spawns.size(), 1u);
    EXPECT_EQ(world.spawns[0].kind, EnumCBody::Goblin);
    generator->update(999);
    EXPECT_EQ(world.spawns.size(), 1u);
    // Together with the 999 ms before, this makes 3000 ms since the first monster: three
    // intervals, so three monsters come in a single update.
    generator->update(2001);
    EXPECT_EQ(world.spawns.size(), 4u);
    // Three more intervals pass, but only one monster of the five is left to come.
    generator->update(3000);
    EXPECT_EQ(world.spawns.size(), 5u) << "never beyond the count, which 8 x 0.75 x 0.9 gives";
    EXPECT_THAT(world.named, ElementsAre("Goblin"));
}

TEST_F(Waves, EachWaveEndsWithGoldAndACheckpointAndTheLastWithTheWin) {
    Load(R"({"List": [{"List": [{"t": "Goblin", "n": 1, "v": 0, "o": 0}]},
                      {"List": [{"t": "OrcWarrior", "n": 1, "v": 0, "o": 0}]}]})");
    // Three updates: the checkpoint, the loading of the wave and the spawn.
    Run(300);
    ASSERT_EQ(world.spawns.size(), 1u);
    EXPECT_EQ(generator->GetWaveInfo(), (Level::WaveInfo{1, 2}));
    world.KillAll();
    Run(300);
    ASSERT_EQ(world.spawns.size(), 2u);
    EXPECT_EQ(generator->GetWaveInfo(), (Level::WaveInfo{2, 2}));
    EXPECT_THAT(world.payments, ElementsAre(25));

    world.KillAll();
    // Two updates are enough for the second payment and the last checkpoint but not for the win,
    // so the size taken below counts only what precedes it.
    Run(200);
    EXPECT_THAT(world.payments, ElementsAre(25, 25));
    EXPECT_FALSE(events->posted.back().needRestore);
    const size_t beforeWin = events->posted.size();
    generator->update(16);
    generator->update(16);
    ASSERT_EQ(events->posted.size(), beforeWin + 2) << "the win is posted on every update until the world stops";
    EXPECT_EQ(events->posted.back().event, GameEventGameOverWin);
    EXPECT_TRUE(generator->IsDealloc());

    const auto& p = events->posted;
    EXPECT_THAT(events->Events(),
                ElementsAre(GameEventSaveState, GameEventGoldIncrease, GameEventSaveState, GameEventGoldIncrease,
                            GameEventSaveState, GameEventGameOverWin, GameEventGameOverWin));
    ASSERT_GE(p.size(), 5u);
    // attackId is the number of waves finished so far: 0 at the opening checkpoint, then 1 and 2
    // with the gold of each wave.
    EXPECT_EQ(p[0].attackId, 0);
    EXPECT_TRUE(p[0].needRestore);
    EXPECT_EQ(p[1].attackId, 1);
    EXPECT_EQ(p[1].gold, 25);
    EXPECT_TRUE(p[1].needRestore);
    EXPECT_EQ(p[3].attackId, 2);
    EXPECT_FALSE(p[4].needRestore);
}

TEST_F(Waves, NoTimePassesWhileUnitsArePausedOrBuildingsAreRebuilt) {
    Load(R"({"List": [{"List": [{"t": "Goblin", "n": 1, "v": 1000, "o": 0}]}]})");
    // Two updates of zero length bring the wave in without using up any of its 1000 ms interval.
    generator->update(0);
    generator->update(0);
    config().unitModePaused = true;
    Run(5000);
    config().unitModePaused = false;
    balance().isGameMode = false;
    Run(5000);
    EXPECT_TRUE(world.spawns.empty());
    balance().isGameMode = true;
    // Exactly one interval. The monster comes now only because the ten seconds before counted for
    // nothing, and it did not come earlier for the same reason.
    Run(1000);
    EXPECT_EQ(world.spawns.size(), 1u);
}

TEST_F(Waves, AttacksOfNoMonsterAreLeftOutAndAnEmptyOneIsDoneAtOnce) {
    // TowerArcher is a body kind but not a monster, Nobody is no kind at all, and the third entry
    // has no "t"; these are the three log lines. The Goblin entry with a count of 0 adds no line
    // and does not hold up the wave.
    Load(R"({"List": [{"List": [{"t": "TowerArcher", "n": 3}, {"t": "Nobody", "n": 3}, {"n": 2},
                                 {"t": "Goblin", "n": 0}, {"t": "OrcSpear", "n": 1}]}]})");
    EXPECT_EQ(log.Count("attack data"), 3);
    generator->update(0);
    generator->update(0);
    Run(200);
    ASSERT_EQ(world.spawns.size(), 1u);
    EXPECT_EQ(world.spawns[0].kind, EnumCBody::OrcSpear);
    world.KillAll();
    Run(200);
    EXPECT_EQ(events->posted.back().event, GameEventGameOverWin);
}

TEST_F(Waves, AMonsterThatCannotBeMadeDoesNotHoldItsWave) {
    world.failingKind = EnumCBody::Goblin;
    Load(R"({"List": [{"List": [{"t": "Goblin", "n": 2, "v": 10}]}]})");
    Run(500);
    EXPECT_TRUE(world.spawns.empty());
    // Two goblins were asked for but the failure is logged once. The wave then counts as over, and
    // since it is the last one, the win follows.
    EXPECT_EQ(log.Count("no Goblin could be made"), 1);
    EXPECT_EQ(events->posted.back().event, GameEventGameOverWin);
}

TEST_F(Waves, ListsBeyondTheirCapacityAreCutWithALogLine) {
    std::string attacks;
    // Each entry starts with a comma, so erasing the first character afterwards leaves a valid
    // JSON list.
    for (int i = 0; i < SingleGroupAttack::kMaxAttacks + 3; ++i) attacks += R"(, {"t": "Goblin", "n": 1})";
    attacks.erase(0, 1);
    Load(R"({"List": [{"List": [)" + attacks + "]}]}");
    // One line for each attack cut off: 53 entries, 50 kept, 3 lines.
    EXPECT_EQ(log.Count("more than 50 attacks"), 3);
    generator->update(0);
    generator->update(0);
    Run(100);
    // The attacks of a wave run side by side, so a single update brings the one monster of each.
    EXPECT_EQ(world.spawns.size(), 50u);

    std::string messages;
    for (int i = 0; i < SingleGroupAttack::kMaxMessages + 1; ++i) messages += R"(, {"Text": "hint"})";
    messages.erase(0, 1);
    Load(R"({"List": [{"Messages": [)" + messages + "]}]}");
    EXPECT_EQ(log.Count("more than 50 messages"), 1);

    std::string waves;
    for (int i = 0; i < LevelEnemyGenerator::kMaxWaves + 2; ++i) waves += R"(, {"StartTime": 1})";
    waves.erase(0, 1);
    EXPECT_EQ(Load(R"({"List": [)" + waves + "]}").NumberOfWaves(), 512);
    // Unlike attacks, waves beyond the limit are logged once for the whole list: two are cut here
    // and one line appears.
    EXPECT_EQ(log.Count("more than 512 waves"), 1);
}

TEST_F(Waves, TheFirstMonsterOfEachAttackIsMadeBeforeItsWaveSetsTheGoldCoefficient) {
    Load(R"({"List": [{"GoldCoeficient": 2, "List": [{"t": "Goblin", "n": 2, "v": 100}]},
                      {"GoldCoeficient": 3, "List": [{"t": "Goblin", "n": 2, "v": 100}, {"t": "OrcSpear", "n": 1}]}]})");
    Run(500);
    EXPECT_FLOAT_EQ(balance().waveGoldCoefficient, 2.0f);
    world.KillAll();
    Run(500);
    // The first goblin is made at the initial 1, then its wave sets 2 for the second goblin. The
    // first goblin and the spear of the next wave are made while 2 still holds; only the last
    // goblin sees 3. A change in when bodies are made would change what monsters pay.
    EXPECT_THAT(world.waveCoefficients, ElementsAre(1, 2, 2, 2, 3));
}

TEST_F(Waves, SpawnGroupsNarrowFromTheWaveToTheSubGroupToTheAttack) {
    // One object may carry "Id" more than once and each counts, so the wave allows groups 1, 2 and
    // 3. An inner list can only narrow the one around it, and a missing list takes over the outer
    // one unchanged.
    Load(R"({"List": [{"Zones": [{"Id": 1}, {"Id": 2, "Id": 3}], "List": [
        {"Group": [{"t": "Goblin", "n": 1}, {"t": "OrcWarrior", "n": 1, "Zones": [{"Id": 3}, {"Id": 9}]}],
         "Zones": [{"Id": 3}, {"Id": 1}]},
        {"t": "OrcArcher", "n": 1, "Zones": [{"Id": 2}]},
        {"t": "OrcSpear", "n": 1},
        {"Group": [{"t": "OrcNinja", "n": 1}]}]}]})");
    Run(300);
    ASSERT_EQ(world.spawns.size(), 5u);
    const auto& s = world.spawns;
    // The sub-group names 3 before 1, yet the result is 1, 3.
    EXPECT_THAT(s[0].groups, ElementsAre(1, 3));
    // Group 9 is dropped because the sub-group around this attack does not allow it.
    EXPECT_THAT(s[1].groups, ElementsAre(3));
    EXPECT_THAT(s[2].groups, ElementsAre(2));
    EXPECT_THAT(s[3].groups, ElementsAre(1, 2, 3));
    EXPECT_THAT(s[4].groups, ElementsAre(1, 2, 3));

    EXPECT_NE(s[0].zone, 0);
    EXPECT_EQ(s[1].zone, s[0].zone);
    EXPECT_EQ(s[1].choice, s[0].choice) << "a sub-group walks one way";
    EXPECT_EQ(s[2].zone, 0);
    EXPECT_EQ(s[3].zone, 0);
    // Each sub-group gets a number of its own, the next one in turn, even when it holds a single
    // attack.
    EXPECT_EQ(s[4].zone, s[0].zone + 1);
}

TEST_F(Waves, HelpMessagesComeOneAnUpdateWhenDueAndHoldTheWave) {
    Load(R"({"List": [{"Messages": [{"Text": "later", "TimeOffset": 500, "AtlasId": "a", "MapId": "m"},
                                     {"Text": "first", "TimeOffset": 0}, {"Text": "second"}]}]})");
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Posted& p : events->posted) {
            if (p.event == GameEventShowHelpMessage) texts.push_back(p.text);
        }
        return texts;
    };
    generator->update(0);
    generator->update(0);
    // "second" has no offset and is due as well, but an update shows one message at most, so it
    // waits for the next.
    EXPECT_THAT(shown(), ElementsAre("first"));
    generator->update(100);
    EXPECT_THAT(shown(), ElementsAre("first", "second"));

    Model::BuildTowerArg drag;
    // The generator learns of the drag through the event bus, so posting the event is enough and
    // no building is needed.
    PostGameEvent(GameEventBuildingMode, nullptr, &drag);
    Run(1000);
    EXPECT_EQ(shown().size(), 2u) << "held while a building is dragged";
    EXPECT_EQ(generator->NumberOfLiveObject(), 1) << "a pending message keeps the wave alive";
    PostGameEvent(GameEventBuildingModeCancel, nullptr, &drag);
    // Just 16 ms after the drag the message appears, although only 100 ms had passed before it:
    // the time of the drag counts towards the 500 ms offset, and only the showing is held back.
    generator->update(16);
    EXPECT_THAT(shown(), ElementsAre("first", "second", "later"));
    generator->update(16);
    EXPECT_EQ(events->posted.back().event, GameEventSaveState);
}

TEST_F(Waves, WithHintsOffMessagesAreDroppedUnseenAndTheWaveStillEnds) {
    config().IsHintsEnabled(false);
    Load(R"({"List": [{"Messages": [{"Text": "a"}, {"Text": "b", "TimeOffset": 50}]}]})");
    // The wave has no monsters, so only its messages could hold it; reaching the win shows that
    // both were taken off the list.
    Run(500);
    EXPECT_THAT(events->Events(), testing::Not(testing::Contains(GameEventShowHelpMessage)));
    EXPECT_EQ(events->posted.back().event, GameEventGameOverWin);
}

TEST_F(Waves, AGameResumedAtALaterWaveStartsThereWithoutTheEarlierHelp) {
    Load(R"({"List": [{"Messages": [{"Text": "old"}]}, {"List": [{"t": "Goblin", "n": 1}],
                                                          "Messages": [{"Text": "new"}]}]})");
    // The index counts from zero while GetWaveInfo counts from one, so 1 is the second wave, shown
    // as 2 of 2. It is set before the first update, whose checkpoint already carries it as
    // attackId.
    generator->CurrentIndex(1);
    generator->update(0);
    EXPECT_EQ(events->posted.at(0).attackId, 1);
    EXPECT_EQ(generator->GetWaveInfo(), (Level::WaveInfo{2, 2}));
    Run(200);
    ASSERT_EQ(world.spawns.size(), 1u);
    EXPECT_EQ(events->posted.at(1).text, "new");
    // Just the checkpoint and the new message: the goblin is still alive, so the wave has not
    // ended and has posted no gold.
    EXPECT_EQ(events->posted.size(), 2u);
}

}  // namespace
