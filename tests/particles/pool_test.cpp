/*
 * Checks the particle pool with the simplest particles that can live in it, and then two helpers
 * of its arithmetic. Each pool test makes Dots with a chosen capacity, rate, count and list of
 * lives, steps them by hand and looks at the living particles or at the quads that a drawing
 * wrote. Because a dot neither moves nor changes its look by itself, what a test sees comes from
 * the pool: emission, removal, carrier, projection and occlusion. The keyframe and sphere tests
 * need no stage and run as plain tests.
 */
#include <gmock/gmock.h>

#include <vector>

#include "effect_stage.h"
#include "particles/pool/particle_manager.h"

namespace ParticleEngine {
namespace {

using testing::ElementsAre;

// White particles that stand still where they are born, and take their lives from a list in turn.
class Dots : public StaticParticleManager<CommonParticleStatic> {
public:
    // The default life of a million milliseconds outlasts every test that does not pass its own
    // list.
    explicit Dots(PoolSettings settings, float rate, int count, std::vector<float> lives = {1e6f})
        : StaticParticleManager(settings), lives_(std::move(lives)) {
        SpeedOfEmit(rate);
        RemainingCountOfEmmit(count);
        Active(true);
    }

    std::vector<float> Lives() const {
        std::vector<float> lives;
        for (const auto& dot : Particles()) lives.push_back(dot.lifeTotal);
        return lives;
    }

    // Both are read at a birth only, so a test must set them before the update that emits.
    vector3d birthPlace;
    float angle = 0;

private:
    void initPolicy(CommonParticleStatic& dot) override {
        // The list starts over when there are more births than lives, so it must not be empty.
        dot.SetLife(lives_[born_++ % lives_.size()]);
        dot.position = birthPlace;
        dot.colour = UserInterface::kWhite;
        // Half sizes are in screen pixels already; only the place is scaled from view to screen.
        dot.halfSize = {4, 2};
        dot.angle = angle;
        dot.frame = Frame::Puff;
    }
    void updatePolicy(CommonParticleStatic& dot, float ms) override { dot.Fly(ms); }

