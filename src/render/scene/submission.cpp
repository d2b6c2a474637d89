// The order of a frame, and what is drawn over the tiles: particle effects, the bands round the view and the ring.
#include <algorithm>
#include <numeric>

#include "particles/base_particle_manager.h"
#include "platform/graphics/iw_gx.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/pixel.h"
#include "render/tower_shape_radius.h"
#include "render/water/wave_engine.h"

using ParticleEngine::kQuadCorners;

namespace {

// Effects are blended, so they must be drawn from far to near; a coarse counting sort is enough for that.
constexpr int kDepthsPerBucket = 128;
constexpr int kBucketCount = 65536 / kDepthsPerBucket;

// Depths in the scene are negative, so the buckets grow with distance; 0 is on top of everything.
int BucketOf(std::int16_t depth) { return static_cast<std::uint16_t>(-depth) / kDepthsPerBucket; }

}  // namespace

void IsometryGraphicEngine::render(int /*ms*/) {
    if (IsRenderState()) {
        SweepElements();
        ProcessStaticObjects();
        renderStaticAreas();
        MadeScreenTexel();
        water_->RenderWaves(
            {window_.colours.data(), window_.depths.data(), pristine_.depths.data(), screenBox_.Window(), mapSize_.x});
        RenderObjects();
    }
    VisializateScene();
    previousRenderState_ = renderState_;
}

void IsometryGraphicEngine::MadeScreenTexel() {
    GrowWindowCopy();
    const PixelRect window = screenBox_.Window();
    const PixelRect onMap = window.Intersection({0, 0, mapSize_.x, mapSize_.y});
    // Zooming out can make the view taller than a low map.
    if (onMap != window) {
        std::ranges::fill(window_.colours, 0);
        std::ranges::fill(window_.depths, kFarthestDepth);
    }
    MadeScreenTexel({onMap.left, onMap.top}, {onMap.right, onMap.bottom}, onMap.top - window.top);
}

// Copies a rectangle of the map into the window, from `firstRow` down.
void IsometryGraphicEngine::MadeScreenTexel(vector2d<int> start, vector2d<int> end, int firstRow) {
    const PixelRect window = screenBox_.Window();
    for (int y = start.y, row = firstRow; y < end.y; ++y, ++row) {
        window_.CopyRun(row * window.Width() + start.x - window.left, live_, y * mapSize_.x + start.x, end.x - start.x);
    }
}

void IsometryGraphicEngine::AddEffect(const EffectRef& effect) {
    const int id = effect ? effect->getIDTexture() : -1;
    if (id < 0 || id >= kEffectTextureCount) return;
    EffectList& list = effectLists_[id];
    if (list.count < kMaxEffectsPerTexture) list.effects[list.count++] = effect;
}

CIwTexture* IsometryGraphicEngine::EffectTextureById(int id) const {
    return id >= 0 && id < kEffectTextureCount ? effectTextures_[id].get() : nullptr;
}

void IsometryGraphicEngine::VisializateScene() {
    vertexCount_ = 0;
    const vector2d<int> offset = ToScreenPixels({screenBox_.left, screenBox_.top}) - ViewCorner();
    for (int id = 0; id < kEffectTextureCount; ++id) {
        VisializateScene(offset, effectLists_[id].effects.data(), effectLists_[id].count, id == 0, nullptr);
    }
    RenderRangeRing(ToFloat(offset));
}

void IsometryGraphicEngine::VisializateEffect(EffectRef* list, int count, CIwTexture* texture) {
    if (list) VisializateScene(-ViewCorner(), list, count, false, texture);
}

void IsometryGraphicEngine::VisializateScene(vector2d<int> offset, EffectRef* list, int& count, bool withTiles,
                                             CIwTexture* texture) {
    DeletedUnvalidResources(list, count);
    const int first = vertexCount_;
    if (withTiles) Initialise(true);

    if (const int written = PrepareEffectsToRender(ToFloat(offset), list, count); written > 0) {
        IwGxDrawQuads(Engine::Blend::Alpha, texture ? texture : EffectTextureById(list[0]->getIDTexture()),
                      &vertices_.positions[first], &vertices_.uvs[first], &vertices_.colours[first], written);
    }
    RenderEmptyAreaRound();
}

