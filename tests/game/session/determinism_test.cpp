#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "core/random.h"
#include "game/field/plane_road.h"
#include "game/level/level_enemy_generator.h"
#include "game/session/game.h"
#include "game/session/session_fixture.h"
#include "game/world/defence_manager.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/placement/building_picker.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

using Kind = ObjectGenerator::EnumCBody;

// Folds everything that the battle is made of into one number per frame.
class Fingerprint {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * kPrime;
    }
    // Integer cells, a whole value at a time.
    template <class Grid>
    void AddGrid(const Grid& grid) {
        for (const auto value : grid) hash_ = (hash_ ^ static_cast<std::uint64_t>(value)) * kPrime;
    }
    void AddBody(const AutoRef<CBody>& body) {
        Add(body->GetBodyType());
        Add(body->isObjectDeallocated());
        const vector3d position = body->GetObjectPosition();
        Add(position.x);
        Add(position.y);
        Add(position.z);
        if (const AutoRef<BaseController>& controller = body->GetController()) Add(controller->Life());
    }
    std::uint64_t Value() const { return hash_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::uint64_t WorldFingerprint() {
    const CWorld& world = *CWorld::Instance();
    Fingerprint print;
    print.Add(world.GetGold());
    print.Add(world.GetSpentGold());
    print.Add(world.GetLife());
    print.Add(world.EnemyGenerator() ? world.EnemyGenerator()->CurrentIndex() : -1);
    for (const std::span<const AutoRef<CBody>> bodies : {world.Units(), world.Towers(), world.Fences()}) {
        print.Add(bodies.size());
        for (const AutoRef<CBody>& body : bodies) print.AddBody(body);
    }
    print.Add(world.Effects().size());
    print.Add(world.Operations().size());
    const PlaneRoad& road = *PlaneRoad::Instance();
    print.AddGrid(road.CellStates());
    print.AddGrid(road.AdoptCosts());
    print.AddGrid(road.FieldMap(PathFinderMain).distances);
    print.AddGrid(road.FieldMap(PathFinderBuilding).distances);
    print.AddGrid(road.FieldMap(PathFinderMain).reached);
    return print.Value();
}

class Determinism : public SessionTest {
protected:
    ~Determinism() override {
        Quit();
        Math::SetRandomSeed(std::nullopt);
    }

    // One whole game from launch: the same level, the same towers at the same moment, the same frames.
    std::vector<std::uint64_t> Play(int frames) {
        Math::SetRandomSeed(20261228);
        Start();
        EnterLevel("Level1");
        EXPECT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderPlay);
        CWorld::Instance()->SetGold(5000);
        EXPECT_EQ(BuildTowers(Kind::TowerArcher, 3), 3);

        std::vector<std::uint64_t> prints;
        prints.reserve(frames);
        std::size_t mostUnits = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The player closes each help message as it comes.
            if (CWorld::Instance()->IsPaused()) PostGameEvent(GameEventDismissHelpMessage);
            host->Frame();
            prints.push_back(WorldFingerprint());
            mostUnits = std::max(mostUnits, CWorld::Instance()->Units().size());
        }
        EXPECT_GT(mostUnits, 0u) << "the waves never came";
        Quit();
        return prints;
    }
};

TEST_F(Determinism, TheSameSeedAndInputsGiveTheSameWorldFrameForFrame) {
    // Long enough for the second finder to draw its tower targets, and for monsters to die in front of the towers.
    constexpr int kFrames = 2500;
    const std::vector<std::uint64_t> first = Play(kFrames);
    // Something else allocated in between, so that the second game's objects lie elsewhere in memory.
    std::vector<std::vector<char>> elsewhere;
    for (int i = 0; i < 64; ++i) elsewhere.emplace_back(std::size_t{4096} << (i % 8));
    const std::vector<std::uint64_t> second = Play(kFrames);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame;
    }
}

}  // namespace
}  // namespace Testing
