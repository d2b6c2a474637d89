// The bodies that seldom change are drawn into the map itself. When one does change, the rectangle it covered is
// restored from the pristine map and everything baked there is drawn again.
#include <algorithm>

#include "objects/body.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"

namespace {

using BakeState = IsometryGraphicEngine::StaticRenderElement::BakeState;
using UserInterface::UIRectInt;

constexpr int kCellSize = 32;
// Rectangles merge when they share more than this part of the smaller; with less, their union would be the dearer.
constexpr int kMergeFraction = 4;

// A rectangle that is not valid counts as zero, so its sizes are never multiplied into a
// misleading area.
int AreaOf(const UIRectInt& rect) { return rect.IsValidFrame() ? rect.size.x * rect.size.y : 0; }

UIRectInt Overlap(UIRectInt a, const UIRectInt& b) {
    a.Intersect(b);
    return a;
}

}  // namespace

// Needs the final mapSize_. The cell count is rounded up so that a partial square at the edge gets
// a cell: a width of 1000 gives 1031 / 32 = 32 columns.
void IsometryGraphicEngine::ResetStaticGrid() {
    gridSize_ = (mapSize_ + vector2d<int>{kCellSize - 1, kCellSize - 1}) / kCellSize;
    staticGrid_.resize(static_cast<std::size_t>(gridSize_.x) * gridSize_.y);
    // resize keeps the cells that already exist, so their old elements have to be dropped here.
    for (auto& cell : staticGrid_) cell.clear();
}

void IsometryGraphicEngine::ProcessStaticObjects() {
    dirtyRectangles_.clear();
    // Walks from the back so that a removal disturbs only entries already visited. The element is
    // held by a copied handle, because TrackChanges still needs it after it has left the list.
    for (int i = bakedElements_.size() - 1; i >= 0; --i) {
        const ElementRef element = bakedElements_[i];
        const MovementAnimation* layer = element->body->Layer(element->layer);
        const bool finished = !layer || element->body->isObjectDeallocated();
        if (finished || layer->RenderFlag() != RENDER_FLAG::Baked) {
            // Set before TrackChanges, which then cannot return early: it marks the old area dirty
            // and takes the element out of the grid.
            element->bakeState = BakeState::Leaving;
            bakedElements_.RemoveUnordered(i);
            // A layer that merely stopped being baked is drawn with the moving bodies from now on;
            // a finished one ends up in neither list.
            if (!finished) frameElements_.push_back(element);
        }
        TrackChanges(element);
    }
}

void IsometryGraphicEngine::TrackChanges(const ElementRef& element) {
    // When the layer is gone, the last baked area stands, so its pixels are still restored.
    Rect area = element->area;
    bool updated = false;
    if (MovementAnimation* layer = element->body->Layer(element->layer)) {
        area = {element->body->GetScreenPosition(element->layer), {layer->Effect().GetWidth(), layer->VisibleRows()}};
        updated = layer->IsUpdatedAnimation();
        // The flag is read first and then cleared, since the redraw set up below covers the
        // change.
        layer->IsUpdatedAnimation(false);
    }
    const bool moved = area.pos != element->area.pos || area.size != element->area.size;
    if (!updated && !moved && element->bakeState == BakeState::Baked) return;

    Rect dirty = area;
    // Both the old and the new place need redrawing: a sprite 40 wide that moves from x 100 to 110
    // dirties 100 to 150. A new element has no old place, and its unset area must not stretch the
    // rectangle.
    if (element->bakeState != BakeState::New) dirty.Union(element->area);
    // Grid indices and pixel copies further on rely on the rectangle lying inside the map.
    dirty.Intersect({{0, 0}, mapSize_});

    // Stored before UpdateStaticGrid, which compares the cells with the new area, and even when
    // nothing is on the map, so that the next move is measured from here.
    element->area = area;
    if (element->bakeState == BakeState::New) element->bakeState = BakeState::Baked;
    if (!dirty.IsValidFrame()) return;
    UpdateStaticGrid(element, dirty);
    AddDirtyRectangle(dirty);
}

