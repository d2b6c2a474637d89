/*
 * Checks the world's arrays, its frame order, its gold and its save format. The tests add bodies,
 * effects and operations made by the fixture's helpers, step the world by hand and compare the
 * shared journal, where updates and frees are recorded, with the order they expect. The world
 * starts out paused, so a test that wants steps calls Resume first. Tests that flip a flag in the
 * config singleton put it back before they end. The save tests derive a second fixture, which adds
 * the services that saving and restoring read.
 */
#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "platform/config_manager.h"
#include "platform/xml_building.h"
#include "sound/sound_inst_safe.h"
#include "world_fixture.h"

namespace Testing {
namespace {

using Kind = ObjectGenerator::EnumCBody;

TEST_F(WorldTest, ArraysDropWhatDoesNotFit) {
    struct Case {
        const char* what;
        int capacity;
        // Creates a new object on each call. Reusing one would not fill the operations, since the
        // same operation is kept only once.
        std::function<void()> add;
        std::function<int()> count;
    };
    const Case cases[] = {
        {"units", CWorld::kMaxUnits, [&] { World().AddPersonage(Body("u")); },
         [] { return int(World().Units().size()); }},
        {"towers", CWorld::kMaxTowers, [&] { World().AddTower(Body("t")); },
         [] { return int(World().Towers().size()); }},
        {"fences", CWorld::kMaxFences, [&] { World().AddFence(Body("f")); },
         [] { return int(World().Fences().size()); }},
        {"effects", CWorld::kMaxEffects, [&] { World().AddEffect(Effect("e")); },
         [] { return int(World().Effects().size()); }},
        {"sounds", CWorld::kMaxSounds, [] { World().AddSoundEffect(MakeRef<Sound::CIwSoundInstSafe>(nullptr)); },
         [] { return int(World().Sounds().size()); }},
        {"operations", CWorld::kMaxOperations, [&] { World().AddOperation(Operation("o")); },
         [] { return int(World().Operations().size()); }},
    };
    for (const Case& each : cases) {
        // The bound is inclusive, so one object more than the capacity is offered and the count
        // must stop at the capacity.
        for (int i = 0; i <= each.capacity; ++i) each.add();
        EXPECT_EQ(each.count(), each.capacity) << each.what;
    }
    // The last unit in the array is one that was accepted. The mark for a dropped unit must fall
    // on the newcomer, not on this one.
    EXPECT_FALSE(World().Units().back()->isObjectDeallocated());
}

TEST_F(WorldTest, AUnitThatDoesNotFitIsMarkedDeallocatedSoItsWaveCanEnd) {
    for (int i = 0; i < CWorld::kMaxUnits; ++i) World().AddPersonage(Body("u"));
    // The test holds its own reference because the world does not take this unit in, and its flag
    // is read afterwards.
    const AutoRef<CBody> late = Body("late");
    World().AddPersonage(late);
    EXPECT_TRUE(late->isObjectDeallocated());
}

TEST_F(WorldTest, AnOperationIsKeptOnceUntilItIsPurged) {
    const AutoRef<ProbeOperation> operation = Operation("o");
    World().AddOperation(operation);
    World().AddOperation(operation);
    EXPECT_EQ(World().Operations().size(), 1u);
    EXPECT_TRUE(operation->isInWorld);

    // The purge is part of update, so the dead operation leaves with the next frame and its
    // isInWorld mark is cleared with it.
    World().Resume();
    operation->dead = true;
    World().update(16);
    EXPECT_TRUE(World().Operations().empty());
    EXPECT_FALSE(operation->isInWorld);
    // The same object gets in again because its mark was cleared. It is still dead, which shows
    // that adding does not look at that.
    World().AddOperation(operation);
    EXPECT_EQ(World().Operations().size(), 1u);
}

// The dead sit at different places: the unit in the middle, the fence at the end, the others in
// front. Removal is thus tried at each position of an array.
TEST_F(WorldTest, AFramePurgesTheDeadFirstAndThenStepsEachArrayInItsOrder) {
    const AutoRef<CBody> unitA = Body("unit a"), unitB = Body("unit b"), unitC = Body("unit c");
    const AutoRef<CBody> tower = Body("tower"), deadTower = Body("dead tower");
    const AutoRef<CBody> fence = Body("fence"), deadFence = Body("dead fence");
    const AutoRef<ProbeEffect> effect = Effect("effect"), deadEffect = Effect("dead effect");
    const AutoRef<ProbeOperation> operation = Operation("operation"), deadOperation = Operation("dead operation");
    for (const auto& unit : {unitA, unitB, unitC}) World().AddPersonage(unit);
    World().AddTower(deadTower);
    World().AddTower(tower);
    World().AddFence(fence);
    World().AddFence(deadFence);
    World().AddEffect(deadEffect);
    World().AddEffect(effect);
    World().AddOperation(deadOperation);
    World().AddOperation(operation);

    unitB->SetObjectDeallocated(true);
    deadTower->SetObjectDeallocated(true);
    deadFence->SetObjectDeallocated(true);
    deadEffect->dead = true;
    deadOperation->dead = true;
    // A body sees the dead effects gone already.
    Probe(unitA).onUpdate = [&] { journal.push_back("effects " + std::to_string(World().Effects().size())); };

    World().Resume();
    World().update(16);
    // The purge and the steps use different orders. Fences are purged first but stepped last,
    // after units, towers, effects and operations. The entry "effects 1" comes from the callback
    // of unit a: of two effects one is left before the first body steps.
    const Journal expected = {
        "dead fence free",     "unit b free",   "dead tower free",  "dead effect free",
        "dead operation free", "unit a update", "effects 1",        "unit c update",
        "tower update",        "effect update", "operation update", "fence update",
    };
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(World().Units().size(), 2u);
    // Survivors keep their order: unit c moves from index 2 to index 1.
    EXPECT_EQ(World().Units()[1], unitC);
}

TEST_F(WorldTest, EffectsAreSteppedWhileTheyAreVisible) {
    const AutoRef<ProbeEffect> shown = Effect("shown"), hidden = Effect("hidden");
    hidden->Visible(false);
    // Active is switched on after hiding, so only the lack of visibility can explain why this
    // effect gets no step.
    hidden->Active(true);
    World().AddEffect(shown);
    World().AddEffect(hidden);
    World().Resume();
    World().update(16);
    EXPECT_EQ(journal, Journal{"shown update"});
}

TEST_F(WorldTest, NothingIsSteppedWhileTheUnitsArePausedOrTheWorldIs) {
    const AutoRef<CBody> unit = Body("unit");
    World().AddPersonage(unit);
    World().AddEffect(Effect("effect"));
    // This step comes before Resume, so it covers the paused world; the next one covers paused
    // units in a running world.
    World().update(16);
    ConfigManager::Instance()->unitModePaused = true;
    World().Resume();
    World().update(16);
    EXPECT_TRUE(journal.empty());
    ConfigManager::Instance()->unitModePaused = false;
    World().update(16);
    EXPECT_EQ(journal, (Journal{"unit update", "effect update"}));
}

// Time adds up across frames and the remainder is carried over. 100 + 100 gives 200, which is too
// little; the third 100 makes 300, which refills and leaves 44. Then 44 + 211 is 255, and one more
// millisecond reaches 256. The 300 ms spent paused do not count.
TEST_F(WorldTest, PoolsAreRefilledEvery256MsOfWorldTimeAndNotWhilePaused) {
    const AutoRef<CBody> unit = Body("unit");
    World().AddPersonage(unit);
    // A refill is seen indirectly: it asks the unit whether it can be attacked, so the probe's
    // counter rises. Without a unit in the world there would be nothing to observe.
    const auto refilledDuring = [&](int ms) {
        const int before = Probe(unit).askedIfAttackable;
        World().update(ms);
        return Probe(unit).askedIfAttackable > before;
    };
    EXPECT_FALSE(refilledDuring(300)) << "paused";
    World().Resume();
    EXPECT_FALSE(refilledDuring(100));
    EXPECT_FALSE(refilledDuring(100));
    EXPECT_TRUE(refilledDuring(100));
    EXPECT_FALSE(refilledDuring(211)) << "44 ms were kept";
    EXPECT_TRUE(refilledDuring(1));
}

TEST_F(WorldTest, GoldIsPaidOnlyWhenThePlayerCanAfford) {
    struct Case {
        int amount;
        bool spent;
        bool paid;
        int gold;
        int spentGold;
    };
    // Starting from 100 gold, spending exactly 100 is allowed and spending 101 is refused with
    // both totals untouched. The spent total moves only when the flag is set, and it keeps the
    // sign of the amount: -100 for a purchase, 25 for a return.
    const Case cases[] = {
        {-100, true, true, 0, -100}, {-101, true, false, 100, 0}, {50, false, true, 150, 0},
        {25, true, true, 125, 25},   {0, true, true, 100, 0},
    };
    for (const Case& each : cases) {
        // SetGold also clears the spent total; otherwise the -100 of the first case would still
        // show in the second.
        World().SetGold(100);
        EXPECT_EQ(World().IncreaceGoldBy(each.amount, each.spent), each.paid) << each.amount;
        EXPECT_EQ(World().GetGold(), each.gold) << each.amount;
        EXPECT_EQ(World().GetSpentGold(), each.spentGold) << each.amount;
    }

    // The sum would pass INT_MAX by 5. It is held at the limit instead of overflowing, and the
    // call still reports success.
    World().SetGold(INT_MAX - 5);
    EXPECT_TRUE(World().IncreaceGoldBy(10, true));
    EXPECT_EQ(World().GetGold(), INT_MAX) << "a huge saved amount stays in range";

    World().SetGold(10);
    // While a level loads, payments report success and change nothing, so even -1000 passes with
    // 10 gold.
    ConfigManager::Instance()->levelLoading = true;
    EXPECT_TRUE(World().IncreaceGoldBy(-1000, true));
    EXPECT_TRUE(World().IncreaceGoldBy(1000, true));
    EXPECT_EQ(World().GetGold(), 10);
    EXPECT_EQ(World().GetSpentGold(), 0);
    ConfigManager::Instance()->levelLoading = false;
}

TEST_F(WorldTest, WithoutAGateThereIsNoLifeToLose) {
    World().SetLife(50);
    EXPECT_EQ(World().GetLife(), 0);
    EXPECT_EQ(World().GetUpperLimitOfLife(), 0);
    EXPECT_FALSE(World().GetGateObject());
    EXPECT_EQ(World().GetWaveInfo(), Level::WaveInfo{});
}

TEST_F(WorldTest, FreeingEmptiesEveryArrayButKeepsTheGold) {
    const AutoRef<CBody> unit = Body("unit"), tower = Body("tower"), fence = Body("fence");
    const AutoRef<ProbeOperation> operation = Operation("operation");
    World().AddPersonage(unit);
    World().AddTower(tower);
    World().AddEffect(Effect("effect"));
    World().AddFence(fence);
    World().AddSoundEffect(MakeRef<Sound::CIwSoundInstSafe>(nullptr));
    World().AddOperation(operation);
    World().SetGold(70);

    World().FreeResources();
    // Freeing goes through the arrays in another order than the purge of a frame: fences come
    // after effects here. The sound leaves no entry in the journal.
    EXPECT_EQ(journal, (Journal{"unit free", "tower free", "effect free", "fence free", "operation free"}));
    EXPECT_TRUE(World().Units().empty() && World().Towers().empty() && World().Effects().empty() &&
                World().Fences().empty() && World().Sounds().empty() && World().Operations().empty());
    EXPECT_FALSE(operation->isInWorld);
    EXPECT_EQ(World().GetGold(), 70);
}

TEST_F(WorldTest, AWonLevelIsToldToTowersAndFencesOnly) {
    World().AddPersonage(Body("unit"));
    World().AddFence(Body("fence"));
    World().AddTower(Body("tower"));
    World().OnFinishGame();
    // The tower is told first although the fence was added before it, so the order follows the
    // arrays and not the time of adding.
    EXPECT_EQ(journal, (Journal{"tower finish", "fence finish"}));
}

class WorldSaveTest : public WorldTest {
protected:
    // The base fixture is constructed before these services and destroyed after them; the
    // destructor takes them down in reverse order.
    WorldSaveTest() {
        ObjectGenerator::LevelSpecificData::Initialize();
        Level::PreloadArchiveManager::Initialize();
    }
    ~WorldSaveTest() override {
        Level::PreloadArchiveManager::Terminate();
        ObjectGenerator::LevelSpecificData::Terminate();
    }

