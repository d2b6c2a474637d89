#include "support/battle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/random.h"
#include "engine/node.h"
#include "game/field/path_finder_on_load_level.h"
#include "game/field/plane_road.h"
#include "game/session/app_delegate.h"
#include "game/session/game.h"
#include "game/session/root_scene.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/placement/fence_manager.h"
#include "objects/towers/base_tower_controller.h"
#include "platform/config_manager.h"
#include "platform/input/touch_manager.h"
#include "platform/reset.h"
#include "render/isometry_graphic_engine.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

constexpr int kGiveUpMs = 10'000;
// How far from the road, in cells, fences are drawn and towers are built.
constexpr int kFenceReach = 8;
constexpr int kTowerReach = 24;

PlaneRoad& Road() { return *PlaneRoad::Instance(); }

bool IsWalkable(GridCell cell) {
    return (Road().CellState(cell) & (CellRoad | CellBlocked)) == CellRoad &&
           Road().FieldMap(PathFinderMain).HasPath(cell);
}

std::vector<GridCell> CellsWhere(bool (*wanted)(GridCell)) {
    std::vector<GridCell> cells;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if (wanted({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

// Cells with `ground` within `reach` cells of the road, nearest first.
std::vector<GridCell> GroundNearRoad(std::uint16_t ground, int reach) {
    std::vector<std::pair<int, GridCell>> found;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if ((Road().CellState({x, y}) & ground) == 0 || IsWalkable({x, y})) continue;
            int nearest = reach + 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (IsWalkable({x + dx, y + dy})) nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
                }
            }
            if (nearest <= reach) found.push_back({nearest, {x, y}});
        }
    }
    std::ranges::stable_sort(found, {}, &std::pair<int, GridCell>::first);
    std::vector<GridCell> cells;
    for (const auto& each : found) cells.push_back(each.second);
    return cells;
}

vector2d<float> CentreOf(GridCell cell) { return Road().CornerOf(cell) + Road().CellSize() * 0.5f; }

float MarginOf(float footprint) { return footprint + BaseTowerController::deltaShaperadiusSmallLarge; }

// The footprints of the kinds, in their order.
std::vector<float> FootprintsOf(std::initializer_list<ObjectGenerator::EnumCBody> kinds) {
    std::vector<float> footprints;
    for (const ObjectGenerator::EnumCBody kind : kinds) {
        const AutoRef<CBody> body = ObjectGenerator::AbstractFactoryCBody::Instance()->Create(kind);
        const auto* tower = body ? dynamic_cast<const BaseTowerController*>(body->GetController().Get()) : nullptr;
        footprints.push_back(tower ? tower->BuildingSize() : 0.0f);
    }
    return footprints;
}

// A sweep across the grid: cells in the order of `first` . cell, ties in the order of `then` . cell. Rows and
// columns either way, and both diagonals either way.
struct Sweep {
    GridCell first;
    GridCell then;
};
constexpr Sweep kSweeps[] = {
    {{0, 1}, {1, 0}},   {{0, 1}, {-1, 0}},   {{0, -1}, {1, 0}}, {{0, -1}, {-1, 0}},
    {{1, 0}, {0, 1}},   {{1, 0}, {0, -1}},   {{-1, 0}, {0, 1}}, {{-1, 0}, {0, -1}},
    {{1, 1}, {1, 0}},   {{1, 1}, {-1, 0}},   {{1, -1}, {1, 0}}, {{1, -1}, {-1, 0}},
    {{-1, -1}, {1, 0}}, {{-1, -1}, {-1, 0}}, {{-1, 1}, {1, 0}}, {{-1, 1}, {-1, 0}},
};

int Dot(GridCell a, GridCell b) { return a.x * b.x + a.y * b.y; }

// Where towers of the footprints given, in turn, stand in the order of the sweep, up to `count`. The towers are
// put on the grid alone, without bodies, and taken off again.
std::vector<GridCell> StandInSweep(std::vector<GridCell> ground, const Sweep& sweep,
                                   const std::vector<float>& footprints, int count) {
    std::ranges::stable_sort(ground, {}, [&](GridCell c) {
        return std::pair{Dot(sweep.first, c), Dot(sweep.then, c)};
    });
    std::vector<GridCell> stood;
    for (const GridCell cell : ground) {
        if (static_cast<int>(stood.size()) == count) break;
        const float footprint = footprints[stood.size() % footprints.size()];
        if (Road().SetTowerAtPosition(CentreOf(cell), footprint, MarginOf(footprint), {}) == PlaneRoad::kTowerPlaced)
            stood.push_back(cell);
    }
    for (std::size_t i = 0; i < stood.size(); ++i) {
        const float footprint = footprints[i % footprints.size()];
        Road().RemoveTowerAtPosition(CentreOf(stood[i]), footprint, MarginOf(footprint));
    }
    return stood;
}

// The cells of the sweep that stands the most towers; the first such sweep when several tie.
std::vector<GridCell> PackedGround(std::vector<GridCell> ground, const std::vector<float>& footprints, int count) {
    std::vector<GridCell> best;
    for (const Sweep& sweep : kSweeps) {
        std::vector<GridCell> stood = StandInSweep(ground, sweep, footprints, count);
        if (stood.size() > best.size()) best = std::move(stood);
    }
    return best;
}

UserInterface::UserInterface* Interface(CGame* game) { return game ? game->GetUserInterface() : nullptr; }

}  // namespace

