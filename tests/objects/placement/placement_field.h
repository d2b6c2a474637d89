// A flat field of fence and tower ground under an isometric camera, with the world, the renderer and the body
// factory: what the placement of towers and fences works on.
#pragma once

#include <memory>
#include <vector>

#include "game/field/grid.h"
#include "game/field/level_field_file.h"
#include "model/game_event.h"
#include "support/platform_fixture.h"

class CBody;
class CWorld;
class PlaneRoad;

namespace Testing {

// Remembers the events of placement in the order in which they are posted.
class EventLog : public IUnknownObject {
public:
    EventLog();
    ~EventLog() override;

    int Count(GameEvent event) const;

    std::vector<GameEvent> events;

private:
    template <GameEvent E>
    void On(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
        events.push_back(E);
    }
};

class PlacementField : public PlatformTest {
protected:
    static constexpr float kCell = 100;
    static constexpr int kGold = 1000;

    PlacementField();
    ~PlacementField() override;

    // Loads `field` onto the grid and starts the level with `kGold`. The fixture has loaded the flat field once.
    void LoadField();
    // Cell states as the field was loaded.
    const CellGrid<std::uint16_t>& LoadedStates() const { return *loaded_; }
    // The cells whose state differs from the loaded one.
    std::vector<GridCell> ChangedCells() const;

    static PlaneRoad& Grid();
    static CWorld& World();
    static std::uint16_t StateOf(GridCell cell);
    static vector2d<float> PlanePointOf(GridCell cell) {
        return {static_cast<float>(cell.x) * kCell, static_cast<float>(cell.y) * kCell};
    }
    // The map pixel at the middle of a cell.
    static vector2d<int> PixelOf(GridCell cell);
    // Steps the world and the renderer, so that deallocated bodies leave them.
    static void Step(int ms = 16);

    LevelFieldFile field;
    AutoRef<EventLog> posted;

private:
    std::unique_ptr<CellGrid<std::uint16_t>> loaded_;
};

}  // namespace Testing
