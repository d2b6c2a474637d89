/*
 * Tests the manager that holds a level's gate and defenders, against a defence file that the tests
 * write into the asset folder. The fixture adds the services that bodies need to those of the
 * world fixture, and lets the manager go before them. A typical test writes the file, loads it
 * with a wanted number of defenders, then restarts, updates, or saves and restores the same
 * manager.
 */
#include "game/world/defence_manager.h"

#include <tinyxml.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "core/random.h"
#include "game/level/level_specific_data.h"
#include "game/world/defence_file.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body_factory.h"
#include "objects/buildings/gate_controller.h"
#include "platform/image_manager.h"
#include "render/animation/animation_object_manager.h"
#include "render/sprite/image_format.h"
#include "world_fixture.h"

namespace Testing {
namespace {

// The file is written as Level/roadmap.defence, so loading by this name depends on the backslash
// being converted.
constexpr char kDefencePath[] = "Level\\roadmap.defence";

// Counts the lost levels.
class LossCounter : public IUnknownObject {
public:
    void OnLost(IUnknownObject*, Model::EventArg*) { ++losses; }
    int losses = 0;
};

class Defence : public WorldTest {
protected:
    Defence() {
        ImageMannagerImp<ImageFormat>::Initialize();
        AnimationObjectManager::Initialize();
        ObjectGenerator::LevelSpecificData::Initialize();
        ObjectGenerator::GameObjectRelationShip::Initialize();
        ObjectGenerator::AbstractFactoryCBody::Initialize();
    }
    ~Defence() override {
        // Left to itself, the member would be released after this body, when the services behind
        // its gate and defenders are gone.
        manager.Reset();
        ObjectGenerator::AbstractFactoryCBody::Terminate();
        ObjectGenerator::GameObjectRelationShip::Terminate();
        ObjectGenerator::LevelSpecificData::Terminate();
        AnimationObjectManager::Terminate();
        ImageMannagerImp<ImageFormat>::Terminate();
    }

