// A small battlefield for the ground's tests: an open yard of 40 x 30 cells in a blocked grid, with the gate at its
// west end and two groups of spawn points at its east end. Cells are 10 units wide, and cell (0, 0) starts at the
// plane origin, so the plane point of a cell's corner is ten times its column and row.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "game/field/level_field_file.h"
#include "game/field/path_finder_async.h"
#include "game/field/path_finder_async_building_priority.h"
#include "game/field/plane_road.h"
#include "game/field/small_object_allocator.h"
#include "game/field/tower_list.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "support/log_capture.h"

namespace FieldTesting {

constexpr float kCell = 10;
constexpr int kYardLeft = 10;
constexpr int kYardRight = 49;
constexpr int kYardTop = 10;
constexpr int kYardBottom = 39;
constexpr GridCell kGoal{12, 25};

inline bool InYard(GridCell cell) {
    return cell.x >= kYardLeft && cell.x <= kYardRight && cell.y >= kYardTop && cell.y <= kYardBottom;
}

// The yard is free ground on which towers and fences may stand; everything else is blocked.
inline LevelFieldFile YardFile() {
    LevelFieldFile file;
    file.origin = {0, 0};
    file.cellSize = {kCell, kCell};
    file.goalPosition = {kGoal.x * kCell + 5, kGoal.y * kCell + 5, 0};
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            file.At({x, y}).flags = InYard({x, y}) ? FieldFenceGround | FieldTowerGround : FieldBlocked;
        }
    }
    for (int y = 20; y <= 22; ++y) file.At({46, y}).flags |= 1;
    file.At({46, 30}).flags |= 2;
    return file;
}

// The middle of a cell, and the corner of the 2 x 2 cells that a unit standing there takes.
inline vector2d<float> Centre(GridCell cell) { return {cell.x * kCell + 5, cell.y * kCell + 5}; }

// A body that stands where it is put and can be attacked until it is told otherwise.
class StillController : public BaseController {
public:
    void update(int) override {}
    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    bool IsDeathState() const override { return dead; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
    bool IsCouldBeAsTargetPoint() const override { return target; }

    bool dead = false;
    bool target = false;
};

inline AutoRef<CBody> MakeBody(ObjectGenerator::EnumCBody kind = ObjectGenerator::EnumCBody::NoneObject,
                               vector3d position = {}) {
    auto body = MakeRef<CBody>();
    body->SetBodyType(kind);
    auto controller = MakeRef<StillController>();
    controller->SetLife(100);
    controller->SetPosition(position);
    body->SetController(controller);
    return body;
}

inline StillController& ControllerOf(const AutoRef<CBody>& body) {
    return static_cast<StillController&>(*body->GetController());
}

class TowerStock : public TowerList {
public:
    std::span<const AutoRef<CBody>> Towers() const override { return bodies; }
    std::vector<AutoRef<CBody>> bodies;
};

// The grid loaded with the yard, over any test base.
template <class Base>
class FieldTestOn : public Base {
protected:
    FieldTestOn() {
        Math::SetRandomSeed(11);
        Math::InitStatictic();
        SmallObjectAllocator::Initialize();
        PlaneRoad::Initialize();
        Road().Load(YardFile(), gate);
        Road().SetTowerList(&towers);
    }
    ~FieldTestOn() override {
        PlaneRoad::Terminate();
        SmallObjectAllocator::Terminate();
        Math::SetRandomSeed(std::nullopt);
    }

    static PlaneRoad& Road() { return *PlaneRoad::Instance(); }

    // Everything that bodies add to the ground and must take away again.
    struct Marks {
        CellGrid<std::uint16_t> states;
        CellGrid<std::int16_t> presence;
        bool operator==(const Marks&) const = default;
    };
    static std::unique_ptr<Marks> TakeMarks() {
        return std::make_unique<Marks>(Marks{Road().CellStates(), Road().UnitPresence()});
    }

    // Updates the grid until the main finder has finished a whole cycle that began after this call.
    int RunMainCycle(int ms = 16, int limit = 20000) { return RunCycle(Road().MainFinder(), ms, limit); }
    int RunBuildingCycle(int ms = 16, int limit = 20000) { return RunCycle(Road().BuildingFinder(), ms, limit); }

    template <class Finder>
    static int RunCycle(Finder& finder, int ms, int limit) {
        bool searched = false;
        for (int frame = 1; frame <= limit; ++frame) {
            Road().update(ms);
            if (finder.CurrentState() == PathFinderAsyncBase::State::PathUpdate) searched = true;
            if (searched && finder.CurrentState() == PathFinderAsyncBase::State::PrepareForPathUpdate) return frame;
        }
        ADD_FAILURE() << "the search never finished";
        return limit;
    }

    Testing::LogCapture log;
    AutoRef<CBody> gate = MakeBody(ObjectGenerator::EnumCBody::Gate);
    TowerStock towers;
};

using FieldTest = FieldTestOn<testing::Test>;

// Clears the finder's marks, starts a search with the given personality and runs it to its end. Gives the number of
// updates that the search took.
template <class Finder>
int Search(Finder& finder, int flags, int ms = 16) {
    for (int guard = 0; !finder.IsIdle(); ++guard) {
        finder.update(ms);
        if (guard > 1000) ADD_FAILURE() << "the marks are never cleared";
    }
    finder.Initialize();
    finder.SetFlags(flags);
    int updates = 0;
    while (finder.CurrentState() == PathFinderAsyncBase::State::PathUpdate) {
        finder.update(ms);
        if (++updates > 5000) {
            ADD_FAILURE() << "the search never ends";
            break;
        }
    }
    return updates;
}

}  // namespace FieldTesting
