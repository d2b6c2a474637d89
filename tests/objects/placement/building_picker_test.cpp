/*
 * Checks how a tower is placed by dragging: the picker shows a ghost near the finger, snaps it to
 * ground that takes a tower, and puts a real tower in its place on request. A test may first
 * reshape the field's cells and load them again; it then drags to a cell and reads the picker's
 * placement, the ghost among the world's towers and the state of the cells. A valid ghost holds
 * its footprint on the grid and gives it back when it moves or is cancelled. The helpers for tint
 * and cell use the ghost unchecked, so they need a drag before them.
 */
#include "objects/placement/building_picker.h"

#include <gtest/gtest.h>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "objects/placement/tower_pointer_controller.h"
#include "placement_field.h"
#include "render/animation/movement_animation.h"
#include "render/tower_shape_radius.h"

namespace {

using ObjectGenerator::TowerArcher;
using Testing::PlacementField;

constexpr GridCell kFinger{40, 40};

class Picker : public PlacementField {
protected:
    Picker() : picker(MakeRef<BuildingPicker>()) {}
    ~Picker() override { picker = nullptr; }

    void Drag(GridCell cell) {
        const vector2d<float> at = PlanePointOf(cell);
        picker->ShowPickerOnPlanePosition(cell, {at.x, at.y, 0}, TowerArcher);
    }
    // The ghost, which stands among the towers of the world.
    static AutoRef<CBody> Ghost() {
        // A cancelled ghost may still be in the list until the next step, so bodies marked as
        // deallocated are passed over.
        for (const AutoRef<CBody>& body : World().Towers()) {
            if (body && body->GetBodyType() == ObjectGenerator::TowerPointer && !body->isObjectDeallocated())
                return body;
        }
        return {};
    }
    static EFFECT_ANIMATION Tint() { return Ghost()->Layer(ComplexAnimationType::Body)->EffectKind(); }
    static GridCell GhostCell() { return Grid().CellOf(Ghost()->GetPositionOnPlane()); }
    static int SquaredDistance(GridCell a, GridCell b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

    // Only the cells around `centre` take towers.
    void TowerGroundAround(std::initializer_list<GridCell> centres, int reach) {
        // Leaves fence ground only, then adds tower ground round the centres. A reach of 3 gives
        // squares of 7 by 7 cells. The edit works on the field's data, so it needs the load at the
        // end to take effect.
        for (LevelFieldFile::Cell& cell : field.cells) cell.flags = FieldFenceGround;
        for (const GridCell centre : centres) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) field.At(centre + GridCell{dx, dy}).flags |= FieldTowerGround;
            }
        }
        LoadField();
    }

    AutoRef<BuildingPicker> picker;
};

TEST_F(Picker, ShowsAGreenGhostThatHoldsItsFootprint) {
    Drag(kFinger);
    ASSERT_EQ(picker->GetPlacement(), BuildingPicker::Placement::Valid);
    ASSERT_TRUE(Ghost());
    EXPECT_EQ(Tint(), EFFECT_ANIMATION::Green);
    EXPECT_EQ(GhostCell(), kFinger);
    EXPECT_TRUE(StateOf(kFinger) & CellTower);
    EXPECT_TRUE(TowerShapeRadius::Instance()->IsRenderable());

    // Each new position first gives the old footprint back.
    Drag(kFinger + GridCell{10, 0});
    EXPECT_EQ(GhostCell(), (kFinger + GridCell{10, 0}));
    EXPECT_FALSE(StateOf(kFinger) & CellTower);

    picker->CancelBuild();
    Step();
    EXPECT_FALSE(Ghost());
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(picker->GetPlacement(), BuildingPicker::Placement::None);
}

TEST_F(Picker, SnapsTheGhostToTheNearestSpotWhereTheTowerCanStand) {
    field.At(kFinger).flags = FieldBlocked;
    LoadField();
    Drag(kFinger);
    ASSERT_EQ(picker->GetPlacement(), BuildingPicker::Placement::Valid);
    EXPECT_EQ(Tint(), EFFECT_ANIMATION::Green);
    EXPECT_NE(GhostCell(), kFinger);
    // The distance is squared, so 9 means at most three cells from the finger.
    EXPECT_LE(SquaredDistance(GhostCell(), kFinger), 9);
    EXPECT_TRUE(StateOf(GhostCell()) & CellTower);
}

TEST_F(Picker, OnEqualDistanceSnapsToTheSpotFoundFirstRowByRow) {
    // Two islands of tower ground, one above the finger and one to its left, as far from it.
    TowerGroundAround({kFinger + GridCell{0, -6}, kFinger + GridCell{-6, 0}}, 3);
    // The islands centre on (40, 34) and (34, 40). Going row by row from the top, the search meets
    // the upper one first, and a later spot at the same distance does not replace it.
    Drag(kFinger);
    ASSERT_EQ(picker->GetPlacement(), BuildingPicker::Placement::Valid);
    EXPECT_EQ(GhostCell().x, kFinger.x);
    EXPECT_LT(GhostCell().y, kFinger.y);
}

TEST_F(Picker, LetsARedGhostFollowTheFingerWhereNoTowerCanStand) {
    // This island begins 17 rows below the finger, too far for the ghost to snap to.
    TowerGroundAround({kFinger + GridCell{0, 20}}, 3);
    const vector3d finger{1234, 4321, 0};
    picker->ShowPickerOnPlanePosition(kFinger, finger, TowerArcher);
    EXPECT_EQ(picker->GetPlacement(), BuildingPicker::Placement::Invalid);
    EXPECT_EQ(Tint(), EFFECT_ANIMATION::Red);
    EXPECT_EQ(Ghost()->GetObjectPosition().x, finger.x);
    EXPECT_EQ(Ghost()->GetObjectPosition().y, finger.y);
    EXPECT_TRUE(ChangedCells().empty());
}

TEST_F(Picker, BuildsTheTowerWhereTheGhostStood) {
    Drag(kFinger);
    // Read now, because the ghost is gone once the tower is built.
    const vector3d spot = Ghost()->GetObjectPosition();
    picker->HidePicker();
    picker->CreateBuilding(TowerArcher);
    EXPECT_EQ(picker->GetPlacement(), BuildingPicker::Placement::None);
    Step();

    EXPECT_FALSE(Ghost());
    AutoRef<CBody> tower;
    for (const AutoRef<CBody>& body : World().Towers()) {
        if (body && body->GetBodyType() == TowerArcher) tower = body;
    }
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->GetObjectPosition().x, spot.x);
    EXPECT_EQ(tower->GetObjectPosition().y, spot.y);
    EXPECT_TRUE(StateOf(kFinger) & CellTower);
    EXPECT_EQ(World().GetGold(), kGold - 150);
}

}  // namespace
