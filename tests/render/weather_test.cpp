/*
 * Counts the random numbers the weather draws, to show when it changes and that loading or freeing
 * a level does not restart its clock.
 */
#include "core/random.h"
#include "game/world/world.h"
#include "particles/effect_factory.h"
#include "render/world_decoration_effect_manager.h"
#include "stage.h"

namespace Testing {
namespace {

using Weather = Stage;
using Tables = Math::MathDataPrivate;

TEST_F(Weather, ChangesAtRandomIntervalsWhoseClockRunsOnAcrossLevels) {
    Start();
    ObjectGenerator::AbstractEffectFactory::Initialize();
    CWorld::Initialize();

    // Every period drawn from here on is the one planted last.
    const auto plantPeriod = [](int ms) { std::ranges::fill(Tables::rand_table_int, ms - 5000); };
    plantPeriod(8000);
    WorldDecorationEffectManager weather;
    const auto drawsDuring = [&](int ms) {
        // The tables are read through running positions, so the difference between two positions
        // is the number of draws.
        const unsigned periods = Tables::current_rand_table_int;
        const unsigned rates = Tables::current_rand_table;
        weather.update(ms);
        return std::pair(Tables::current_rand_table_int - periods, Tables::current_rand_table - rates);
    };

    EXPECT_EQ(drawsDuring(7999), std::pair(0u, 0u));
    EXPECT_EQ(drawsDuring(1), std::pair(1u, 0u)) << "no clouds yet, so no rate";
    EXPECT_EQ(drawsDuring(7000), std::pair(0u, 0u));

    plantPeriod(6000);
    weather.LoadDecorationEffects("");
    // Loading drew a period of 6000 but left the clock at 7000, so the next millisecond is already
    // past it. There are clouds now, so a rate is drawn too.
    EXPECT_EQ(drawsDuring(1), std::pair(1u, 1u));
    weather.FreeResources();
    EXPECT_EQ(drawsDuring(6000), std::pair(1u, 0u));

    CWorld::Terminate();
    ObjectGenerator::AbstractEffectFactory::Terminate();
}

}  // namespace
}  // namespace Testing
