// Collects what the controls draw during a frame, then draws it by layer in as few batches as the order allows.
// Within a layer things keep the order in which they came, and the texts lie over the pictures.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "core/singleton.h"
#include "model/colour.h"
#include "model/rect.h"

class CIwTexture;
namespace Engine {
class Label;
}
namespace ParticleEngine {
class BaseParticleManager;
}

namespace UserInterface {

// A quad, or else a particle effect.
struct UIRenderImage {
    CIwTexture* texture = nullptr;
    std::array<vector2d<float>, 4> xy{};  // top-left, bottom-left, bottom-right, top-right
    std::array<vector2d<float>, 4> uv{};
    UIColour colour{};
    UILayer layer = kNoLayer;
    int order = -1;
    AutoRef<ParticleEngine::BaseParticleManager> effect{};
};

struct UIRenderText {
    std::shared_ptr<Engine::Label> label;
    UILayer layer = kNoLayer;
    int order = -1;
};

class UIRenderingEngine : public IUnknownObject, public SingletonBase<UIRenderingEngine> {
public:
    UIRenderingEngine();

    // What has no layer is drawn at once, and so under everything else. An effect needs a layer to show.
    void DrawImage(UIRenderImage image);
    void DrawText(UIRenderText text);

    // Draws and empties the queues.
    void Visualizate();

private:
    // Draws the run of like records that starts at `index`, and moves `index` past it.
    void VisualizateImages(std::size_t& index);
    void VisualizateImage(std::span<const UIRenderImage> quads);
    void VisualizateEffects(std::span<const UIRenderImage> effects);
    static void VisualizateText(const UIRenderText& text);

    std::vector<UIRenderText> texts_;
    std::vector<UIRenderImage> images_;

    // The streams of the batch being drawn, kept for their capacity.
    std::vector<vector2d<float>> xy_;
    std::vector<vector2d<float>> uvs_;
    std::vector<UIColour> colours_;
    std::vector<AutoRef<ParticleEngine::BaseParticleManager>> effects_;
};

}  // namespace UserInterface