    static TiXmlElement Parse(const char* text) {
        TiXmlDocument doc;
        doc.Parse(text);
        // Returns a copy, since the document owns its root and dies here. The text must have a
        // root element.
        return *doc.RootElement();
    }
};

TEST_F(WorldSaveTest, KeepsTheGoldAndLeavesOutBodiesThatAreNotSaved) {
    World().SetGold(120);
    World().IncreaceGoldBy(-30, true);
    World().AddTower(Body("tower", Kind::TowerArcher));
    TiXmlElement saved("World");
    World().SaveState(&saved);

    const TiXmlElement* gold = saved.FirstChildElement("Gold");
    ASSERT_TRUE(gold);
    EXPECT_STREQ(gold->Attribute("AmountOfGold"), "90");
    EXPECT_STREQ(gold->Attribute("SpentGold"), "-30");
    EXPECT_TRUE(saved.FirstChildElement("DefenceManager"));
    const TiXmlElement* towers = saved.FirstChildElement("Buildings")->FirstChildElement("Towers");
    ASSERT_TRUE(towers);
    // The Towers element is written even when no body in it is saved, so a reader finds the
    // section but no children.
    EXPECT_FALSE(towers->FirstChildElement());
    EXPECT_TRUE(saved.FirstChildElement("Buildings")->FirstChildElement("Fences"));

    // Overwrites both totals, so the 90 and -30 below can only come from the saved element.
    World().SetGold(0);
    World().RestoreState(&saved);
    EXPECT_EQ(World().GetGold(), 90);
    EXPECT_EQ(World().GetSpentGold(), -30);
}

// Gold without an amount leaves the 5 in place while its SpentGold is still read. Four bodies are
// left out: the Goblin, the unknown type, the tower without a type and the tower among the fences.
TEST_F(WorldSaveTest, RestoringSkipsWhatIsMissingAndBodiesOfTheWrongKind) {
    World().SetGold(5);
    TiXmlElement world = Parse(
        "<World><Gold SpentGold='-4'/><Buildings>"
        "<Towers><Tower Type='Goblin'/><Tower Type='Nonsense'/><Tower/>"
        "<Tower Type='TowerFire'><Controller Level='7'/></Tower>"
        "<Tower Type='TowerArcher'><Controller Level='-3'/></Tower></Towers>"
        "<Fences><Fence Type='TowerArcher'/></Fences>"
        "</Buildings></World>");
    World().RestoreState(&world);

    EXPECT_EQ(World().GetGold(), 5);
    EXPECT_EQ(World().GetSpentGold(), -4);
    EXPECT_EQ(log.Count("left out"), 4);
    const auto& balance = *ObjectGenerator::LevelSpecificData::Instance();
    // Saved levels out of range end up inside 1 to 3: level 7 gives an allowance of 3 and level -3
    // gives 1.
    EXPECT_EQ(balance.maxLevelsEditMode[ObjectGenerator::Index(Kind::TowerFire)], 3);
    EXPECT_EQ(balance.maxLevelsEditMode[ObjectGenerator::Index(Kind::TowerArcher)], 1);
    // Accepted kinds are queued for loading in document order; the rejected fence adds no second
    // TowerArcher.
    EXPECT_EQ(Level::PreloadArchiveManager::Instance()->ToLoad(),
              (std::vector<std::string>{"TowerFire", "TowerArcher"}));
}

}  // namespace
}  // namespace Testing
