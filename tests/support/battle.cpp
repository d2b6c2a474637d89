#include "support/battle.h"

#include <algorithm>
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

int Battle::AddTowers(std::initializer_list<ObjectGenerator::EnumCBody> kinds, int count) {
    auto& factory = *ObjectGenerator::AbstractFactoryCBody::Instance();
    int built = 0;
    for (const GridCell cell : GroundNearRoad(CellTowerGround, kTowerReach)) {
        if (built == count) break;
        if (Road().CellState(cell) & CellTower) continue;
        const AutoRef<CBody> body = factory.Create(kinds.begin()[built % kinds.size()]);
        if (!body || !body->GetController()) continue;
        body->SetPositionOnPlane(CentreOf(cell));
        IsometryGraphicEngine::Instance()->PushObject(body);
        CWorld::Instance()->AddTower(body);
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