    // Five defender positions along x, and seven ruin points.
    void WriteDefenceFile(int positions = 5) {
        DefenceFile file{.gatePosition = {100, 200, 3}};
        // The positions lie at x = 0, 10, 20 and so on, so x alone tells which one a defender
        // took.
        for (int i = 0; i < positions; ++i) file.defenderPositions.push_back({float(10 * i), 50, 0});
        for (int i = 0; i < 7; ++i) file.ruinPoints.push_back({float(i), 1, 2});
        const std::vector<std::uint8_t> bytes = file.Write();
        assets.Write("Level/roadmap.defence",
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // The wanted number comes through the properties, apart from the file, so a test can ask for
    // more or fewer defenders than there are positions.
    bool Load(int wanted) {
        Model::BasePropertyProcessor props;
        props.SetIntProperty(numberOfDefendersProperty, wanted);
        return manager->LoadFromFile(kDefencePath, &props);
    }

    // Two defenders on one position would count once, so a set as large as the list of defenders
    // means that no position was used twice.
    std::set<float> DefenderXs() const {
        std::set<float> xs;
        for (const AutoRef<CBody>& defender : manager->Defenders()) xs.insert(defender->GetObjectPosition().x);
        return xs;
    }

    // Members are made before the constructor's body runs, so the manager is built while the
    // services started there do not exist yet. Its constructor must not need them.
    AutoRef<DefenceManager> manager = MakeRef<DefenceManager>();
};

TEST_F(Defence, PutsTheWantedDefendersOnARandomChoiceOfPositions) {
    WriteDefenceFile();
    ASSERT_TRUE(Load(3));
    ASSERT_TRUE(manager->GetGateObject());
    EXPECT_EQ(manager->GetGateObject()->GetObjectPosition().x, 100);
    EXPECT_EQ(manager->GetGateObject()->GetObjectPosition().y, 200);
    EXPECT_EQ(manager->GetGateController()->GetNumberOfElements(), GateController::kMaxRuinPositions);
    ASSERT_EQ(manager->Defenders().size(), 3u);
    std::set<std::set<float>> choices{DefenderXs()};
    EXPECT_EQ(DefenderXs().size(), 3u) << "three different positions";

    // Three of five positions can be chosen in 10 ways. The first load and eight restarts make
    // nine draws, of which at least two have to differ.
    for (int restart = 0; restart < 8; ++restart) {
        const WeakRef<CBody> oldGate = manager->GetGateObject();
        ASSERT_TRUE(manager->RestartLevel());
        EXPECT_NE(manager->GetGateObject(), oldGate);
        ASSERT_EQ(manager->Defenders().size(), 3u);
        for (float x : DefenderXs()) EXPECT_TRUE(x == 0 || x == 10 || x == 20 || x == 30 || x == 40) << x;
        choices.insert(DefenderXs());
    }
    EXPECT_GT(choices.size(), 1u) << "a restart draws the positions again";
}

TEST_F(Defence, CreatesNoMoreDefendersThanPositionsOrRoomAndNoneWhenNoneAreWanted) {
    // Each case holds the number wanted, the positions in the file and the number expected: 9
    // wanted on 5 positions give 5, and 40 on 40 give the manager's limit.
    const std::tuple<int, int, int> cases[] = {
        {0, 5, 0}, {-2, 5, 0}, {9, 5, 5}, {40, 40, DefenceManager::kMaxDefenders}};
    for (const auto& [wanted, positions, expected] : cases) {
        // One manager loads all the cases, so each load has to replace the defenders of the load
        // before.
        WriteDefenceFile(positions);
        ASSERT_TRUE(Load(wanted));
        EXPECT_TRUE(manager->GetGateObject()) << wanted;
        EXPECT_EQ(int(manager->Defenders().size()), expected) << wanted << " of " << positions;
    }
}

TEST_F(Defence, RefusesAMissingOrDamagedFileWithALineNamingIt) {
    EXPECT_FALSE(Load(2));
    EXPECT_FALSE(manager->GetGateObject());
    // 14 bytes hold the gate's 12 but only 2 of the 4 that the defender count takes.
    assets.Write("Level/roadmap.defence", std::string(14, '\0'));
    // Drops the lines about the missing file, so that the count below is for the damaged one
    // alone.
    log.lines.clear();
    EXPECT_FALSE(Load(2));
    EXPECT_EQ(log.Count("roadmap.defence"), 1);
    EXPECT_FALSE(manager->GetGateObject());
    EXPECT_TRUE(manager->Defenders().empty());
}

TEST_F(Defence, PostsTheLossOnEveryUpdateWhileTheGateIsDown) {
    const AutoRef<LossCounter> counter = MakeRef<LossCounter>();
    ObserveGameEvent(GameEventGameOverLose, counter.Get(), &LossCounter::OnLost);
    WriteDefenceFile();
    // No defenders are wanted, so the gate alone decides the outcome.
    ASSERT_TRUE(Load(0));
    manager->update(16);
    EXPECT_EQ(counter->losses, 0);
    manager->GetGateController()->SetLife(0);
    manager->update(16);
    manager->update(16);
    EXPECT_EQ(counter->losses, 2);
    StopObservingGameEvents(counter.Get());
}

TEST_F(Defence, RestoresAsManyDefendersAsWereSavedAndTheGate) {
    WriteDefenceFile();
    ASSERT_TRUE(Load(2));
    manager->update(16);
    // Half the life differs from that of a new gate, so the check after restoring cannot pass on a
    // gate that was merely rebuilt.
    manager->GetGateController()->SetLife(manager->GetGateController()->MaxLife() / 2);
    const int savedGateLife = manager->GetGateController()->Life();
    manager->Defenders()[0]->GetController()->SetLife(3);
    TiXmlElement saved("DefenceManager");
    manager->SaveState(&saved);
    EXPECT_STREQ(saved.FirstChildElement("Defenders")->Attribute("NumberOfDefenders"), "2");
    ASSERT_TRUE(saved.FirstChildElement("Gate"));

    // The restart makes two defenders again while the saved count now says one, so restoring has
    // to remove one.
    saved.FirstChildElement("Defenders")->SetAttribute("NumberOfDefenders", 1);
    ASSERT_TRUE(manager->RestartLevel());
    // A strong reference, so that the removed defender can still be asked about its state.
    const AutoRef<CBody> second = manager->Defenders()[1];
    manager->RestoreState(&saved);
    ASSERT_EQ(manager->Defenders().size(), 1u);
    EXPECT_TRUE(second->isObjectDeallocated());
    EXPECT_EQ(manager->GetGateController()->Life(), savedGateLife);
    manager->update(16);
    EXPECT_EQ(manager->Defenders()[0]->GetController()->Life(), 3) << "the first step keeps the saved life";

    // The casts give both entries one type, without which the list does not compile.
    for (const char* count : {static_cast<const char*>("-3"), static_cast<const char*>(nullptr)}) {
        ASSERT_TRUE(manager->RestartLevel());
        TiXmlElement odd("DefenceManager");
        // The parent element takes ownership of the linked child and deletes it.
        TiXmlElement& defenders = *odd.LinkEndChild(new TiXmlElement("Defenders"))->ToElement();
        if (count) defenders.SetAttribute("NumberOfDefenders", count);
        manager->RestoreState(&odd);
        EXPECT_TRUE(manager->Defenders().empty()) << (count ? count : "missing");
        EXPECT_TRUE(manager->GetGateObject()) << "a missing gate element leaves the gate";
    }
}

}  // namespace
}  // namespace Testing
