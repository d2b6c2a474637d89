/*
 * Takes one fence segment through its life on a real grid: shown as a preview, built, hit, broken,
 * saved and restored. Make gives the body with its controller, Preview lays it on four cells, and
 * Standing goes on to build and pay for it. The checks read what the controller shares with the
 * rest of the game, which is the state bits of the cells, the gold of the world and the movement
 * the body shows. A refused or removed fence has to leave the cells as they were.
 */
#include "objects/buildings/fence_controller.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "placement_field.h"
#include "platform/config_manager.h"
#include "render/animation/movement_animation.h"

namespace {

using Testing::PlacementField;
using Flags = FenceController::FlagsState;

constexpr int kFenceLife = 4000;
constexpr int kFenceCost = 25;

class Fence : public PlacementField {
protected:
    // The controller pointer holds no reference of its own, so the body is kept beside it for as
    // long as the pointer is used.
    struct Segment {
        AutoRef<CBody> body;
        FenceController* controller = nullptr;
    };

    static Segment Make() {
        Segment segment;
        segment.body = ObjectGenerator::AbstractFactoryCBody::Instance()->Create(ObjectGenerator::FenceWood);
        segment.controller = dynamic_cast<FenceController*>(segment.body->GetController().Get());
        return segment;
    }

    // A preview of four cells from `start` along `direction`.
    static Segment Preview(GridCell start, GridCell direction) {
        Segment segment = Make();
        // The body stands two steps from the start, on the third of the four cells: (42, 40) for
        // the start (40, 40) and the direction (1, 0).
        segment.body->SetPositionOnPlane(PlanePointOf(start + direction * 2));
        segment.controller->SetDirection(direction);
        segment.controller->SetStartPosition(start);
        segment.controller->SetBound(4);
        // The shape has to be complete by now, since this call marks the cells and settles the
        // state: Preview, or NotPlaced when the segment may not lie there.
        segment.controller->initializePreview();
        return segment;
    }

    static Segment Standing(GridCell start, GridCell direction) {
        Segment segment = Preview(start, direction);
        segment.controller->SetNormalView();
        return segment;
    }

