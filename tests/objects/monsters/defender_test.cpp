/*
 * Checks how a defender picks targets, keeps its reload, dies and is restored from a save. The
 * fixture builds one defender by hand at a fixed post and does not add it to the world, so running
 * the world alone does not step it. Tests advance time through Guard, which steps the world and
 * then the defender, and read the outcome from dummy monsters that count their hits. The restore
 * test works on separate controllers that borrow only the fixture's level data.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/battlefield.h"
#include "objects/monsters/defender_controller.h"

namespace Testing {
namespace {

class Defenders : public Battlefield {
protected:
    static constexpr int kReload = 1000;
    static constexpr int kLife = 100;

    Defenders() {
        Model::MonsterLevelData levels;
        levels.levelCount = 1;
        Model::MonsterCharacteristic& level = levels.levels[0];
        level.level = 0;
        level.life = level.maxLife = kLife;
        level.attackRadius = 300;
        level.hit.physical = 10;
        level.weapon = ObjectGenerator::EnumWeapon::Arrow;
        level.attackPeriod = kReload;
        // Not zero, so that the test of a defender's death can tell an unpaid reward from a
        // missing one.
        level.reward = 5;

        auto controller = MakeRef<DefenderController>();
        controller->SetLevelData(levels);
        controller->SetHeldMode(ArcherController::HeldMode::HandEffect);
        defender = MakeRef<CBody>();
        defender->SetBodyType(Kind::Defender);
        defender->SetController(controller);
        controller->SetPositionOnPlane(kPost);
    }
    // The fixture is the one that created the body and kept it out of the world, so it also
    // releases its resources.
    ~Defenders() override { defender->FreeResources(); }

    // The defence manager steps its defenders after the world.
    void Guard(int ms) {
        // Rounds up to whole steps: Guard(900) makes 57 of them, which is 912 ms.
        for (; ms > 0; ms -= 16) {
            Run(16);
            defender->update(16);
        }
    }
    // The cast is to a reference, so a controller of another type throws instead of giving null.
    DefenderController& Controller() const { return dynamic_cast<DefenderController&>(*defender->GetController()); }

    static constexpr vector2d<float> kPost{500, 500};
    AutoRef<CBody> defender;
};

TEST_F(Defenders, ShootOncePerReloadAndPreferMonstersThatAreFighting) {
    // Read after the constructor has placed the defender, so the comparison at the end covers what
    // its steps and shots do to the cell.
    const std::uint16_t postCell = Road().CellState(Road().CellOf(kPost));
    const AutoRef<CBody> idle = AddMonster({600, 500}, 100);
    // Both monsters are within the radius of 300, but this one is farther away (150 against 100).
    // Hits on it therefore show that fighting outweighs nearness.
    const AutoRef<CBody> fighting = AddMonster({650, 500}, 100);
    DummyOf(fighting).fighting = defender;

    Guard(kReload - 100);
    EXPECT_EQ(DummyOf(fighting).hits, 0) << "nothing before the first reload has passed";
    Guard(600);
    EXPECT_EQ(DummyOf(fighting).hits, 1);
    EXPECT_EQ(DummyOf(idle).hits, 0);
    // About 4.5 seconds have passed after this, enough for the reloads at 1, 2, 3 and 4 seconds
    // and their arrows, but not for a fifth.
    Guard(3 * kReload);
    EXPECT_EQ(DummyOf(fighting).hits, 4);
    EXPECT_EQ(DummyOf(idle).hits, 0);

    EXPECT_EQ(Controller().GetPositionOnPlane(), kPost);
    EXPECT_EQ(Road().CellState(Road().CellOf(kPost)), postCell) << "a defender takes no cells";
}

TEST_F(Defenders, NeverShootFromOffTheMap) {
    Controller().SetPositionOnPlane({500, 2000});
    // Only 100 away and so well within the radius. The defender's own place off the map is what
    // keeps it from shooting for four reloads.
    const AutoRef<CBody> monster = AddMonster({500, 1900}, 100);
    Guard(4 * kReload);
    EXPECT_EQ(DummyOf(monster).hits, 0);
}

TEST_F(Defenders, PayNothingWhenTheyFall) {
    Guard(32);
    const int gold = World().GetGold();
    Model::HitCharacteristic lethal{.physical = kLife};
    Controller().OnHit({}, &lethal);
    EXPECT_TRUE(Controller().IsDeathState());
    EXPECT_EQ(World().GetGold(), gold);
    EXPECT_EQ(Controller().CostForDeath(), 0);
}

TEST_F(Defenders, KeepTheLifeTheyWereSavedWith) {
    const struct {
        const char* life;
        bool stays;
        int restored;
    } kCases[] = {
        {"40", true, 40},
        {"100000", true, kLife},
        {"0", false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.life);
        const auto controller = MakeRef<DefenderController>();
        // The level data goes in before the restore because it holds the maximum of 100 to which a
        // saved life of 100000 is cut.
        controller->SetLevelData(Controller().LevelData());
        TiXmlElement element("Controller");
        TiXmlElement position("Pos");
        position.SetAttribute("X", "500");
        position.SetAttribute("Y", "500");
        position.SetAttribute("Z", "0");
        element.InsertEndChild(position);
        element.SetAttribute("AmountOfLife", c.life);

        controller->RestoreState(&element);
        // One step follows the restore before the result is read, so a defender saved with no life
        // has to be gone by then.
        controller->update(16);
        EXPECT_EQ(!controller->IsDeallocated(), c.stays);
        // A removed defender has no life worth comparing, so the 0 in the last row is not used.
        if (c.stays) {
            EXPECT_EQ(controller->Life(), c.restored);
        }
    }
}

}  // namespace
}  // namespace Testing
