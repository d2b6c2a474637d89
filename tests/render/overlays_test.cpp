// What is drawn over the tiles: particle effects, the bands round the view and the range ring.
#include <gmock/gmock.h>

#include "engine/node.h"
#include "particles/base_particle_manager.h"
#include "platform/graphics/engine_sprite.h"
#include "platform/graphics/iw_gx.h"
#include "render/tower_shape_radius.h"
#include "render/water/water_file.h"
#include "stage.h"
#include "support/allocation_counter.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A quad at (300, 400) for each depth, with its tag as its red, and as many vertices more as it is told to count.
class Sparks final : public ParticleEngine::BaseParticleManager {
public:
    struct Spark {
        std::uint8_t tag;
        std::int16_t depth;
    };

    explicit Sparks(std::vector<Spark> sparks, int texture = 0) : sparks_(std::move(sparks)), texture_(texture) {}

    // Writes its quads into vertex_buffer from first onwards and returns the address where they
    // begin. It stops when QuadRoom finds no space, so later sparks are dropped instead of running
    // past the end.
    const vector2d<float>* getVertexs(int first) override {
        ClearQuads();
        for (const Spark& spark : sparks_) {
            if (QuadRoom(first) <= 0) break;
            SetNextQuadDepth(first, spark.depth);
            // Only the first corner gets a place and a red value, so the tests read topLeft.
            AddQuad(first, {{{300, 400}}}, {}, {{{spark.tag}}});
        }
        return vertex_buffer + first;
    }
    int getNumberOfVertexs() const override { return BaseParticleManager::getNumberOfVertexs() + strayVertices; }
    int getIDTexture() const override { return texture_; }
    bool isObjectDeallocated() const override { return finished; }
    void FreeResources() override { ++timesFreed; }

    void update(int) override {}
    void EmitPosition(vector3d) override {}
    void EmitDirection(vector3d) override {}
    int RemainingCountOfEmmit() const override { return 0; }
    void RemainingCountOfEmmit(int) override {}
    void SpeedOfEmit(float) override {}

    bool finished = false;
    int timesFreed = 0;
    int strayVertices = 0;

private:
    std::vector<Spark> sparks_;
    int texture_;
};

class Overlays : public Stage {
protected:
    static AutoRef<Sparks> Add(std::vector<Sparks::Spark> sparks, int texture = 0) {
        auto effect = MakeRef<Sparks>(std::move(sparks), texture);
        Renderer().AddEffect(effect);
        return effect;
    }

    // The tags in drawing order, for each blended batch.
    static std::vector<std::vector<int>> Batches() {
        std::vector<std::vector<int>> batches;
        for (const TRenderNode& node : IwGxDrawRenderNodes()) {
            if (node.material.AlphaMode() != Engine::Blend::Alpha) continue;
            // Added before the quads are looked at, so a batch without quads shows up as an empty
            // list.
            auto& tags = batches.emplace_back();
            for (const Engine::Quad& quad : node.quads) tags.push_back(quad.topLeft.colour.r);
        }
        return batches;
    }

    // Takes the node before the last one, so the list must hold at least two nodes.
    static const std::vector<Engine::Quad>& LastBatch() { return IwGxDrawRenderNodes().rbegin()[1].quads; }
    static vector2d<float> OnScreen(const Engine::Vertex& vertex) {
        return Adaptation::ScreenCoordinateFromEngine({vertex.x, vertex.y});
    }

    static TowerShapeRadius& Ring() { return *TowerShapeRadius::Instance(); }
    static void ShowRing(float radius) {
        Ring().IsRenderable(true);
        Ring().RecalculateShapeWithRadiusAndPosition(radius, {500, 400, 0});
    }
    // Steps of 10 ms; a time that is not a multiple of 10 runs over, so 15 would run 20.
    static void RunRing(int ms) {
        for (; ms > 0; ms -= 10) Ring().update(10);
    }
};

TEST_F(Overlays, EffectsAreDrawnFarToNearInOneBatchPerTexture) {
    Start();
    Add({{1, 0}, {2, -9000}, {3, -12000}});
    Add({{4, -500}}, 1);
    Add({{5, -500}})->Visible(false);
    Add({{6, -9001}, {7, -500}});
    Add({{8, -500}}, 2);
    Render();
    // A lower depth is farther: -12000, -9001, -9000, -500, 0 gives 3, 6, 2, 7, 1 across both
    // effects of texture 0. Tag 5 is invisible and tag 8 has texture 2; neither is drawn.
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre(3, 6, 2, 7, 1), ElementsAre(4)));
}