    static void Hit(FenceController& fence, int physical) {
        const Model::HitCharacteristic hit{.physical = physical};
        fence.OnHit({}, &hit);
    }
};

TEST_F(Fence, PreviewsItsCellsAndThenTakesThemForRealAndPays) {
    const Segment fence = Preview({40, 40}, {1, 0});
    ASSERT_EQ(fence.controller->State(), Flags::Preview);
    // Masking both bits and comparing with one shows that the cell is marked as a fence but not
    // yet as a solid one.
    for (int x = 40; x < 44; ++x) EXPECT_EQ(StateOf({x, 40}) & (CellFence | CellFenceSolid), CellFence) << x;
    EXPECT_TRUE(StateOf({41, 39}) & CellFenceBound);
    EXPECT_TRUE(StateOf({41, 41}) & CellFenceBound);
    EXPECT_TRUE(fence.controller->IsStandStillState());
    EXPECT_FALSE(fence.controller->IsCanBeSelected());

    fence.controller->SetNormalView();
    EXPECT_EQ(fence.controller->State(), Flags::Intact);
    EXPECT_EQ(World().GetGold(), kGold - kFenceCost);
    for (int x = 40; x < 44; ++x) EXPECT_EQ(StateOf({x, 40}) & (CellFence | CellFenceSolid), CellFenceSolid) << x;
    EXPECT_TRUE(StateOf({41, 41}) & CellFenceBoundSolid);
    EXPECT_TRUE(fence.controller->IsCanBeSelected());

    fence.controller->RemoveFromPlaneRoad();
    EXPECT_TRUE(ChangedCells().empty());
}

TEST_F(Fence, MayMeetAnotherFenceAtTwoCellsButNotThree) {
    const Segment first = Preview({40, 40}, {1, 0});
    // Runs from (41, 38) to (41, 41) and so shares one cell, (41, 40), with the first fence.
    const Segment across = Preview({41, 38}, {0, 1});
    EXPECT_EQ(across.controller->State(), Flags::Preview);

    const std::vector<GridCell> before = ChangedCells();
    // Covers x from 41 to 44 and so lies on 41, 42 and 43 of the first fence, one cell over the
    // limit.
    const Segment along = Preview({41, 40}, {1, 0});
    EXPECT_EQ(along.controller->State(), Flags::NotPlaced);
    EXPECT_TRUE(along.controller->IsDeallocated());
    EXPECT_EQ(ChangedCells(), before);
}

TEST_F(Fence, CannotBeBuiltWhereAUnitStands) {
    const Segment fence = Preview({40, 40}, {1, 0});
    EXPECT_TRUE(fence.controller->CanBeSetAsNormalView());
    const AutoRef<CBody> unit = MakeRef<CBody>();
    // The unit arrives after the preview is laid, on its third cell, so the answer has to come
    // from the grid as it is now.
    ASSERT_TRUE(Grid().SetObjectAtPosition(PlanePointOf({42, 40}), unit, 0).IsGranted());
    EXPECT_FALSE(fence.controller->CanBeSetAsNormalView());
    Grid().RemoveObjectAtPosition(PlanePointOf({42, 40}), 0);
}

TEST_F(Fence, CostsNothingAndStandsNotWhenTheGoldIsShort) {
    World().SetGold(kFenceCost - 1);
    const Segment fence = Standing({40, 40}, {1, 0});
    EXPECT_TRUE(fence.controller->IsDeallocated());
    EXPECT_EQ(World().GetGold(), kFenceCost - 1);
    EXPECT_TRUE(ChangedCells().empty());
}

TEST_F(Fence, ShowsDamageBelowHalfItsLife) {
    // Of 4000 points of life, 1999 damage leaves 2001 and an intact look, while 2000 leaves
    // exactly half, which already counts as damaged.
    const struct {
        int damage;
        Flags state;
        ID_MOVEMENT look;
    } kCases[] = {
        {1, Flags::Intact, ID_MOVEMENT::Level1},
        {kFenceLife / 2 - 1, Flags::Intact, ID_MOVEMENT::Level1},
        {kFenceLife / 2, Flags::Damaged, ID_MOVEMENT::Level1Damaged},
    };
    for (const auto& c : kCases) {
        const Segment fence = Standing({40, 40}, {1, 0});
        Hit(*fence.controller, c.damage);
        EXPECT_EQ(fence.controller->Life(), kFenceLife - c.damage);
        EXPECT_EQ(fence.controller->State(), c.state) << c.damage;
        EXPECT_EQ(fence.body->Layer(ComplexAnimationType::Body)->getMovement(), c.look) << c.damage;
        EXPECT_FALSE(fence.controller->IsDeallocated());
        // The next case builds on the same four cells, more than a fence may share with another,
        // so this one gives them back first.
        fence.controller->RemoveFromPlaneRoad();
    }
}

TEST_F(Fence, BreaksWhenItsLifeIsGone) {
    const Segment fence = Standing({40, 40}, {1, 0});
    Hit(*fence.controller, kFenceLife);
    EXPECT_TRUE(fence.controller->IsDeathState());
    EXPECT_TRUE(fence.controller->IsDeallocated());
}

TEST_F(Fence, ComesBackDamagedFromASavedGameWithoutPaying) {
    const Segment saved = Standing({40, 40}, {0, 1});
    Hit(*saved.controller, kFenceLife * 3 / 4);
    TiXmlElement element("Fence");
    saved.controller->SaveState(&element);
    saved.controller->RemoveFromPlaneRoad();
    // Read after the first fence was paid for, so that an unchanged amount means the restored one
    // cost nothing.
    const int gold = World().GetGold();

    ConfigManager::Instance()->levelLoading = true;
    const Segment restored = Make();
    restored.controller->RestoreState(&element);
    ConfigManager::Instance()->levelLoading = false;

    EXPECT_EQ(restored.controller->State(), Flags::Damaged);
    EXPECT_EQ(restored.controller->Life(), kFenceLife / 4);
    EXPECT_EQ(restored.body->Layer(ComplexAnimationType::Body)->getMovement(), ID_MOVEMENT::Level1Damaged);
    EXPECT_EQ(World().GetGold(), gold);
    for (int y = 40; y < 44; ++y) EXPECT_TRUE(StateOf({40, y}) & CellFenceSolid) << y;
}

// Each case spoils one value of a shape that would otherwise do, and the refusal may leave no mark
// on the grid and take no gold. From x = 254 four cells would run to 257, and at y = 0 a band one
// cell wide would reach y = -1.
TEST_F(Fence, FromASavedGameIsLeftOutWhenItsShapeMakesNoSense) {
    const struct {
        const char* what;
        GridCell start;
        GridCell direction;
        int bound;
        int width;
    } kCases[] = {
        {"a step of two cells", {40, 40}, {2, 0}, 4, 1},
        {"no step", {40, 40}, {0, 0}, 4, 1},
        {"running off the grid", {254, 40}, {1, 0}, 4, 1},
        {"a band off the grid", {40, 0}, {1, 0}, 4, 1},
        {"no cell", {40, 40}, {1, 0}, 0, 1},
        {"an endless run", {40, 40}, {1, 0}, 1 << 30, 1},
        {"a band wider than the grid", {40, 40}, {1, 0}, 4, 1 << 30},
    };
    for (const auto& c : kCases) {
        TiXmlElement element("Fence");
        element.SetAttribute("FlagsState", 2);
        element.SetAttribute("Width", c.width);
        element.SetAttribute("Bound", c.bound);
        TiXmlElement start("PlanePosition");
        start.SetAttribute("X", c.start.x);
        start.SetAttribute("Y", c.start.y);
        element.InsertEndChild(start);
        TiXmlElement direction("Direction");
        direction.SetAttribute("X", c.direction.x);
        direction.SetAttribute("Y", c.direction.y);
        element.InsertEndChild(direction);

        const Segment fence = Make();
        fence.controller->RestoreState(&element);
        EXPECT_TRUE(fence.controller->IsDeallocated()) << c.what;
        EXPECT_TRUE(ChangedCells().empty()) << c.what;
        EXPECT_EQ(World().GetGold(), kGold) << c.what;
    }
}

}  // namespace
