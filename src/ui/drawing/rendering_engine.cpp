/*
 * Holds quads, effects and texts until Visualizate, which sorts both queues by layer and merges
 * them so that the pictures of a layer go out before its texts. Neighbouring pictures of one
 * layer, texture and kind are handed over in one call. Records without a layer bypass the queues.
 * The vectors that carry a batch are members shared by successive batches, so only one batch can
 * be under construction at a time.
 */
#include "ui/drawing/rendering_engine.h"

#include <algorithm>

#include "particles/base_particle_manager.h"
#include "platform/graphics/iw_gx.h"
#include "render/isometry_graphic_engine.h"

namespace UserInterface {
namespace {

// More than an ordinary frame needs, so that queueing allocates nothing.
constexpr std::size_t kReservedTexts = 1024;
constexpr std::size_t kReservedImages = 4096;

template <class Record>
void Enqueue(std::vector<Record>& queue, Record record) {
    // The position in the queue at arrival, which SortByLayer uses to break ties.
    record.order = static_cast<int>(queue.size());
    queue.push_back(std::move(record));
}

template <class Record>
void SortByLayer(std::vector<Record>& queue) {
    // std::ranges::sort is not stable, so the order has to be part of the key to keep equal layers
    // in order of arrival.
    std::ranges::sort(queue, {}, [](const Record& record) { return std::pair(record.layer, record.order); });
}

bool ShareABatch(const UIRenderImage& a, const UIRenderImage& b) {
    // Comparing whether the effects are alive keeps quads and effects out of one run, so
    // VisualizateImages can judge a run by its first record.
    return a.layer == b.layer && a.texture == b.texture && a.effect.IsAlive() == b.effect.IsAlive();
}

}  // namespace

UIRenderingEngine::UIRenderingEngine() {
    texts_.reserve(kReservedTexts);
    images_.reserve(kReservedImages);
}

void UIRenderingEngine::DrawImage(UIRenderImage image) {
    if (image.layer != kNoLayer) {
        Enqueue(images_, std::move(image));
    } else if (!image.effect) {
        VisualizateImage({&image, 1});
    }
}

void UIRenderingEngine::DrawText(UIRenderText text) {
    if (text.layer != kNoLayer) {
        Enqueue(texts_, std::move(text));
    } else {
        VisualizateText(text);
    }
}

void UIRenderingEngine::Visualizate() {
    SortByLayer(texts_);
    SortByLayer(images_);

    std::size_t image = 0;
    // With pictures on layers 1, 2 and 3 and one text on layer 2, pictures 1 and 2 are drawn, then
    // the text, then picture 3.
    for (const UIRenderText& text : texts_) {
        while (image < images_.size() && images_[image].layer <= text.layer) VisualizateImages(image);
        VisualizateText(text);
    }
    while (image < images_.size()) VisualizateImages(image);

    texts_.clear();
    images_.clear();
}

void UIRenderingEngine::VisualizateImages(std::size_t& index) {
    // Must be within the queue on entry. The first record matches itself, so the index moves by at
    // least one and the loops in Visualizate come to an end.
    const std::size_t first = index;
    while (index < images_.size() && ShareABatch(images_[first], images_[index])) ++index;
    const auto run = std::span(images_).subspan(first, index - first);
    if (run.front().effect) {
        VisualizateEffects(run);
    } else {
        VisualizateImage(run);
    }
}

void UIRenderingEngine::VisualizateImage(std::span<const UIRenderImage> quads) {
    xy_.clear();
    uvs_.clear();
    colours_.clear();
    for (const UIRenderImage& quad : quads) {
        xy_.insert(xy_.end(), quad.xy.begin(), quad.xy.end());
        uvs_.insert(uvs_.end(), quad.uv.begin(), quad.uv.end());
        // One colour per corner, so the three streams stay equally long.
        colours_.insert(colours_.end(), quad.xy.size(), quad.colour);
    }

    IwGxDrawQuads(Engine::Blend::Alpha, quads.front().texture, xy_.data(), uvs_.data(), colours_.data(),
                  static_cast<unsigned>(xy_.size()));
}

void UIRenderingEngine::VisualizateEffects(std::span<const UIRenderImage> effects) {
    IsometryGraphicEngine* renderer = IsometryGraphicEngine::Instance();
    // Leaves before anything is pushed, so effects_ is still empty for the next batch.
    if (!renderer) return;
    for (const UIRenderImage& record : effects) effects_.push_back(record.effect);
    renderer->VisializateEffect(effects_.data(), static_cast<int>(effects_.size()), effects.front().texture);
    effects_.clear();
}

void UIRenderingEngine::VisualizateText(const UIRenderText& text) { IwGxDrawText(text.label); }

}  // namespace UserInterface
