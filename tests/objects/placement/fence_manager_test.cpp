/*
 * Follows the drawing of a fence from its pointer to the finished segments. ShowPreview and
 * AcceptPointer set the first point, AddNewPoint leads the stroke on and lays previews along it,
 * and Accept, Cancel or Revert settle what becomes of them. Previews are pieces of three steps
 * that share their end cells, so two in a row cover seven cells. The checks read the cell states,
 * the gold, the tints and the events that say whether there is anything to build.
 */
#include "objects/placement/fence_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "objects/buildings/fence_controller.h"
#include "placement_field.h"
#include "render/animation/movement_animation.h"

namespace {

using Testing::PlacementField;

constexpr GridCell kStart{40, 40};
constexpr int kFenceCost = 25;

class FenceDrawing : public PlacementField {
protected:
    FenceDrawing() : fences(MakeRef<FenceManager>()) {}
    ~FenceDrawing() override { fences = nullptr; }

    // Drops the fence button on `cell`.
    bool Start(GridCell cell = kStart) {
        fences->ShowPreview(cell, {PlanePointOf(cell).x, PlanePointOf(cell).y, 0});
        return fences->AcceptPointer();
    }
    // The offset counts from kStart, not from the point before, and `continuing` makes the new
    // point replace the last one of the stroke.
    bool Add(GridCell offset, bool continuing = false) { return fences->AddNewPoint(kStart + offset, continuing); }

    static EFFECT_ANIMATION TintOf(const AutoRef<CBody>& body) {
        return body->Layer(ComplexAnimationType::Body)->EffectKind();
    }
    // Sees previews: a fence that has been built carries CellFenceSolid in place of this bit.
    static bool IsFence(GridCell cell) { return (StateOf(cell) & CellFence) != 0; }
    // Pointers in the world that are not yet deallocated.
    int PointersShown() const {
        return static_cast<int>(std::ranges::count_if(World().Fences(), [](const AutoRef<CBody>& body) {
            return body && body->GetBodyType() == ObjectGenerator::FencePointer && !body->isObjectDeallocated();
        }));
    }
    int StandingFences() const {
        int count = 0;
        for (const AutoRef<CBody>& body : World().Fences()) {
            if (body && body->GetBodyType() == ObjectGenerator::FenceWood && !body->isObjectDeallocated()) ++count;
        }
        return count;
    }

    AutoRef<FenceManager> fences;
};

// Seven steps hold two segments of three, which cover the cells 0 to 6, and the seventh step is
// dropped.
TEST_F(FenceDrawing, CutsAStrokeIntoSegmentsOfThreeStepsAndDropsTheRest) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({7, 0}));
    EXPECT_EQ(fences->Previews().size(), 2u);
    for (int x = 0; x <= 6; ++x) EXPECT_TRUE(IsFence(kStart + GridCell{x, 0})) << x;
    EXPECT_FALSE(IsFence(kStart + GridCell{7, 0}));
    EXPECT_EQ(posted->Count(GameEventFenceCanBeBuilt), 1);

    // The point moved back to where the segments end, so three more steps make one more.
    ASSERT_TRUE(Add({9, 0}));
    EXPECT_EQ(fences->Previews().size(), 3u);
    EXPECT_TRUE(IsFence(kStart + GridCell{9, 0}));
}

TEST_F(FenceDrawing, WalksDiagonallyFirstAndThenStraight) {
    ASSERT_TRUE(Start());
    // The target is six steps along x and three along y: three diagonal steps reach (3, 3) and
    // three straight ones (6, 3), which makes two segments.
    ASSERT_TRUE(Add({6, 3}));
    ASSERT_EQ(fences->Previews().size(), 2u);
    for (int step = 0; step <= 3; ++step) EXPECT_TRUE(IsFence(kStart + GridCell{step, step})) << step;
    for (int x = 4; x <= 6; ++x) EXPECT_TRUE(IsFence(kStart + GridCell{x, 3})) << x;
}

TEST_F(FenceDrawing, WaitsForASecondPointThatMakesASegment) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({2, 0}));
    ASSERT_TRUE(Add({1, 0}));
    EXPECT_TRUE(fences->Previews().empty());
    EXPECT_EQ(posted->Count(GameEventFenceCanBeBuilt), 0);
    // Two steps from the point before, but three from the start. The points too close to make a
    // segment have not moved the place from which the steps are counted.
    ASSERT_TRUE(Add({3, 0}));
    EXPECT_EQ(fences->Previews().size(), 1u);
    EXPECT_EQ(posted->Count(GameEventFenceCanBeBuilt), 1);
}

TEST_F(FenceDrawing, TintsThePreviewsGreenAsFarAsTheGoldReaches) {
    // A segment costs 25, so the running sums are 25, 50 and 75, and 60 covers the first two.
    World().SetGold(60);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({9, 0}));
    ASSERT_EQ(fences->Previews().size(), 3u);
    EXPECT_EQ(TintOf(fences->Previews()[0]), EFFECT_ANIMATION::Green);
    EXPECT_EQ(TintOf(fences->Previews()[1]), EFFECT_ANIMATION::Green);
    EXPECT_EQ(TintOf(fences->Previews()[2]), EFFECT_ANIMATION::Red);

    World().SetGold(3 * kFenceCost);
    // The tints follow the gold on an update, with no new point needed.
    fences->update(16);
    EXPECT_EQ(TintOf(fences->Previews()[2]), EFFECT_ANIMATION::Green);
}

