/*
 * Answers the effects' questions about the battlefield through one current scene, which is the
 * game's own unless a Substitution has replaced it. The game's scene keeps no state and passes
 * each question on to the camera, the road plane or the renderer, which must exist by the time it
 * is asked.
 */
#include "particles/effect_scene.h"

#include <utility>

#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "render/isometry_graphic_engine.h"

namespace ParticleEngine {
namespace {

class GameScene final : public EffectScene {
public:
    Projection FieldToMap() const override { return Projection::FromRows(GetCamera().projection); }
    vector3d MapToField(vector3d point) const override { return GetCamera().FromScreenToGameField(point); }
    Projection FieldToScreen() const override { return Projection::FromRows(GetCamera().realProjection); }
    vector3d ScreenToField(vector3d point) const override { return GetCamera().FromScreenToGameFieldScreen(point); }

    vector2d<int> MapSize() const override { return Renderer().MapSize(); }
    float GroundHeight(float x, float y) const override { return PlaneRoad::Instance()->GetZCoorOnPlane(x, y); }

    bool IsInWindow(vector2d<int> pixel) const override { return Renderer().IsPointAllocatedInScreenUser(pixel); }
    bool IsInWindow(vector2d<int> pixel, vector2d<float> halfSize) const override {
        return Renderer().IsPointAllocatedInScreenUser(pixel, halfSize);
    }
    std::int16_t SceneryDepth(vector2d<int> pixel) const override { return Renderer().GetZDeph(pixel); }
    bool IsInFrontOfScenery(vector2d<int> pixel, std::int16_t depth) const override {
        return Renderer().IsPointNearToCamera(pixel, depth);
    }

private:
    static const Camera& GetCamera() { return *Camera::Instance(); }
    static const IsometryGraphicEngine& Renderer() { return *IsometryGraphicEngine::Instance(); }
};

// Both are initialised at compile time, so Current() already works while other files' static
// objects are being constructed.
constinit const GameScene gameScene;
constinit const EffectScene* currentScene = &gameScene;

}  // namespace

const EffectScene& EffectScene::Current() { return *currentScene; }

// `scene` is not copied and must outlive the substitution. Nested substitutions have to end in
// reverse order, since each puts back the scene that it found.
EffectScene::Substitution::Substitution(const EffectScene& scene) : previous_(std::exchange(currentScene, &scene)) {}

EffectScene::Substitution::~Substitution() { currentScene = previous_; }

}  // namespace ParticleEngine
