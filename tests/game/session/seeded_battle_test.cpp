// The battle that a seed gives, pinned after some seconds of fighting. Work on speed must leave it as it is: any
// change to the order of steps, of random draws or of arithmetic shows here. A change to the rules that is meant
// takes its new figures from the failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>

#include "game/world/world.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "support/battle.h"

namespace Testing {
namespace {

using enum ObjectGenerator::EnumCBody;

// Positions to a tenth of a unit and lives, of every body in the world in order, with the gold and the gate.
struct Digest {
    int units = 0;
    int towers = 0;
    int fences = 0;
    int gold = 0;
    int gate = 0;
    std::uint64_t hash = 1469598103934665603ull;

    void Mix(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ull;
        }
    }

    void Add(std::span<const AutoRef<CBody>> bodies) {
        for (const AutoRef<CBody>& body : bodies) {
            Mix(static_cast<int>(body->GetBodyType()));
            const vector2d<float> at = body->GetPositionOnPlane();
            Mix(std::lround(at.x * 10));
            Mix(std::lround(at.y * 10));
            if (const auto& controller = body->GetController()) Mix(controller->Life());
        }
    }
};

Digest Fight(unsigned seed, int frames) {
    Battle battle;
    EXPECT_TRUE(battle.Ready());
    EXPECT_TRUE(battle.Play("Level1", seed));
    Battle::FillTreasury();
    EXPECT_EQ(battle.AddMonsters({OrcWarrior, Goblin, OrcArcher, DragonRedSmall}, 60), 60);
    EXPECT_EQ(battle.AddTowers({TowerCrossbow, TowerArcher, TowerFire, TowerDecelerate, TowerLightning}, 10), 10);
    EXPECT_EQ(battle.AddFences(12), 12);
    battle.Frames(frames);

    const CWorld& world = *CWorld::Instance();
    Digest digest{.units = static_cast<int>(world.Units().size()),
                  .towers = static_cast<int>(world.Towers().size()),
                  .fences = static_cast<int>(world.Fences().size()),
                  .gold = world.GetGold(),
                  .gate = world.GetLife()};
    digest.Add(world.Units());
    digest.Add(world.Towers());
    digest.Add(world.Fences());
    return digest;
}

TEST(SeededBattle, TheSameSeedGivesTheSameWorld) {
    const Digest first = Fight(7, 900);
    const Digest again = Fight(7, 900);
    EXPECT_EQ(first.hash, again.hash);
    EXPECT_EQ(first.units, again.units);

    // What the world holds after fifteen seconds of this battle.
    EXPECT_EQ(first.units, 65) << "the level's first wave has come";
    EXPECT_EQ(first.towers, 10);
    EXPECT_EQ(first.fences, 8) << "orcs have broken some";
    EXPECT_EQ(first.gold, 99'997'554);
    EXPECT_EQ(first.gate, 6175);
    EXPECT_EQ(first.hash, 0x74668376f2a754f9u) << std::hex << first.hash;
}

}  // namespace
}  // namespace Testing