TEST_F(FenceDrawing, BuildsWhatTheGoldPaysForOnAccept) {
    World().SetGold(60);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({9, 0}));
    fences->Accept();
    Step();

    EXPECT_EQ(World().GetGold(), 60 - 2 * kFenceCost);
    EXPECT_EQ(StandingFences(), 2);
    EXPECT_TRUE(fences->Previews().empty());
    // Cell 6 ends the paid second segment and begins the unpaid third, and it has to stay solid
    // when the third is taken away.
    for (int x = 0; x <= 6; ++x) EXPECT_TRUE(StateOf(kStart + GridCell{x, 0}) & CellFenceSolid) << x;
    // The unpaid segment has given its cells back.
    for (int x = 7; x <= 9; ++x) {
        const GridCell cell = kStart + GridCell{x, 0};
        EXPECT_EQ(StateOf(cell), LoadedStates()[cell]) << x;
    }
}

TEST_F(FenceDrawing, LeavesTheGroundAsItWasOnCancel) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({6, 0}));
    ASSERT_TRUE(Add({6, 6}));
    ASSERT_FALSE(ChangedCells().empty());
    fences->Cancel();
    Step();
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(StandingFences(), 0);
    EXPECT_EQ(World().GetGold(), kGold);
    EXPECT_EQ(fences->PointCount(), 0);
}

TEST_F(FenceDrawing, TakesBackTheLastPointWithItsSegments) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({6, 0}));
    fences->Revert();
    EXPECT_TRUE(fences->Previews().empty());
    EXPECT_EQ(fences->PointCount(), 1);
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(posted->Count(GameEventFenceCanNotBeBuilt), 1);

    // The last point goes with the pointer. Undoing again finds nothing to take back, and says once more that
    // nothing can be built, so that the panel keeps its buttons off.
    fences->Revert();
    EXPECT_EQ(fences->PointCount(), 0);
    EXPECT_EQ(posted->Count(GameEventFenceCanNotBeBuilt), 2);
    Step();
    EXPECT_EQ(PointersShown(), 0);
    fences->Revert();
    EXPECT_EQ(fences->PointCount(), 0);
    EXPECT_EQ(posted->Count(GameEventFenceCanNotBeBuilt), 3);

    // A pointer shown before any point is dropped too, and the next drag brings a new one.
    fences->ShowPreview(kStart, {PlanePointOf(kStart).x, PlanePointOf(kStart).y, 0});
    ASSERT_EQ(PointersShown(), 1);
    fences->Revert();
    EXPECT_EQ(posted->Count(GameEventFenceCanNotBeBuilt), 4);
    Step();
    EXPECT_EQ(PointersShown(), 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(fences->PointCount(), 1);
    EXPECT_EQ(PointersShown(), 1);
}

TEST_F(FenceDrawing, ReplacesThePointOfTheSameStroke) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({3, 0}));
    // Takes the place of (3, 0) and its segment, so the count stays at two: the start and one more
    // point.
    ASSERT_TRUE(Add({0, 3}, true));
    EXPECT_EQ(fences->Previews().size(), 1u);
    EXPECT_EQ(fences->PointCount(), 2);
    EXPECT_FALSE(IsFence(kStart + GridCell{3, 0}));
    EXPECT_TRUE(IsFence(kStart + GridCell{0, 3}));
}

TEST_F(FenceDrawing, JoinsAFencePassingClose) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Add({6, 0}));
    fences->Accept();
    ASSERT_TRUE(Start(kStart + GridCell{3, 10}));
    // Two cells beside the standing fence the point snaps onto it, so the stroke reaches one cell further than the
    // eight steps from its start would.
    ASSERT_TRUE(Add({3, 2}));
    EXPECT_FALSE(fences->Previews().empty());
    // Snapped onto the row y = 0 the stroke has ten steps, and its three segments end at y = 1.
    // Eight steps would have held two segments, ending at y = 4.
    EXPECT_TRUE(IsFence(kStart + GridCell{3, 1}));
}

TEST_F(FenceDrawing, FindsNoPlaceAwayFromFenceGround) {
    for (LevelFieldFile::Cell& cell : field.cells) cell.flags = FieldTowerGround;
    // The nearest fence ground is at first eleven cells away, which is too far; ground at ten
    // cells, added further down, is found.
    field.At(kStart + GridCell{11, 0}).flags = FieldFenceGround;
    LoadField();
    EXPECT_FALSE(Start());
    EXPECT_EQ(fences->PointCount(), 0);

    field.At(kStart + GridCell{10, 0}).flags = FieldFenceGround;
    LoadField();
    EXPECT_TRUE(Start());
}

TEST_F(FenceDrawing, RefusesPointsBeyondItsCapacity) {
    ASSERT_TRUE(Start());
    // Back and forth by one step: points that never make a segment.
    for (int i = 1; i < 1024; ++i) ASSERT_TRUE(Add({i % 2, 0})) << i;
    EXPECT_EQ(fences->PointCount(), 1024);
    // Start gave the first point and the loop 1023 more. This one lies three steps from the start,
    // enough for a segment, and is still turned down.
    EXPECT_FALSE(Add({3, 0}));
    EXPECT_EQ(fences->PointCount(), 1024);
}

}  // namespace