void IsometryGraphicEngine::DeletedUnvalidResources(EffectRef* list, int& count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        EffectRef effect = std::move(list[i]);
        if (!effect) continue;
        if (effect->isObjectDeallocated()) {
            effect->FreeResources();
        } else {
            list[kept++] = std::move(effect);
        }
    }
    count = kept;
}

// Has the effects write their quads into the buffers they share, and copies those into our own, farthest first.
// Returns the number of vertices.
int IsometryGraphicEngine::PrepareEffectsToRender(vector2d<float> offset, EffectRef* list, int count) {
    const int first = vertexCount_;
    const vector2d<float>* positions = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!list[i]->Visible()) continue;
        const vector2d<float>* written = list[i]->getVertexs(vertexCount_);
        if (!positions) positions = written;
        vertexCount_ += std::clamp(list[i]->getNumberOfVertexs(), 0, kMaxVertices - vertexCount_);
    }
    const int total = vertexCount_ - first;
    // Handed on as they are: the quad list draws whole quads only, so fewer than four vertices draw nothing.
    if (total < kQuadCorners) return total;
    const int quads = total / kQuadCorners;

    const std::int16_t* depths = list[0]->GetZDeph(first / kQuadCorners);
    std::array<int, kBucketCount> bucketEnds{};
    for (int quad = 0; quad < quads; ++quad) ++bucketEnds[BucketOf(depths[quad])];
    std::partial_sum(bucketEnds.begin(), bucketEnds.end(), bucketEnds.begin());

    const vector2d<float>* uvs = list[0]->getUVs(first);
    const UserInterface::UIColour* colours = list[0]->GetColors(first);
    for (int quad = quads - 1; quad >= 0; --quad) {
        const int from = kQuadCorners * quad;
        const int to = first + kQuadCorners * (quads - bucketEnds[BucketOf(depths[quad])]--);
        for (int corner = 0; corner < kQuadCorners; ++corner) {
            vertices_.positions[to + corner] = positions[from + corner] - offset;
            vertices_.uvs[to + corner] = uvs[from + corner];
            vertices_.colours[to + corner] = colours[from + corner];
        }
    }
    return total;
}

// Blacks out whatever the view leaves of the screen, and with it the tiles and particles that overhang the view.
void IsometryGraphicEngine::RenderEmptyAreaRound() {
    const DisplayManager& display = *DisplayManager::Instance();
    const PixelRect view =
        PixelRect{0, 0, display.uiWidth, display.uiHeight}.Moved(display.uiOffsetX, display.uiOffsetY);
    const int width = DisplayManager::GetWidth();
    const int height = DisplayManager::GetHeight();
    const PixelRect bands[] = {{0, 0, width, view.top},
                               {0, view.bottom, width, height},
                               {0, 0, view.left, height},
                               {view.right, 0, width, height}};

    const int first = vertexCount_;
    for (const PixelRect& band : bands) {
        if (band.IsEmpty() || vertexCount_ + kQuadCorners > kMaxVertices) continue;
        vertices_.SetQuad(vertexCount_, band, {0, 0, 0, 255});
        vertexCount_ += kQuadCorners;
    }
    if (vertexCount_ == first) return;
    IwGxDrawQuads(Engine::Blend::Off, nullptr, &vertices_.positions[first], nullptr, &vertices_.colours[first],
                  vertexCount_ - first);
}

void IsometryGraphicEngine::RenderRangeRing(vector2d<float> offset) {
    const TowerShapeRadius* ring = TowerShapeRadius::Instance();
    if (!ring || !ring->IsRenderable()) return;
    const int count = std::min(ring->GetNumberOfVertex(), kMaxVertices - vertexCount_);
    if (count == 0) return;

    vector2d<float>* positions = &vertices_.positions[vertexCount_];
    for (int i = 0; i < count; ++i) positions[i] = ring->vertex[i] - offset;
    IwGxDrawQuads(Engine::Blend::Alpha, nullptr, positions, nullptr, ring->color.data(), count);
    vertexCount_ += count;
}

void IsometryGraphicEngine::Vertices::SetQuad(int first, const PixelRect& rect, UserInterface::UIColour colour) {
    const vector2d<int> corners[] = {
        {rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
    std::ranges::transform(corners, &positions[first], ToFloat<int>);
    std::fill_n(&colours[first], kQuadCorners, colour);
}