TEST_F(Overlays, AFinishedEffectIsFreedOnceAndTheRestKeepTheirOrder) {
    Start();
    const auto finished = Add({{1, 0}});
    const auto running = Add({{2, 0}, {3, 0}});
    Add({{4, 0}});
    finished->finished = true;
    Render();
    // At equal depth the quads come out in the reverse order of adding, and the finished effect is
    // already left out.
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre(4, 3, 2)));

    Renderer().FreeResources();
    for (const auto& effect : {finished, running}) {
        EXPECT_EQ(effect->timesFreed, 1);
        // One reference is the test's own variable and the other is the copy in the loop's list,
        // so the renderer holds none.
        EXPECT_EQ(effect->NumberOfReference(), 2);
    }
}

TEST_F(Overlays, TheWorldsScrollWithTheMapAndTheInterfacesDoNot) {
    Start(Phone());
    Renderer().GetScreenBox().LowerLeft({71, 80});  // 160, 180 on the screen
    Add({{1, 0}});
    Render();
    EXPECT_EQ(OnScreen(LastBatch()[0].topLeft), (vector2d<float>{140, 220}));

    ShowRing(300);
    Render();
    ASSERT_EQ(LastBatch().size(), 80u);
    // This corner lies at the ring's centre. Its x of 500 goes from a view 568 wide to 1280
    // pixels, 1126.76 - 160 = 966.76; its y is 400 * 2.25 = 900, less 180.
    EXPECT_NEAR(OnScreen(LastBatch()[0].bottomLeft).x, 500 * 1280 / 568.0 - 160, 0.01);
    EXPECT_NEAR(OnScreen(LastBatch()[0].bottomLeft).y, 900 - 180, 0.01);

    IsometryGraphicEngine::EffectRef list[] = {MakeRef<Sparks>(std::vector<Sparks::Spark>{{1, 0}})};
    // An effect handed over in a list is placed without the scroll, at its own 300, 400.
    Renderer().VisializateEffect(list, 1, nullptr);
    EXPECT_EQ(OnScreen(LastBatch()[0].topLeft), (vector2d<float>{300, 400}));
}

TEST_F(Overlays, AnEffectsStrayVerticesAreHandedOnAndDrawNothing) {
    Start();
    auto scene = std::make_shared<Engine::Scene>();
    scene->AddChild(EngineSprite::create("Effects/effect_empty.png"));
    host->GetDirector().RunScene(scene);

    for (const int stray : {1, 2, 3}) {
        Add({})->strayVertices = stray;
        Add({{7, 0}}, 1);
        Render();
        // The first list's call takes them, the quad list makes no quad of them, and the next list is whole.
        EXPECT_THAT(Batches(), ElementsAre(IsEmpty(), ElementsAre(7))) << stray;
        host->Frame();
        std::vector<int> blended;
        for (const RecordingGraphics::Draw& draw : host->graphics.draws) {
            if (draw.blend != Engine::Blend::Alpha) continue;
            for (const Engine::Quad& quad : draw.quads) blended.push_back(quad.topLeft.colour.r);
        }
        EXPECT_THAT(blended, ElementsAre(7)) << stray;
        // Empties the renderer, so the next round starts without the effects of this one.
        Renderer().FreeResources();
    }
}

TEST_F(Overlays, BandsCoverWhatTheViewLeavesOfTheScreenWhileVerticesLast) {
    Start();
    DisplayManager::Instance()->uiOffsetX = 12;
    DisplayManager::Instance()->uiWidth = 1000;
    Render();
    ASSERT_EQ(LastBatch().size(), 2u);
    // The view spans 12 to 12 + 1000 = 1012, which leaves a band of 12 pixels on either side of a
    // screen 1024 wide.
    EXPECT_EQ(OnScreen(LastBatch()[0].bottomRight), (vector2d<float>{12, 768}));
    EXPECT_EQ(OnScreen(LastBatch()[1].topLeft), (vector2d<float>{1012, 0}));

    Add(std::vector<Sparks::Spark>(30000));
    Add({{1, 0}}, 1);
    ShowRing(300);
    Render();
    // 25000 quads use 100000 vertices. The first effect takes them all, so the second effect, the
    // ring and the bands add no batch after it.
    EXPECT_EQ(LastBatch().size(), 25000u);
}