void IsometryGraphicEngine::UpdateStaticGrid(const ElementRef& element, const Rect& dirty) {
    const PixelRect cells = GetDivisionRect(dirty);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            const Rect square(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
            auto& cell = staticGrid_[row * gridSize_.x + column];
            // The dirty rectangle spans the old and the new area, so one pass removes the element
            // from cells it has left and adds it, once, to those it now touches.
            if (element->bakeState == BakeState::Leaving || !Overlap(square, element->area).IsValidFrame()) {
                std::erase(cell, element);
            } else if (std::find(cell.begin(), cell.end(), element) == cell.end()) {
                cell.push_back(element);
            }
        }
    }
}

void IsometryGraphicEngine::AddDirtyRectangle(const Rect& dirty) {
    Rect* best = nullptr;
    int bestShared = 0;
    for (Rect& other : dirtyRectangles_) {
        const int shared = AreaOf(Overlap(dirty, other));
        // For areas of 400 and 1000 the shared part must exceed 400 / 4 = 100. Among several
        // candidates the one sharing the most wins.
        if (shared > bestShared && shared > std::min(AreaOf(dirty), AreaOf(other)) / kMergeFraction) {
            best = &other;
            bestShared = shared;
        }
    }
    if (best) {
        // The grown rectangle is not compared with the others again. Rectangles may therefore
        // overlap, which costs time only, as each is restored and redrawn completely.
        best->Union(dirty);
    } else {
        dirtyRectangles_.push_back(dirty);
    }
}

void IsometryGraphicEngine::renderStaticAreas() {
    for (const Rect& dirty : dirtyRectangles_) {
        const vector2d<int> end = dirty.pos + dirty.size;
        CollectStaticElements(dirty);
        // The restore must come before the drawing, or old sprites and their depths would remain
        // under the new ones.
        CopyToTexelArea(dirty.pos, end);

        SortOfObject(areaElements_.data(), areaElements_.size());
        for (int i = 0; i < areaElements_.size(); ++i) {
            // Elements are found by cell and may reach beyond the rectangle, so drawing is clipped
            // to the part just restored. The sort key is read by the element's index, so both
            // arrays must be in the same order.
            RenderObject(areaElements_[i]->body.Get(), areaElements_[i]->layer, live_.colours.data(),
                         live_.depths.data(), dirty.pos, end, dirty.pos, mapSize_, sortKeys_[i]);
        }
        // CollectStaticElements appends to this list, so leftovers would be drawn into the next
        // rectangle too.
        areaElements_.clear();
    }
}

// Takes each layer of a body once, however many cells it lies in and however often the body was pushed.
void IsometryGraphicEngine::CollectStaticElements(const Rect& rect) {
    const PixelRect cells = GetDivisionRect(rect);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            for (const ElementRef& element : staticGrid_[row * gridSize_.x + column]) {
                const auto isSame = [&](const ElementRef& other) {
                    return other->body == element->body && other->layer == element->layer;
                };
                if (std::ranges::none_of(areaElements_, isSame)) areaElements_.push_back(element);
            }
        }
    }
}

// The cells that hold a pixel of the rectangle.
PixelRect IsometryGraphicEngine::GetDivisionRect(const Rect& rect) const {
    // Left and top round down, right and bottom round up and are exclusive: x from 30 to 70 gives
    // cells 0 to 101 / 32 = 3, that is columns 0, 1 and 2.
    const PixelRect cells{rect.pos.x / kCellSize, rect.pos.y / kCellSize, (rect.Right() + kCellSize - 1) / kCellSize,
                          (rect.Bottom() + kCellSize - 1) / kCellSize};
    return cells.Intersection({0, 0, gridSize_.x, gridSize_.y});
}

void IsometryGraphicEngine::CopyToTexelArea(vector2d<int> start, vector2d<int> end) {
    for (int y = start.y; y < end.y; ++y) {
        const int pixel = y * mapSize_.x + start.x;
        // One offset serves both pictures because they share the map's layout; colours and depths
        // are restored together.
        live_.CopyRun(pixel, pristine_, pixel, end.x - start.x);
    }
}
