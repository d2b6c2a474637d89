/*
 * Plays the player's part in placing towers and fences. Drags of a building button arrive as
 * posted events, while touches on the field are handed straight to the mediator. It goes from Idle
 * to Dragging and back or, once a fence is dropped, on to DrawingFence until the fence is
 * accepted. Results are read from the bodies in the world, the gold, the cell states and the
 * events logged for the panel.
 */
#include "objects/placement/game_engine_user_mediator.h"

#include <gtest/gtest.h>

#include "game/world/world.h"
#include "objects/body.h"
#include "placement_field.h"
#include "platform/display_manager.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/screen_box.h"

namespace {

using Testing::PlacementField;
using State = GameEngineUserMediator::State;
using ObjectGenerator::FenceWood;
using ObjectGenerator::TowerArcher;

constexpr GridCell kSpot{40, 40};

class Mediator : public PlacementField {
protected:
    Mediator() : mediator(MakeRef<GameEngineUserMediator>()) {}
    // The base destructor ends the services, so the mediator is released before it runs.
    ~Mediator() override { mediator = nullptr; }

    // The screen point that shows the middle of `cell`, or, for `raised`, the point below it where the finger is
    // when what it places shows at the cell.
    static Model::TouchArg TouchOn(GridCell cell, bool raised = true, int id = 0) {
        // Goes the way from screen to map backwards: the corner of the visible part is taken off,
        // the rest is scaled from view to interface units, and the interface offset is added. The
        // box is read afresh at each call, so a touch fits the view as it is at that moment.
        const DisplayManager& display = *DisplayManager::Instance();
        const ScreenBox& box = IsometryGraphicEngine::Instance()->GetScreenBox();
        const vector2d<int> pixel = PixelOf(cell);
        const float x =
            static_cast<float>((pixel.x - box.left) * display.uiWidth / display.viewWidth + display.uiOffsetX);
        float y = static_cast<float>((pixel.y - box.top) * display.uiHeight / display.viewHeight + display.uiOffsetY);
        // What is dragged shows 32 view pixels above the finger, so the finger has to be that much
        // lower to place it on the cell.
        if (raised) y += static_cast<float>(32 * display.uiHeight / display.viewHeight);
        return {x + 0.5f, y + 0.5f, id};
    }
    static Model::TouchArg Outside() { return {-50, -50, 0}; }

    static void PostDrag(GameEvent event, const Model::TouchArg& touch, ObjectGenerator::EnumCBody kind) {
        // The argument lives just for this call. That is enough because the mediator reacts inside
        // PostGameEvent: the tests read its new state right after posting, without a step.
        Model::BuildTowerArg drag({}, touch, kind);
        PostGameEvent(event, nullptr, &drag);
    }
    static int Count(ObjectGenerator::EnumCBody kind, std::span<const AutoRef<CBody>> bodies) {
        int count = 0;
        for (const AutoRef<CBody>& body : bodies) {
            if (body && body->GetBodyType() == kind && !body->isObjectDeallocated()) ++count;
        }
        return count;
    }
    // Picking up the fence button and dropping it on the same spot turns drawing on, and the drop
    // gives the stroke its first point.
    void DrawFenceMode() {
        PostDrag(GameEventBuildingMode, TouchOn(kSpot), FenceWood);
        PostDrag(GameEventBuildingModeFinish, TouchOn(kSpot), FenceWood);
    }

