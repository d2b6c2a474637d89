// The bodies that are drawn anew every frame, from the farthest to the nearest.
#include <utility>

#include "objects/body.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/pixel.h"

void IsometryGraphicEngine::PushObject(const AutoRef<CBody>& body) {
    if (!body) return;
    for (const ComplexAnimationType layer : kAnimationLayers) {
        if (!body->Layer(layer)) continue;
        auto element = MakeRef<StaticRenderElement>();
        element->body = body;
        element->layer = layer;
        frameElements_.push_back(std::move(element));
    }
}

// Drops what is finished, and hands what has come to rest over to be baked.
void IsometryGraphicEngine::SweepElements() {
    for (int i = frameElements_.size() - 1; i >= 0; --i) {
        const ElementRef& element = frameElements_[i];
        const MovementAnimation* layer = element->body->Layer(element->layer);
        if (layer && !element->body->isObjectDeallocated()) {
            if (layer->RenderFlag() != RENDER_FLAG::Baked) continue;
            element->bakeState = StaticRenderElement::BakeState::New;
            bakedElements_.push_back(element);
        }
        frameElements_.RemoveUnordered(i);
    }
}

void IsometryGraphicEngine::RenderObjects() {
    SortOfObject(frameElements_.data(), frameElements_.size());

    const PixelRect window = screenBox_.Window();
    for (int i = 0; i < frameElements_.size(); ++i) {
        const StaticRenderElement& element = *frameElements_[i];
        const MovementAnimation* layer = element.body->Layer(element.layer);
        if (!layer || layer->RenderFlag() != RENDER_FLAG::EveryFrame) continue;
        RenderObject(element.body.Get(), element.layer, window_.colours.data(), window_.depths.data(),
                     {window.left, window.top}, {window.right, window.bottom}, {0, 0},
                     {window.Width(), window.Height()}, sortKeys_[i]);
    }
}

// Leaves each element's depth in sortKeys_, at its new index.
void IsometryGraphicEngine::SortOfObject(ElementRef* list, int count) {
    for (int i = 0; i < count; ++i) sortKeys_[i] = list[i]->body->GetZdeph(list[i]->layer);
    if (count > 1) SortOfObjectRec(list, 0, count - 1);
}

// Not std::sort: this quicksort's swaps decide ties, such as a tower and its shadow, the same way everywhere.
void IsometryGraphicEngine::SortOfObjectRec(ElementRef* list, int first, int last) {
    const float pivot = sortKeys_[(first + last) / 2];
    int low = first;
    int high = last;
    while (low <= high) {
        while (sortKeys_[low] < pivot) ++low;
        while (pivot < sortKeys_[high]) --high;
        if (low > high) break;
        std::swap(list[low], list[high]);
        std::swap(sortKeys_[low++], sortKeys_[high--]);
    }
    if (first < high) SortOfObjectRec(list, first, high);
    if (low < last) SortOfObjectRec(list, low, last);
}

// Draws what the layer has inside the map rectangle [clipStart, clipEnd), which begins at `bufferOffset` in the
// buffers.
void IsometryGraphicEngine::RenderObject(CBody* body, ComplexAnimationType layer, std::uint16_t* colours,
                                         std::int16_t* depths, vector2d<int> clipStart, vector2d<int> clipEnd,
                                         vector2d<int> bufferOffset, vector2d<int> bufferSize, float z) {
    MovementAnimation* animation = body->Layer(layer);
    if (!animation) return;

    const vector2d<int> toBuffer = bufferOffset - clipStart;
    const vector2d<int> corner = body->GetScreenPosition(layer) + toBuffer;
    const PixelRect clip = PixelRect{clipStart.x, clipStart.y, clipEnd.x, clipEnd.y}.Moved(toBuffer.x, toBuffer.y);
    const Placement placement{corner.x, corner.y, RoundDepth(z), clip};
    if (placement.RegionOf({.width = animation->Effect().GetWidth(), .rows = animation->VisibleRows()}).IsEmpty())
        return;

    animation->CalculateParamBeforeRender();
    const SpriteView sprite = animation->View();
    if (!sprite.texels) return;

    MultiThreadedRender(sprite, placement, {colours, depths, bufferSize.x}, animation->SoftOcclusionEdge);
}

// One thread is enough: the blit is vectorised, and the distance matrix is computed only where the sprite is drawn.
void IsometryGraphicEngine::MultiThreadedRender(const SpriteView& sprite, const Placement& placement,
                                                const RenderTarget& target, bool softEdge) {
    if (softEdge) {
        BlitSoftEdged(sprite, placement, target, distanceMatrix_);
    } else {
        Blit(sprite, placement, target);
    }
}