TEST_F(Overlays, TheRingBouncesToRestAndFadesIn) {
    Start();
    ShowRing(1500);
    Ring().update(10);
    EXPECT_EQ(Ring().color[1].a, 0);
    RunRing(200);
    // The ring overshoots the 1500 asked for by 200, then dips to about 1460 and settles at 1508.
    EXPECT_EQ(Ring().Radius(), 1700);
    Ring().RecalculateShapeWithRadiusAndPositionAnimation(3000, {10, 20, 0});  // only moves a bouncing ring
    RunRing(100);
    EXPECT_NEAR(Ring().Radius(), 1460, 10);
    RunRing(500);
    EXPECT_EQ(Ring().Radius(), 1508);

    EXPECT_EQ(Ring().color[1], (UserInterface::UIColour{58, 124, 255, 220}));
    // With four vertices to a quad, this is the second vertex of the last of the 80 quads. The
    // opacity goes from 220 in the first quad to 3 here.
    EXPECT_EQ(Ring().color[4 * 79 + 1].a, 3);
    EXPECT_EQ(Ring().vertex[1], (vector2d<float>{10, 20}));
    // Neighbouring quads meet in exactly the same corner, which leaves no gap in the rim.
    EXPECT_EQ(Ring().vertex[0], Ring().vertex[7]);
    EXPECT_NEAR(std::hypot(Ring().vertex[0].x - 10, Ring().vertex[0].y - 20), 1508, 0.1);

    // On a ring at rest this call does change the radius: the way from 1508 to 1808 takes about
    // 1200 ms, as 1190 is too short and 1210 is enough.
    Ring().RecalculateShapeWithRadiusAndPositionAnimation(1808, {});
    RunRing(1190);
    EXPECT_LT(Ring().Radius(), 1808);
    RunRing(20);
    EXPECT_EQ(Ring().Radius(), 1808);
}

TEST_F(Overlays, TheRingVanishesAsSoonAsItHasShrunkAtAnyFrameRate) {
    Start();
    for (const int ms : {1, 16, 128}) {
        ShowRing(1500);
        // One second lets the bounce finish, so the shrinking starts from a ring at rest.
        RunRing(1000);
        Ring().RecalculateShapeOnHide();
        // The ring must be shown as long as its radius is 100 or more, and be gone after the very
        // update that takes it lower, so that no tiny ring stays for another frame.
        while (Ring().Radius() >= 100) {
            ASSERT_TRUE(Ring().IsRenderable());
            Ring().update(ms);
        }
        EXPECT_FALSE(Ring().IsRenderable()) << ms;

        ShowRing(1500);
        RunRing(1000);
        Ring().Reset();
        Ring().update(ms);
        EXPECT_FALSE(Ring().IsRenderable()) << ms;
    }
}

TEST_F(Overlays, AWarmSceneIsDrawnWithoutAllocating) {
    WriteFile(WaterIndexPath("map"), WriteWaterIndex(1));
    // The area is 20 by 20, hence the 400 bytes.
    WriteFile(WaterAreaPath("map", 0), WriteWaterArea({10, 10, 20, 20, std::vector<std::uint8_t>(400, 2)}));
    Start();
    WriteFrames(Kind::Kamikaze, Block(30, 40, kRed));
    const auto walker = AddBody(Kind::Kamikaze, {kWall.left, 250});
    const auto baked = AddBody(Kind::Kamikaze, {100, 100}, RENDER_FLAG::Baked);
    LayerOf(walker).SoftOcclusionEdge = true;
    LayerOf(walker).SetAnimationEffect(EFFECT_ANIMATION::Glare);
    Add({{1, 0}, {2, -500}});
    ShowRing(300);

    const auto run = [&] {
        const std::size_t before = allocationCount;
        for (int frame = 0; frame < 20; ++frame) {
            walker->update(50);
            baked->update(50);
            Renderer().update(50);
            Ring().update(50);
            Render();
        }
        return allocationCount - before;
    };
    // The first run may fill caches and grow buffers, and it proves that the counter counts. The
    // second repeats the same 20 frames and has to make do with what is there.
    EXPECT_GT(run(), 0);
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace Testing
