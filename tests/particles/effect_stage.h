// Effects on their own: no renderer, but a flat field whose window and scenery a test can move.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "core/random.h"
#include "model/properties.h"
#include "particles/effect_factory.h"
#include "particles/effect_scene.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "render/sprite/sprite_view.h"
#include "support/platform_fixture.h"

namespace ParticleEngine {

// The field point (x, y, z) is the map pixel (x, y - z) at the depth y + z, and the screen shows the map unscaled.
class FlatScene final : public EffectScene {
public:
    static constexpr std::int16_t kFarBehind = -20'000;
    static constexpr std::int16_t kFarInFront = 20'000;

    Projection FieldToMap() const override { return {{1, 0, 0}, {0, 1, 1}, {0, -1, 1}, {}}; }
    vector3d MapToField(vector3d p) const override { return {p.x, (p.z + p.y) / 2, (p.z - p.y) / 2}; }
    Projection FieldToScreen() const override { return FieldToMap(); }
    vector3d ScreenToField(vector3d p) const override { return MapToField(p); }
    vector2d<int> MapSize() const override { return mapSize; }
    float GroundHeight(float, float) const override { return groundHeight; }
    bool IsInWindow(vector2d<int> pixel) const override { return window.Contains(pixel.x, pixel.y); }
    bool IsInWindow(vector2d<int> pixel, vector2d<float>) const override { return IsInWindow(pixel); }
    std::int16_t SceneryDepth(vector2d<int>) const override { return sceneryDepth; }
    bool IsInFrontOfScenery(vector2d<int>, std::int16_t depth) const override { return depth >= sceneryDepth; }

    vector2d<int> mapSize{1024, 768};
    PixelRect window{-100'000, -100'000, 100'000, 100'000};
    std::int16_t sceneryDepth = kFarBehind;
    float groundHeight = 0;
};

// What one drawing wrote.
struct Quads {
    std::span<const vector2d<float>> positions;
    std::span<const vector2d<float>> uvs;
    std::span<const Colour> colours;

    int Count() const { return static_cast<int>(positions.size()) / kQuadCorners; }
    vector2d<float> Centre(int quad) const { return (positions[4 * quad] + positions[4 * quad + 2]) / 2; }
};

class EffectStage : public Testing::PlatformTest {
protected:
    using Effect = AutoRef<BaseParticleManager>;
    using Kind = ObjectGenerator::EnumEffect;
    using Bag = ObjectGenerator::UserData;

    static constexpr int kFrameMs = 16;

    // A tablet of the highest class, on which a view pixel is 1.25 screen pixels.
    EffectStage() { Start({}); }
    ~EffectStage() override { ObjectGenerator::AbstractEffectFactory::Terminate(); }

    void Start(Testing::HostOptions options) {
        Restart(options);
        InitFastMath();
        Math::SetRandomSeed(7);
        Math::InitStatictic();
        ConfigManager::Initialize();
        DisplayManager::Initialize();
        ObjectGenerator::AbstractEffectFactory::Initialize();
    }

    static Effect Create(Kind kind, const Bag* bag = nullptr) {
        return ObjectGenerator::AbstractEffectFactory::Instance()->Create(kind, bag);
    }
    template <class T>
    static AutoRef<T> CreateAs(Kind kind, const Bag* bag = nullptr) {
        return DynamicAutoRef<T>::cast(Create(kind, bag));
    }

    static Quads Draw(BaseParticleManager& effect, int first = 0) {
        const vector2d<float>* positions = effect.getVertexs(first);
        const auto count = static_cast<std::size_t>(effect.getNumberOfVertexs());
        return {{positions, count}, {effect.getUVs(first), count}, {effect.GetColors(first), count}};
    }
    // Updates and draws, frame by frame, and answers the last drawing.
    static Quads Play(BaseParticleManager& effect, int ms) {
        Quads quads;
        for (; ms > 0; ms -= kFrameMs) {
            effect.update(std::min(ms, kFrameMs));
            quads = Draw(effect);
        }
        return quads;
    }

    FlatScene scene;

private:
    EffectScene::Substitution substitution_{scene};
};

}  // namespace ParticleEngine
