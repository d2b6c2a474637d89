// How points relate to the window, and to the depth of what is drawn there.
#include "game/field/camera.h"
#include "objects/body.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/pixel.h"

// Meant to be called for one body after another with the same `best`, which changes only when this
// body is nearer at the point. A greater depth is nearer, and a tie keeps the earlier body:
// against 120, a body at 118 wins with a texel offset of 5 but not with 2.
void IsometryGraphicEngine::CheckBody(const AutoRef<CBody>& body, vector2d<int> point, AutoRef<CBody>* best) const {
    constexpr auto kLayer = ComplexAnimationType::Body;
    const MovementAnimation* layer = body ? body->Layer(kLayer) : nullptr;
    // Also keeps the index into the map's depths below within range.
    if (!layer || !IsPointAllocatedInScreen(point, 0)) return;

    const SpriteView sprite = layer->View();
    const vector2d<int> pixel = point - body->GetScreenPosition(kLayer);
    // The clip is the single pixel under the point, in the sprite's own coordinates, so a point
    // outside the sprite visits no texel.
    ForEachTexel(sprite, PixelRect{0, 0, 1, 1}.Moved(pixel.x, pixel.y), [&](int /*row*/, int /*column*/, int texel) {
        // The first body has to beat the map itself, so one hidden behind the scenery is not
        // picked.
        const std::int16_t toBeat =
            *best ? RoundDepth((*best)->GetZdeph(kLayer)) : pristine_.depths[point.y * mapSize_.x + point.x];
        if (toBeat < AddDepth(RoundDepth(body->GetZdeph(kLayer)), sprite.DepthOffset(texel))) *best = body;
    });
}

// Goes from map to window to screen pixels. The result counts from the view's corner, which is not
// added here.
Model::TouchArg IsometryGraphicEngine::GetUITouchPoint(const AutoRef<CBody>& body) const {
    const vector3d onMap = Camera::Instance()->Project(body->BodyCoordinate(ComplexAnimationType::Body, true));
    const vector2d<int> inWindow =
        RoundHalfAway(vector2d<float>{onMap.x, onMap.y}) - vector2d<int>{screenBox_.left, screenBox_.top};
    const vector2d<float> inView = ToFloat(ToScreenPixels(inWindow));
    return {inView.x, inView.y, 0};
}

bool IsometryGraphicEngine::IsPointAllocatedInScreen(const vector2d<int>& point, int margin) const {
    return PixelRect{-margin, -margin, mapSize_.x + margin, mapSize_.y + margin}.Contains(point.x, point.y);
}

// On both axes, at least one edge must lie in the window, whose end is exclusive. For a window
// from 100 to 300, a centre of 90 with a reach of 20 passes, as its far edge is at 110.
bool IsometryGraphicEngine::IsPointAllocatedInScreenUser(const vector2d<int>& point,
                                                         const vector2d<float>& half) const {
    const auto hasEdgeInside = [](int centre, float reach, int start, int end) {
        const auto isInside = [=](float edge) {
            return static_cast<float>(start) <= edge && edge < static_cast<float>(end);
        };
        return isInside(static_cast<float>(centre) - reach) || isInside(static_cast<float>(centre) + reach);
    };
    return hasEdgeInside(point.x, half.x, screenBox_.left, screenBox_.right) &&
           hasEdgeInside(point.y, half.y, screenBox_.top, screenBox_.bottom);
}

// Answers from the window copy, so drawn bodies count too, while CheckBody compares with the bare
// map. In a window 1000 wide at (200, 100), the point (205, 102) is entry 2005.
std::int16_t IsometryGraphicEngine::GetZDeph(vector2d<int> point) const {
    const PixelRect window = screenBox_.Window();
    if (!window.Contains(point.x, point.y)) return kFarthestDepth;
    // The copy grows only when it is drawn, so it may lag a frame behind the window.
    const int pixel = (point.y - window.top) * window.Width() + point.x - window.left;
    return pixel < std::ssize(window_.depths) ? window_.depths[pixel] : kFarthestDepth;
}

vector2d<int> IsometryGraphicEngine::GetCenterPosition() const {
    return {screenBox_.Window().Width() / 2, screenBox_.Window().Height() / 2};
}

// Multiplies in 64 bits before dividing, and drops the fraction: 100 pixels of a view 800 wide
// become 125 on 1000 screen pixels. The display's view size must not be zero.
vector2d<int> IsometryGraphicEngine::ToScreenPixels(vector2d<int> mapPixels) {
    const DisplayManager& display = *DisplayManager::Instance();
    return {static_cast<int>(std::int64_t{mapPixels.x} * display.uiWidth / display.viewWidth),
            static_cast<int>(std::int64_t{mapPixels.y} * display.uiHeight / display.viewHeight)};
}

// Where the view begins on the screen.
vector2d<int> IsometryGraphicEngine::ViewCorner() {
    return {DisplayManager::Instance()->uiOffsetX, DisplayManager::Instance()->uiOffsetY};
}