Battle::Battle(HostOptions options, unsigned seed) {
    Math::SetRandomSeed(seed);
    host_.emplace(options);
    if (!host_->Launch(std::make_unique<AppDelegate>())) return;
    pool_.emplace();
    for (int ms = 0; ms < kGiveUpMs; ms += HeadlessHost::kFrameMs) {
        UserInterface::UserInterface* ui = Interface(Game());
        if (ui && ui->GetBuilderType() == UserInterface::BuilderMainMenu && TouchManager::Instance()->IsEnabled()) {
            ready_ = true;
            return;
        }
        host_->Frame();
    }
}

Battle::~Battle() {
    pool_.reset();
    host_.reset();
    ResetPlatformState();
    Math::SetRandomSeed(std::nullopt);
}

CGame* Battle::Game() {
    auto* root = dynamic_cast<RootScene*>(host_->GetDirector().RunningScene()->ChildByName(RootScene::kNodeName));
    return root ? root->Game() : nullptr;
}

void Battle::Frames(int count) {
    for (int i = 0; i < count; ++i) host_->Frame();
}

bool Battle::Play(const char* level, unsigned seed) {
    auto& statistics = *Statistics::StatisticsManager::Instance();
    statistics.SetActiveSeasonById(kSeason);
    statistics.ActiveSeason()->SetActiveLevelById(level);
    // The level's help messages would pause the world; the battle goes on without them.
    ConfigManager::Instance()->IsHintsEnabled(false);
    // From here on the battle depends on nothing that came before it.
    Math::SetRandomSeed(seed);
    Math::InitStatictic();
    random_.seed(seed);
    {
        // What the level's start lets go of is released here, not at the end of the whole battle.
        AutoreleasePool pool;
        PostGameEvent(GameEventGamePlay);
    }
    for (int ms = 0; ms < kGiveUpMs; ms += HeadlessHost::kFrameMs) {
        host_->Frame();
        UserInterface::UserInterface* ui = Interface(Game());
        if (ui && ui->GetBuilderType() == UserInterface::BuilderPlay && TouchManager::Instance()->IsEnabled()) {
            // The level's help messages pause the world; the battle goes on without them.
            CWorld::Instance()->Resume();
            return true;
        }
    }
    return false;
}

bool Battle::Leave() {
    {
        AutoreleasePool pool;
        PostGameEvent(GameEventExitToMainMenu);
    }
    for (int ms = 0; ms < kGiveUpMs; ms += HeadlessHost::kFrameMs) {
        host_->Frame();
        UserInterface::UserInterface* ui = Interface(Game());
        if (ui && ui->GetBuilderType() == UserInterface::BuilderMainMenu && TouchManager::Instance()->IsEnabled())
            return true;
    }
    return false;
}

void Battle::FillTreasury() { CWorld::Instance()->SetGold(100'000'000); }

void Battle::StopWaves() { CWorld::Instance()->EnemyGenerator({}); }

int Battle::AddMonsters(std::initializer_list<ObjectGenerator::EnumCBody> kinds, int count) {
    const std::vector<GridCell> road = CellsWhere(IsWalkable);
    if (road.empty() || kinds.size() == 0) return 0;
    auto& factory = *ObjectGenerator::AbstractFactoryCBody::Instance();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const AutoRef<CBody> body = factory.Create(kinds.begin()[i % kinds.size()]);
        if (!body || !body->GetController()) continue;
        body->SetPositionOnPlane(CentreOf(road[random_() % road.size()]));
        CWorld::Instance()->AddPersonage(body);
        IsometryGraphicEngine::Instance()->PushObject(body);
        ++added;
    }
    return added;
}

int Battle::AddTowers(std::initializer_list<ObjectGenerator::EnumCBody> kinds, int count, TowerLayout layout) {
    if (kinds.size() == 0) return 0;
    std::vector<GridCell> ground = GroundNearRoad(CellTowerGround, kTowerReach);
    if (layout == TowerLayout::Packed) ground = PackedGround(std::move(ground), FootprintsOf(kinds), count);
    auto& factory = *ObjectGenerator::AbstractFactoryCBody::Instance();
    CWorld& world = *CWorld::Instance();
    int built = 0;
    for (const GridCell cell : ground) {
        // A refused tower keeps its place in the world's list until the next frame, and a full list drops the rest.
        if (built == count || world.Towers().size() == CWorld::kMaxTowers) break;
        if (Road().CellState(cell) & CellTower) continue;
        const AutoRef<CBody> body = factory.Create(kinds.begin()[built % kinds.size()]);
        if (!body || !body->GetController()) continue;
        body->SetPositionOnPlane(CentreOf(cell));
        IsometryGraphicEngine::Instance()->PushObject(body);
        world.AddTower(body);
        body->update(0);
        if (body->GetController()->IsDeallocated()) continue;
        ++built;
    }
    return built;
}

int Battle::AddFences(int segments) {
    constexpr int kStrokeCells = 12;
    const auto start = [] { return static_cast<int>(CWorld::Instance()->Fences().size()); };
    const int before = start();
    for (const GridCell cell : GroundNearRoad(CellFenceGround, kFenceReach)) {
        if (start() - before >= segments) break;
        if (random_() % 8 != 0 || (Road().CellState(cell) & (CellFence | CellTower | CellTowerZone))) continue;
        const AutoRef<FenceManager> fences = MakeRef<FenceManager>();
        fences->ShowPreview(cell, {});
        if (!fences->AcceptPointer()) continue;
        const GridCell end = cell + (random_() % 2 ? GridCell{kStrokeCells, 0} : GridCell{0, kStrokeCells});
        if (fences->AddNewPoint(end, false)) {
            // A stroke may hold more than is wanted: only whole strokes are drawn, and the last may overshoot.
            if (start() - before + static_cast<int>(fences->Previews().size()) <= segments) {
                fences->Accept();
                continue;
            }
        }
        fences->Cancel();
    }
    return start() - before;
}

}  // namespace Testing
