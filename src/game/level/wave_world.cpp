/*
 * Connects the wave code to the running game through one replaceable object. Callers take it from
 * Current(), ask it for a body and hand that body to Place(), which positions it, adds it to the
 * world and queues it for drawing. Singletons are looked up at the moment of use, so a service
 * that does not exist is skipped.
 */
#include "game/level/single_group_attack.h"

#include "core/ref.h"
#include "game/field/object_point_generator.h"
#include "game/field/plane_road.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/monsters/monster_controller.h"
#include "render/isometry_graphic_engine.h"

namespace Level {

namespace {

// The battlefield of the running game.
class GameWaveWorld final : public WaveWorld {
public:
    AutoRef<CBody> CreateBody(ObjectGenerator::EnumCBody kind) override {
        auto* factory = ObjectGenerator::AbstractFactoryCBody::Instance();
        return factory ? factory->Create(kind) : AutoRef<CBody>();
    }

    // CreateBody gives an empty reference when there is no factory; check for that before calling
    // this.
    void Place(const AutoRef<CBody>& body, int zoneId, const std::vector<int>& groups,
               TypeOfPathFinder choice) override {
        if (auto* road = PlaneRoad::Instance())
            body->SetPositionOnPlane(road->PointGenerator().GeneratePoint(zoneId, groups));
        if (choice != PathFinderNone) {
            if (auto* monster = dynamic_cast<MonsterController*>(body->GetController().Get()))
                monster->PathFinderType(choice);
        }
        if (auto* world = CWorld::Instance()) world->AddPersonage(body);
        if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->PushObject(body);
    }

    void PayEndOfWave(int gold) override {
        if (auto* world = CWorld::Instance()) world->IncreaceGoldBy(gold, false);
    }

    void AddToLoad(const char* kindName) override {
        if (auto* preload = PreloadArchiveManager::Instance()) preload->AddToLoad(kindName);
    }
};

GameWaveWorld gameWaveWorld;
WaveWorld* installed = &gameWaveWorld;

}  // namespace

WaveWorld& WaveWorld::Current() { return *installed; }

// Null brings back the game's own world. An installed world is not owned here and must outlive its
// use.
void WaveWorld::Install(WaveWorld* world) { installed = world ? world : &gameWaveWorld; }

}  // namespace Level
