// What is peculiar to single effects of the battlefield.
#include <map>
#include <vector>

#include "effect_stage.h"
#include "particles/particle_effect_utils.h"
#include "particles/weapons/decelerate_tower.h"
#include "particles/weapons/dragon_fire.h"
#include "particles/weapons/explosions.h"
#include "particles/weapons/fire_tower.h"
#include "particles/weapons/flying_sprites.h"
#include "particles/weapons/lightning.h"
#include "particles/weapons/shaman_magic.h"
#include "particles/world/clouds.h"

namespace ParticleEngine {
namespace {

using WorldEffect = EffectStage;

TEST_F(WorldEffect, AnExplosionsFlameTakesItsRandomValuesInAFixedOrder) {
    const float values[] = {0.5f, 0.25f, 0.2f, 0, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.125f};
    // The cursor moves on before a value is read, so with cursors at zero the first draw takes
    // entry 1. Ten floats and one integer are the whole need of one flame; a changed order would
    // show in the values below.
    std::ranges::copy(values, Math::MathDataPrivate::rand_table + 1);
    Math::MathDataPrivate::rand_table_int[1] = 2;
    Math::MathDataPrivate::current_rand_table = Math::MathDataPrivate::current_rand_table_int = 0;
    scene.groundHeight = 30;
    Bag bag;
    bag.SetFloatProperty(radiusProperty, 200);
    bag.SetIntProperty(levelProperty, 2);
    const auto blast = CreateAs<pExplosion>(Kind::Explosion, &bag);
    blast->EmitPosition({0, 0, 100});
    blast->update(8);

    const ExplosionParticle& flame = blast->Particles()[0];
    EXPECT_NEAR(flame.position.x, -0.15 * 8, 1e-3);
    EXPECT_NEAR(flame.position.y, 100, 1e-3);
    // Positions are relative to the effect, which is at height 100 over ground at 30, so the
    // ground lies at -70. The flame starts 60 above that and has risen at 0.15 a millisecond for 8
    // ms.
    EXPECT_NEAR(flame.position.z, 30 - 100 + 60 + 0.15 * 8, 1e-3);
    EXPECT_FLOAT_EQ(flame.lifeTotal, 2000);
    EXPECT_EQ(flame.colour, (Colour{254, 181, 20, 170}));
    EXPECT_FLOAT_EQ(flame.halfSize.x, 8 * 1.25f * 1.8f);
    // The last value, 0.125, is an eighth of a turn, or a quarter of pi, from which the flame has
    // turned back for 8 ms.
    EXPECT_NEAR(flame.angle, F_PI / 4 - 0.75 * F_PI * 0.008, 1e-5);
}

TEST_F(WorldEffect, TheColumnOfABigExplosionStopsRisingAtItsCap) {
    const auto blast = CreateAs<pBigExplosion>(Kind::BigExplosion);
    Play(*blast, 4000);
    int risen = 0;
    for (const BigExplosionParticle& puff : blast->Particles()) {
        // Each puff that has reached the cap adds one, so the sum is the number of puffs that
        // stopped.
        risen += puff.risen;
        EXPECT_LT(puff.position.z, 420);
    }
    EXPECT_NEAR(risen, 256, 50);
}

TEST_F(WorldEffect, ATrailSwellsToItsFullSize) {
    const auto trail = CreateAs<pFireBall>(Kind::FireBall);
    trail->update(20);
    // The life of a puff decides how far behind the trail reaches. The first puff gets half of the
    // full 800 ms, and the newest after 800 ms of flight gets it all.
    EXPECT_FLOAT_EQ(trail->Particles().front().lifeTotal, 400);
    Play(*trail, 800);
    EXPECT_FLOAT_EQ(trail->Particles().back().lifeTotal, 800);
}

TEST_F(WorldEffect, SnowHangsInTheAirUnlessItsTrailHasALifetime) {
    const auto endless = CreateAs<pSnowBall>(Kind::SnowBall);
    const auto limited = CreateAs<pSnowBall>(Kind::SnowBall);
    limited->SetLifetime(1000);
    Play(*endless, 600);
    Play(*limited, 600);
    // The last particle is the newest, so its velocity is the one given at birth and not what is
    // left after a long flight.
    EXPECT_EQ(endless->Particles().back().velocity, vector3d{});
    EXPECT_NE(limited->Particles().back().velocity, vector3d{});
    Play(*limited, 600);
    EXPECT_TRUE(limited->isObjectDeallocated());
}

TEST_F(WorldEffect, ADragonsBreathReachesItsTargetAndNoFurther) {
    const auto breath = CreateAs<pFireDragon>(Kind::FireDragon);
    // Without a distance the flames would have no life to be given, so none may appear.
    EXPECT_EQ(Play(*breath, 100).Count(), 0) << "it has no distance yet";

    Bag bag;
    bag.SetFloatProperty(distanceProperty, 350);
    breath->SetProperty(&bag);
    ASSERT_GT(Play(*breath, 300).Count(), 10);
    // Life times speed is the way a flame covers, and it must come to the distance whatever speed
    // the flame drew. The flames fly along z of the effect's own frame.
    for (const auto& flame : breath->Particles()) EXPECT_NEAR(flame.lifeTotal * flame.velocity.z, 350, 0.01);

    bag.SetFloatProperty(distanceProperty, 2000);
    breath->SetProperty(&bag);
    Play(*breath, 100);
    // A distance too great for the speed does not lengthen the life beyond 1500 ms, so such a
    // flame stops short.
    EXPECT_EQ(breath->Particles().back().lifeTotal, 1500);
}

TEST_F(WorldEffect, FrostSpiralsOutBothWays) {
    Bag bag;
    bag.SetFloatProperty(radiusProperty, 500);
    const auto burst = CreateAs<pDecelerateExplosionEffect>(Kind::DecelerateExplosion, &bag);
    Play(*burst, 1000);
    for (const auto& spark : burst->Particles()) {
        // This is the cross product of velocity and place, whose sign tells which way the spark
        // goes round the centre. Multiplied by the spark's own sign it must be positive for both
        // senses.
        const float turned = spark.velocity.x * spark.position.y - spark.velocity.y * spark.position.x;
        EXPECT_GT(turned * spark.turningSign, 0);
        EXPECT_NEAR(FastLength(WithoutDepth(spark.position)), 310, 60);
    }
}

TEST_F(WorldEffect, AnArrowFollowsItsProjectileTipFirst) {
    const struct {
        vector3d flight;
        vector2d<float> onScreen;
    } kCases[] = {
        {{1, 0, 0}, {1, 0}}, {{-1, 0, 0}, {-1, 0}}, {{0, 1, 0}, {0, 1}}, {{0, 0, 1}, {0, -1}}, {{1, 1, 0}, {1, 1}}};
    const Effect projectile = Create(Kind::StoneEffect);
    const Effect arrow = Create(Kind::Arrow);
    arrow->Super(projectile.Get());
    for (const auto& c : kCases) {
        projectile->EmitPosition(c.flight * 80);
        // The emission direction of a projectile points backwards, against its flight, so the
        // arrow has to turn it round.
        projectile->EmitDirection(-c.flight);
        arrow->EmitPosition(arrow->EmitPosition());
        const Quads quads = Play(*arrow, 32);

        // The tip is at the bottom of the picture.
        const vector3d along = AtDepth(quads.positions[1] - quads.positions[0], 0);
        // Corner 0 is the top left and corner 1 the bottom left of the picture, so their
        // difference runs from tail to tip. A cosine above 0.999 allows less than 3 degrees of
        // error.
        const vector3d expected = AtDepth(c.onScreen, 0);
        EXPECT_GT(Dot(along, expected) / along.ExactLength() / expected.ExactLength(), 0.999) << &c - kCases;
        EXPECT_NEAR(along.ExactLength(), 2 * 15 * 1.25, 3);
        // The projectile is at 80 along its flight, which is 100 on the screen at 1.25.
        EXPECT_LT(FastLength(quads.Centre(0) - c.onScreen * 100), 0.01);
    }

    // Flight along (0, 1, 1) leaves the map point where it is, since y - z does not change. The
    // arrow then has no direction on the screen and is drawn at half its length.
    projectile->EmitDirection({0, -1, -1});
    const Quads headOn = Play(*arrow, 16);
    EXPECT_NEAR(AtDepth(headOn.positions[1] - headOn.positions[0], 0).ExactLength(), 15 * 1.25, 0.01);
}

TEST_F(WorldEffect, CloudsEnterOutsideTheMapAndCrossIt) {
    const auto clouds = CreateAs<pClouds>(Kind::Clouds);
    clouds->Direction({0, -3});
    clouds->SpeedOfEmit(1000);
    clouds->RemainingCountOfEmmit(50);
    clouds->update(50);
    ASSERT_EQ(Draw(*clouds).Count(), 50);
    for (int i = 0; i < 50; ++i) {
        const vector3d start = clouds->Particles()[i].MapPoint();
        EXPECT_NEAR(start.x, 512, 512);
        // The wind blows towards smaller y, so the clouds start below the lower edge at 768,
        // spread over the whole width of 1024.
        EXPECT_NEAR(start.y, 768 + 240, 70);
        EXPECT_EQ(*clouds->GetZDeph(i), 0);
    }
    Play(*clouds, 2500);
    // After 2550 ms each centre must be on the map, between 0 and 768.
    for (const auto& cloud : clouds->Particles()) EXPECT_NEAR(cloud.MapPoint().y, 384, 384);
}

TEST_F(WorldEffect, NoCloudAppearsWithoutADirectionOrAMap) {
    const auto play = [](std::optional<vector2d<float>> direction) {
        const auto clouds = CreateAs<pClouds>(Kind::Clouds);
        if (direction) clouds->Direction(*direction);
        // Eleven seconds give an endless effect ample time for a birth, so an empty drawing means
        // that births were refused.
        return Play(*clouds, 11'000).Count();
    };
    EXPECT_EQ(play(std::nullopt), 0);
    EXPECT_EQ(play({{0, 0}}), 0);
    scene.mapSize = {0, 0};
    EXPECT_EQ(play({{1, 0}}), 0);
}

TEST_F(WorldEffect, ASearchOfAPictureFindsOnlySolidPixelsAndGivesUpWithoutAny) {
    // Each row stores only the columns from its start up to its end: two pixels, none, and three.
    // The fourth stored pixel, the only one with alpha 240, is thus the second of row 2, at column
    // 1 + 1 = 2.
    const std::int16_t starts[] = {0, 2, 1};
    const std::int16_t ends[] = {2, 2, 4};
    const std::int16_t depths[] = {0, 0, 0, 42, 0};
    std::uint8_t alphas[] = {239, 0, 100, 240, 239};
    const SpriteView picture{4, 3, starts, ends, nullptr, alphas, depths};
    // The search is random, so it is repeated; each try has to end at the single solid pixel.
    for (int i = 0; i < 20; ++i) {
        const auto pixel = ParticleEffectUtils::FindSolidPixel(picture);
        ASSERT_TRUE(pixel);
        EXPECT_EQ(pixel->place, (vector2d<short>{2, 2}));
        EXPECT_EQ(pixel->depth, 42);
    }
    // An alpha of 239 is just below solid, so the search must give up and not go on for ever.
    alphas[3] = 239;
    EXPECT_FALSE(ParticleEffectUtils::FindSolidPixel(picture));
    // One row without pixels, and then a picture without rows, leave nothing to pick from.
    EXPECT_FALSE(ParticleEffectUtils::FindSolidPixel({4, 1, starts + 1, ends + 1}));
    EXPECT_FALSE(ParticleEffectUtils::FindSolidPixel({}));
}

// Notes where the effect was whenever it made a sound.
class SoundLog : public Sound::SoundActionHelperImp<EffectSoundActionCount> {
public:
    using SoundActionHelperImp::PlaySoundForAction;
    AutoRef<Sound::CIwSoundInstSafe> PlaySoundForAction(int, const AutoRef<Sound::SoundInstBindInfoDelegate>& source,
                                                        bool, const CIwSoundParams*, bool) override {
        // The source is asked for its place during the call, which shows whether the effect was
        // placed before it made the sound.
        places.push_back(source->GetSoundObjectPosition());
        return {};
    }

    std::vector<vector3d> places;
};

TEST_F(WorldEffect, ACreationSoundPlaysOnceFromWhereTheEffectIsFirstPlaced) {
    for (const Kind kind : {Kind::Explosion, Kind::Lightning}) {
        const Effect effect = Create(kind);
        const auto sounds = MakeRef<SoundLog>();
        // The helper must be set before the first position, because that position sets off the
        // sound. The second one must add no entry.
        effect->SetSoundActionHelper(sounds);
        effect->EmitPosition({1, 2, 3});
        effect->EmitPosition({4, 5, 6});
        EXPECT_EQ(sounds->places, (std::vector<vector3d>{{1, 2, 3}}));
    }
}

class Bolt : public EffectStage {
protected:
    Bolt() {
        bolt->EmitPosition({100, 300, 0});
        // For a bolt the emission direction holds the point that it strikes, not a direction.
        bolt->EmitDirection({500, 100, 0});
    }

    const AutoRef<pLightning> bolt = CreateAs<pLightning>(Kind::Lightning);
};

TEST_F(Bolt, IsAnUnbrokenStripThatFadesInAndClosesOnItsTarget) {
    EXPECT_EQ(Play(*bolt, 48).Count(), 0) << "it has no shape before its first beat";
    const Quads quads = Play(*bolt, 16);
    ASSERT_GE(quads.Count(), 32);
    EXPECT_LT(FastLength((quads.positions[0] + quads.positions[1]) / 2 - vector2d<float>{100, 300}), 0.01);
    // The last of the 32 segments has both its far corners on the target, so the strip ends in a
    // point.
    EXPECT_EQ(quads.positions[4 * 31 + 2], (vector2d<float>{500, 100}));
    EXPECT_EQ(quads.positions[4 * 31 + 3], (vector2d<float>{500, 100}));
    for (int quad = 0; quad < 32; ++quad) {
        const int at = 4 * quad;
        // The alpha rises by 40 a segment: 0, 40, 80, 120, and from the fifth on 150.
        EXPECT_EQ(quads.colours[at].a, std::min(40 * quad, 150));
        // The whole bolt has one depth, halfway between its ends: 300 at the start and 100 at the
        // target give 200.
        EXPECT_EQ(*bolt->GetZDeph(quad), 200);
        if (quad == 0) continue;
        // A segment begins with the two corners that end the one before, taken in reverse: its
        // corner 0 is the former corner 3, its corner 1 the former corner 2. A difference would
        // show as a gap.
        EXPECT_EQ(quads.positions[at], quads.positions[at - 1]);
        EXPECT_EQ(quads.positions[at + 1], quads.positions[at - 2]);
        EXPECT_EQ(quads.uvs[at], quads.uvs[at - 1]);
    }
    EXPECT_EQ(Draw(*bolt, BaseParticleManager::kMaxVertices - 20).Count(), 5);
}

TEST_F(Bolt, ForksAtMostOnceAndInSevenShapesOutOfEight) {
    std::map<int, int> shapesBySegments;
    for (int i = 0; i < 800; ++i) {
        // Each call makes a new shape at once, without waiting for a beat.
        bolt->Calculate();
        ++shapesBySegments[Draw(*bolt).Count()];
    }
    // This comes before the lookups, because the index operator would add a missing count and hide
    // that a shape did not occur.
    EXPECT_EQ(shapesBySegments.size(), 3u);
    EXPECT_NEAR(shapesBySegments[32], 100, 30);
    // A fork adds 8 or 16 segments. Of eight shapes one has no fork, six have the short one and
    // one has the long one.
    EXPECT_NEAR(shapesBySegments[32 + 8], 600, 40);
    EXPECT_NEAR(shapesBySegments[32 + 16], 100, 30);
}

TEST_F(Bolt, WaitsWhileHiddenAndStillFlickersForItsProjectileOnceItsTimeIsUp) {
    // The remaining count of a bolt is the time in milliseconds that it may still be seen. The 100
    // ms spent hidden take nothing from these 20.
    bolt->RemainingCountOfEmmit(20);
    bolt->Visible(false);
    Play(*bolt, 100);
    EXPECT_FALSE(bolt->isObjectDeallocated());
    bolt->Visible(true);
    // The time runs out early in this play, yet the last frame still has a bolt: being over does
    // not stop it from drawing while something holds it.
    EXPECT_GE(Play(*bolt, 100).Count(), 32);
    EXPECT_TRUE(bolt->isObjectDeallocated());
}

}  // namespace
}  // namespace ParticleEngine
