// A small battlefield for the game objects: the real world, grid, pools and renderer on a flat map.
//
// The camera is plain: the field point (x, y, z) is the map pixel (x, y - z). The map is 1024 x 768 pixels, and the
// grid's cells are 16 units square with the plane point (0, 0) at cell (8, 8). Every cell on the map is road on
// which towers may stand.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/ref.h"
#include "core/vector.h"
#include "model/characteristics.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "support/headless_host.h"
#include "support/log_capture.h"

class CWorld;
class PlaneRoad;
class TowerController;

namespace Testing {

constexpr int kFieldMapWidth = 1024;
constexpr int kFieldMapHeight = 768;
constexpr float kFieldCell = 16;

// A body that only stands and takes hits: a monster as far as towers and projectiles are concerned.
class Dummy final : public BaseController {
public:
    void update(int /*ms*/) override {}
    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    bool IsDeathState() const override { return life_ <= 0; }
    bool IsStandStillState() const override { return standing; }
    void ThisObjectAttackImp(const WeakRef<CBody>& attacker) override { answered = attacker; }
    WeakRef<CBody> GetTargetToFight() override { return fighting; }

    void SetHit(const Model::HitCharacteristic& hit) { hit_ = hit; }
    void SetDefence(const Model::DefCharacteristic& defence) { defence_ = defence; }

    int hits = 0;
    bool standing = false;
    WeakRef<CBody> fighting;
    WeakRef<CBody> answered;
};

// Three levels that cost 100, 200 and 300, with 1000, 2000 and 3000 life, reaching 300 and firing stones.
Model::TowerLevelData TestTowerLevels();

class Battlefield : public testing::Test {
protected:
    using Kind = ObjectGenerator::EnumCBody;

    Battlefield();
    ~Battlefield() override;

    static CWorld& World();
    static PlaneRoad& Road();

    // A monster of `kind` in the world, on the ground at `at`.
    AutoRef<CBody> AddMonster(vector2d<float> at, int life = 1000, Kind kind = Kind::OrcWarrior);
    // A tower on the ground at `at`, in the world but not yet stepped. With `levels` unset it has TestTowerLevels.
    AutoRef<CBody> AddTower(vector2d<float> at, Kind kind = Kind::TowerCrossbow,
                            std::optional<Model::TowerLevelData> levels = std::nullopt);
    static TowerController& TowerOf(const AutoRef<CBody>& body);
    static Dummy& DummyOf(const AutoRef<CBody>& body);

    // Steps the world in frames of at most `frame` ms.
    static void Run(int ms, int frame = 16);
    // Whether the grid lets a unit stand on the cell at `at`.
    static bool IsFreeForTower(vector2d<float> at);

    TempDir assets;
    LogCapture log;
    std::optional<HeadlessHost> host;
};

}  // namespace Testing