    std::vector<float> lives_;
    std::size_t born_ = 0;
};

using Pool = EffectStage;

TEST_F(Pool, EmissionCarriesItsSpareMillisecondsOver) {
    const struct {
        float rate;
        int stepMs;
        int steps;
        // At 25 a second a particle is due every 40 ms, so two steps of 16 give none and the
        // third, at 48, gives one. The 19 fit a carry in whole milliseconds: two births at 128 a
        // second cost 15 of 16 ms, one is kept each step, and the ninth step has 24 ms, enough for
        // three. The last case has 160 due, but the count allows 40.
        std::size_t born;
    } kCases[] = {
        {128, 16, 1, 2}, {128, 16, 9, 19},  {25, 16, 2, 0},      {25, 16, 3, 1},
        {0, 16, 100, 0}, {10'000, 0, 5, 0}, {10'000, 16, 1, 40},
    };
    for (const auto& c : kCases) {
        const auto dots = MakeRef<Dots>(PoolSettings{64}, c.rate, 40);
        for (int i = 0; i < c.steps; ++i) dots->update(c.stepMs);
        EXPECT_EQ(dots->Particles().size(), c.born) << c.rate << " a second for " << c.steps << " steps";
    }
}

TEST_F(Pool, ParticlesDueAtAFullPoolLoseTheirTimeButNotTheirTurn) {
    const auto dots = MakeRef<Dots>(PoolSettings{2}, 100, 10, std::vector<float>{50});
    dots->update(50);
    // Five are due in 50 ms and two find a place. The other three are not taken off the count, so
    // 8 remain and not 5.
    EXPECT_EQ(dots->RemainingCountOfEmmit(), 8);
    // The dead still hold their places while this update emits.
    dots->update(10);
    EXPECT_TRUE(dots->Particles().empty());
    dots->update(10);
    // Both places are free now, yet one dot is born: only the last 10 ms count, not the time lost
    // at the full pool.
    EXPECT_EQ(dots->Particles().size(), 1u);
}

TEST_F(Pool, TheLivingKeepTheirOrderAndTheLastDeathEndsTheEffect) {
    const auto dots = MakeRef<Dots>(PoolSettings{8}, 10'000, 6, std::vector<float>{5, 0, 7, 0, 0, 3});
    dots->update(1);
    // Dots with no life go in the very update that bears them, and closing the gaps must not
    // reorder the rest.
    EXPECT_THAT(dots->Lives(), ElementsAre(5, 7, 3));
    dots->update(10);
    EXPECT_EQ(Draw(*dots).Count(), 3) << "the dead are drawn once more";
    // The end is noticed by an update that finds neither living particles nor births to come,
    // which is one later than the last death.
    EXPECT_FALSE(dots->isObjectDeallocated());
    dots->update(1);
    EXPECT_TRUE(dots->isObjectDeallocated());
}

TEST_F(Pool, ASpentLifetimeEndsTheEffectWithItsParticles) {
    const auto dots = MakeRef<Dots>(PoolSettings{8}, 1000, 100);
    dots->SetLifetime(20);
    dots->update(16);
    EXPECT_FALSE(dots->isObjectDeallocated());
    dots->update(16);
    // After 32 ms the lifetime of 20 is over, and the effect ends although its dots have most of
    // their million milliseconds left and births are still due.
    EXPECT_TRUE(dots->isObjectDeallocated());
    EXPECT_EQ(Play(*dots, 16).Count(), 0);
}

TEST_F(Pool, AQuadIsScaledToTheScreenAndTurnedAboutItsCentre) {
    const auto dots = MakeRef<Dots>(PoolSettings{1}, 10'000, 1);
    dots->angle = F_PI / 2;
    dots->EmitPosition({80, 50, 10});
    dots->update(1);
    // Writing starts at vertex 8, so the dot becomes the third quad, and its depth is found at
    // index 2.
    const Quads quads = Draw(*dots, 8);

    // The field point (80, 50, 10) is the map pixel (80, 40), which is (100, 50) on the screen at
    // 1.25. The quarter turn takes the top left corner from (-4, -2) off the centre to (-2, 4),
    // giving (98, 54). The corners run top left, bottom left, bottom right, top right.
    const vector2d<float> expected[] = {{98, 54}, {102, 54}, {102, 46}, {98, 46}};
    for (int corner = 0; corner < kQuadCorners; ++corner) {
        EXPECT_NEAR(quads.positions[corner].x, expected[corner].x, 1e-3);
        EXPECT_NEAR(quads.positions[corner].y, expected[corner].y, 1e-3);
    }
    EXPECT_EQ(quads.uvs[0], (vector2d<float>{0.2578125f, 0.375f}));
    EXPECT_EQ(quads.uvs[1], (vector2d<float>{0.2578125f, 0.5f}));
    EXPECT_EQ(quads.uvs[2], (vector2d<float>{0.5078125f, 0.5f}));
    EXPECT_EQ(*dots->GetZDeph(2), 60);
}

TEST_F(Pool, DrawingStopsAtTheWindowAndAtTheEndOfTheBuffers) {
    const auto dots = MakeRef<Dots>(PoolSettings{8}, 10'000, 8);
    dots->update(1);
    // Twelve free vertices hold three quads. Two hold none, because a quad is written whole or not
    // at all.
    EXPECT_EQ(Draw(*dots, BaseParticleManager::kMaxVertices - 12).Count(), 3);
    EXPECT_EQ(Draw(*dots, BaseParticleManager::kMaxVertices - 2).Count(), 0);
    scene.window = {100, 100, 200, 200};
    EXPECT_EQ(Draw(*dots).Count(), 0);
}

TEST_F(Pool, AParticleKeepsThePlaceAndDirectionThatItsCarrierHadAtItsBirth) {
    // With a rate of zero the carrier emits nothing; it only lends its place and direction.
    auto carrier = MakeRef<Dots>(PoolSettings{1}, 0, 1);
    const auto dots = MakeRef<Dots>(PoolSettings{8}, 1000, 8);
    dots->birthPlace = {0, 0, 10};
    dots->Super(carrier.Get());
    const auto emitOne = [&] {
        dots->EmitPosition({1, 0, 0});
        dots->EmitDirection({0, 0, 1});
        dots->update(1);
    };

    carrier->EmitPosition({100, 0, 0});
    carrier->EmitDirection({0, 5, 0});
    emitOne();
    carrier->EmitPosition({200, 0, 0});
    carrier->EmitDirection({-5, 0, 0});
    emitOne();
    // The effect does not keep its carrier alive, and without it falls back on its own place and
    // direction.
    carrier.Reset();
    emitOne();

    // The 10 along z is laid along the direction of the carrier, whose length does not matter,
    // while the effect's own offset of 1 is added unturned. The second dot is thus at 200 + 1 - 10
    // = 191.
    const vector3d expected[] = {{101, 10, 0}, {191, 0, 0}, {1, 0, 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT((scene.MapToField(dots->Particles()[i].MapPoint()) - expected[i]).ExactLength(), 0.01f) << i;
    }
}

TEST_F(Pool, AFadingParticleStartsAtItsDepthAndThenFollowsTheSceneryAtASteadyPace) {
    const auto dots = MakeRef<Dots>(PoolSettings{1, OcclusionRule::DepthFade(128, 256)}, 10'000, 1);
    scene.sceneryDepth = 100;
    // The dot has depth 0 and is 100 behind the scenery, which leaves 256 - 100 = 156 parts of
    // 256. It is born with that value and does not fade towards it.
    EXPECT_EQ(Play(*dots, 48).colours[0].a, 255 * 156 / 256);
    scene.sceneryDepth = -1;
    // The pace is 2 parts a millisecond: 16 ms raise 156 to 188, the next 48 reach the limit of
    // 256, and 112 on the way down leave 32.
    EXPECT_EQ(Play(*dots, 16).colours[0].a, 255 * 188 / 256);
    EXPECT_EQ(Play(*dots, 48).colours[0].a, 255);
    scene.sceneryDepth = 1000;
    EXPECT_EQ(Play(*dots, 112).colours[0].a, 255 * 32 / 256);
    EXPECT_EQ(Play(*dots, 16).Count(), 0);
    // The fade goes into the drawn colour only; the particle keeps its own.
    EXPECT_EQ(dots->Particles()[0].colour.a, 255);
}

TEST_F(Pool, AHidingParticleKeepsEachStateForItsDelay) {
    const auto dots = MakeRef<Dots>(PoolSettings{1, OcclusionRule::ShowHide(30, 50)}, 10'000, 1);
    const struct {
        std::int16_t scenery;
        int drawn;
    } kSteps[] = {{50, 1}, {51, 1}, {51, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {51, 0}};
    for (const auto& step : kSteps) {
        scene.sceneryDepth = step.scenery;
        EXPECT_EQ(Play(*dots, 10).Count(), step.drawn) << "step " << &step - kSteps;
    }

    // Forty seconds of pause, in which it is drawn but not updated.
    for (int frame = 0; frame < 4000; ++frame) Draw(*dots);
    scene.sceneryDepth = 0;
    // No update came in between, so the delay must have run out through the drawings alone.
    EXPECT_EQ(Draw(*dots).Count(), 1);
}

TEST(Keyframes, ValuesAreMixedBetweenKeyframesAndTheCursorStaysInTheTable) {
    static constexpr Keyframe<Colour> kRamp[] = {{0, {0, 255, 10, 0}}, {0.2f, {101, 0, 10, 200}}, {1, {0, 0, 0, 0}}};
    Cursor cursor = 0;
    // Halfway between the first two keys the channels are 50.5, 127.5, 10 and 100, and fractions
    // are dropped.
    EXPECT_EQ(ParticleMathHelper::procParam<Colour>(kRamp, cursor, 0.1f), (Colour{50, 127, 10, 100}));
    ParticleMathHelper::Step<Colour>(kRamp, cursor, 0.2f);
    // An age exactly on a key still belongs to the stretch before it. Past the end the cursor
    // stays on the last stretch, so the key after it can be read.
    EXPECT_EQ(cursor, 0);
    ParticleMathHelper::Step<Colour>(kRamp, cursor, 7);
    EXPECT_EQ(cursor, 1);
    // With -50 of 100 ms left the age would come to 1.5; it is held at 1.
    EXPECT_EQ(AgeOf(-50, 100), 1);
}

TEST(SphereVector, AnglesAreExactOnTheAxesAndDiagonals) {
    const struct {
        vector3d v;
        float theta;
        float phi;
    } kCases[] = {
        {{0, 0, 0}, 0, 0},
        {{0, 0, 1}, 0, 0},
        {{0, 0, -1}, F_PI, 0},
        {{1, 0, 0}, F_PI / 2, 0},
        {{0, 1, 0}, F_PI / 2, F_PI / 2},
        {{0, -1, 0}, F_PI / 2, 3 * F_PI / 2},
        {{-1, 1, 0}, F_PI / 2, 3 * F_PI / 4},
        {{-3, -1, 0}, F_PI / 2, 13 * F_PI / 12},
        {{3, 1, 0}, F_PI / 2, F_PI / 12},
    };
    for (const auto& c : kCases) {
        sphere_vector sphere;
        fast_to_sphere(c.v, sphere);
        // The remainder folds whole turns away, so that an angle just below a full turn counts as
        // close to zero.
        EXPECT_NEAR(std::remainder(sphere.theta - c.theta, 2 * F_PI), 0, 1e-5) << &c - kCases;
        EXPECT_NEAR(std::remainder(sphere.phi - c.phi, 2 * F_PI), 0, 1e-5) << &c - kCases;
    }
}

}  // namespace
}  // namespace ParticleEngine