    AutoRef<GameEngineUserMediator> mediator;
};

TEST_F(Mediator, BuildsADraggedTowerWhereItIsDropped) {
    PostDrag(GameEventBuildingMode, TouchOn(kSpot), TowerArcher);
    EXPECT_EQ(mediator->GetGameEngineState(), State::Dragging);
    EXPECT_EQ(Count(ObjectGenerator::TowerPointer, World().Towers()), 1);
    EXPECT_EQ(posted->Count(GameEventPanelHolstUnShow), 1);

    PostDrag(GameEventBuildingModeFinish, TouchOn(kSpot), TowerArcher);
    Step();
    EXPECT_EQ(mediator->GetGameEngineState(), State::Idle);
    EXPECT_EQ(Count(ObjectGenerator::TowerPointer, World().Towers()), 0);
    EXPECT_EQ(Count(TowerArcher, World().Towers()), 1);
    EXPECT_EQ(posted->Count(GameEventPanelHolstShow), 1);
    EXPECT_EQ(World().GetGold(), kGold - 150);
}

TEST_F(Mediator, CancelsADropOutsideTheFieldOrWhereNoTowerCanStand) {
    const struct {
        const char* what;
        bool towerGround;
        Model::TouchArg drop;
    } kCases[] = {
        {"outside the field", true, Outside()},
        {"on ground that takes no tower", false, TouchOn(kSpot)},
    };
    for (const auto& c : kCases) {
        for (LevelFieldFile::Cell& cell : field.cells) cell.flags = c.towerGround ? FieldTowerGround : FieldFenceGround;
        // Loading also resets the gold and the cell states that ChangedCells compares with, so one
        // case does not show up in the next.
        LoadField();
        posted->events.clear();
        PostDrag(GameEventBuildingMode, TouchOn(kSpot), TowerArcher);
        PostDrag(GameEventBuildingModeFinish, c.drop, TowerArcher);
        Step();
        EXPECT_EQ(mediator->GetGameEngineState(), State::Idle) << c.what;
        EXPECT_EQ(posted->Count(GameEventPanelHolstShow), 1) << c.what;
        EXPECT_EQ(Count(ObjectGenerator::TowerPointer, World().Towers()), 0) << c.what;
        EXPECT_EQ(Count(TowerArcher, World().Towers()), 0) << c.what;
        EXPECT_TRUE(ChangedCells().empty()) << c.what;
        EXPECT_EQ(World().GetGold(), kGold) << c.what;
    }
}

TEST_F(Mediator, HidesThePanelWhileAFingerRestsOnTheField) {
    mediator->OnBeginResponder(TouchOn(kSpot, false));
    // The panel is hidden once the finger has rested for 300 ms, here 299 + 1, and the event comes
    // again after a further 300. Once the finger is lifted, passing time has no effect.
    mediator->update(299);
    EXPECT_EQ(posted->Count(GameEventPanelHolstUnShow), 0);
    mediator->update(1);
    EXPECT_EQ(posted->Count(GameEventPanelHolstUnShow), 1);
    mediator->update(300);
    EXPECT_EQ(posted->Count(GameEventPanelHolstUnShow), 2);
    mediator->OnResignResponder(TouchOn(kSpot, false));
    EXPECT_EQ(posted->Count(GameEventPanelHolstShow), 1);
    mediator->update(600);
    EXPECT_EQ(posted->Count(GameEventPanelHolstUnShow), 2);
}

TEST_F(Mediator, DrawsAFenceOnlyAfterTheFencePointerIsDropped) {
    // A stroke on the field draws nothing by itself.
    mediator->OnBeginResponder(TouchOn(kSpot));
    mediator->OnTouchMove(TouchOn(kSpot + GridCell{0, 9}));
    mediator->OnResignResponder(TouchOn(kSpot + GridCell{0, 9}));
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(Count(ObjectGenerator::FencePointer, World().Fences()), 0);

    DrawFenceMode();
    ASSERT_EQ(mediator->GetGameEngineState(), State::DrawingFence);
    ASSERT_EQ(posted->Count(GameEventFenceIsReadyToBuild), 1);
    ASSERT_EQ(posted->events.back(), GameEventFenceIsReadyToBuild);

    mediator->OnBeginResponder_(TouchOn(kSpot + GridCell{0, 3}));
    mediator->OnBeginResponder(TouchOn(kSpot + GridCell{0, 3}));
    mediator->OnTouchMove_(TouchOn(kSpot + GridCell{0, 9}));
    mediator->OnTouchMove(TouchOn(kSpot + GridCell{0, 9}));
    mediator->OnResignResponder(TouchOn(kSpot + GridCell{0, 9}));
    EXPECT_FALSE(ChangedCells().empty());

    Model::BuildTowerArg accept({}, {}, FenceWood);
    PostGameEvent(GameEventAcceptFenceOperation, nullptr, &accept);
    Step();
    EXPECT_EQ(mediator->GetGameEngineState(), State::Idle);
    // Nine steps from the drop hold three segments of three. Asking for two leaves room for the
    // touches to fall on slightly different cells.
    EXPECT_GE(Count(FenceWood, World().Fences()), 2);
    EXPECT_LT(World().GetGold(), kGold);
}

TEST_F(Mediator, TakesNoFencePointFromAFingerThatBarelyMoved) {
    DrawFenceMode();
    const Model::TouchArg down = TouchOn(kSpot + GridCell{0, 6});
    mediator->OnBeginResponder_(down);
    mediator->OnBeginResponder(down);
    const std::vector<GridCell> drawn = ChangedCells();
    // The touch itself already sets a point, six steps from the first, so a later change to these
    // cells has to come from a move.
    ASSERT_FALSE(drawn.empty());

    const int slop = DisplayManager::Instance()->touchSlop.x;
    Model::TouchArg moved = down;
    // One short of the slop changes nothing, and the one added further down reaches it exactly and
    // counts as a move.
    moved.x += static_cast<float>(slop - 1);
    mediator->OnTouchMove_(moved);
    mediator->OnTouchMove(moved);
    EXPECT_EQ(ChangedCells(), drawn);

    moved.x += 1;
    mediator->OnTouchMove_(moved);
    mediator->OnTouchMove(moved);
    EXPECT_NE(ChangedCells(), drawn);
}

TEST_F(Mediator, LeavesTheGroundAsLoadedWhenTheLevelIsLeftMidDrawing) {
    // A tower and a fence stand, a second fence is being drawn and a tower is being dragged.
    PostDrag(GameEventBuildingMode, TouchOn(kSpot), TowerArcher);
    PostDrag(GameEventBuildingModeFinish, TouchOn(kSpot), TowerArcher);
    DrawFenceMode();
    const Model::TouchArg from = TouchOn(kSpot + GridCell{-12, 0});
    mediator->OnBeginResponder(from);
    mediator->OnResignResponder(from);
    mediator->OnBeginResponder(TouchOn(kSpot + GridCell{-12, 9}));
    mediator->OnResignResponder(TouchOn(kSpot + GridCell{-12, 9}));
    Model::BuildTowerArg accept({}, {}, FenceWood);
    PostGameEvent(GameEventAcceptFenceOperation, nullptr, &accept);
    DrawFenceMode();
    mediator->OnBeginResponder(TouchOn(kSpot + GridCell{10, 9}));
    PostDrag(GameEventBuildingMode, TouchOn(kSpot + GridCell{20, 0}), TowerArcher);
    Step();
    ASSERT_EQ(Count(TowerArcher, World().Towers()), 1);
    ASSERT_GE(Count(FenceWood, World().Fences()), 1);

    // The mediator goes first, while the world that holds its previews and pointers is still
    // there. The standing tower and fence have to give back their cells too, because the
    // comparison is with the ground as loaded.
    mediator->FreeResources();
    World().FreeResources();
    IsometryGraphicEngine::Instance()->RestartLevel();
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(mediator->GetGameEngineState(), State::Idle);
}

TEST_F(Mediator, StaysIdleOnEventsWithoutAFingerOrAnArgument) {
    // An id of -1 means that there is no finger, an orc is nothing that can be built, and the
    // events in the loop carry no argument. None of them may start a drag or leave a pointer
    // behind.
    PostDrag(GameEventBuildingMode, {100, 100, -1}, TowerArcher);
    PostDrag(GameEventBuildingMode, TouchOn(kSpot), ObjectGenerator::OrcWarrior);
    PostDrag(GameEventBuildingModeFinish, TouchOn(kSpot), ObjectGenerator::NoneObject);
    for (const GameEvent event : {GameEventBuildingIsDestroyed, GameEventBuildingIsUpdatedToNextLevel,
                                  GameEventBuildingRepair, GameEventBuildingModeCancel, GameEventBuildingMode,
                                  GameEventBuildingModeFinish, GameEventRevertLastFenceOperation}) {
        PostGameEvent(event);
    }
    Step();
    EXPECT_EQ(mediator->GetGameEngineState(), State::Idle);
    EXPECT_EQ(Count(ObjectGenerator::TowerPointer, World().Towers()), 0);
    EXPECT_TRUE(ChangedCells().empty());
}

}  // namespace
