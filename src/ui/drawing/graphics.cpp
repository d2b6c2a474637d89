/*
 * Turns rectangles, pictures, labels and effects into draw requests for the rendering engine,
 * using the offset, scale, transparency, clip frame and layer held in the context. A picture first
 * gets its texture range, is then cut to the requested part, and goes on either as one quad or as
 * nine slices. Both ways end in the texture overload of DrawImage, which applies offset, fading
 * and clipping. Drawing leaves the context unchanged; callers copy it and adjust the copy for each
 * level of the tree.
 */
#include "ui/drawing/graphics.h"

#include <algorithm>
#include <array>

#include "engine/label.h"
#include "particles/base_particle_manager.h"
#include "ui/drawing/rendering_engine.h"
#include "ui/drawing/texture.h"
#include "ui/drawing/texture_proxy.h"

namespace UserInterface {
namespace {

using Point = vector2d<float>;

// Anything fainter is not worth a quad.
constexpr int kMinVisibleAlpha = 11;

Point Times(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }

// In the order of the vertex streams.
std::array<Point, 4> Corners(Point topLeft, Point bottomRight) {
    // Runs top left, bottom left, bottom right, top right. Positions and texture coordinates both
    // come from here, so their corners match.
    return {{topLeft, {topLeft.x, bottomRight.y}, bottomRight, {bottomRight.x, topLeft.y}}};
}

// One of the three bands into which the caps divide an axis.
struct Band {
    // The fractions are a range of the picture; start and length are where it lands in the target.
    float fraction0;
    float fraction1;
    float start;
    float length;
};

enum BandIndex { kNearCap, kMiddle, kFarCap };

// Caps keep their size and the middle stretches. A cap of 10 in 40 texels, drawn from 100 over a
// length of 200, gives 0 to 0.25 at 100, 0.25 to 0.75 at 110 with length 180, and 0.75 to 1 at
// 290. A cap above half the picture is limited to half, which leaves the middle no texels.
std::array<Band, 3> Bands(float cap, float texels, float start, float length) {
    const float fraction = std::min(cap / texels, 0.5f);
    const float width = std::min(cap, texels / 2);
    return {{{0, fraction, start, width},
             {fraction, 1 - fraction, start + width, length - 2 * width},
             {1 - fraction, 1, start + length - width, width}}};
}

// The centre, the edges, then the corners, which so stay on top in a rectangle smaller than its caps.
constexpr std::pair<BandIndex, BandIndex> kSliceOrder[] = {
    {kMiddle, kMiddle},   {kNearCap, kMiddle}, {kFarCap, kMiddle},  {kMiddle, kNearCap}, {kMiddle, kFarCap},
    {kNearCap, kNearCap}, {kFarCap, kNearCap}, {kNearCap, kFarCap}, {kFarCap, kFarCap},
};

}  // namespace

// Layers add up along the tree: 2 inside 3 gives 5. kNoLayer is a marker and must not enter the
// sum, so it is tested on both sides.
void UIGraphics::RecalculateLayer(UILayer layer) {
    if (layer != kNoLayer) layer_ = layer_ == kNoLayer ? layer : layer_ + layer;
}

UIRect UIGraphics::OnScreen(UIRect rect) const {
    rect.pos += offset_;
    return rect;
}

void UIGraphics::DrawImage(CIwTexture* texture, Point uv0, Point uv1, const UIRect& destination, const UIColour& colour,
                           float scale) const {
    // Without a texture the alpha is inverted: 20 becomes 235, and at a transparency of 0.5 that
    // is 117.5, rounded to 118. Opaque white becomes 0 and is dropped below.
    const int ownAlpha = texture ? colour.a : 255 - colour.a;
    const int alpha = std::min(RoundHalfAway(static_cast<float>(ownAlpha) * (1 - transparency_)), 255);
    if (alpha < kMinVisibleAlpha) return;

    const UIRect whole = OnScreen(destination);
    UIRect visible = whole;
    if (whole.clipToFrame) visible.Intersect(frame_);
    if (!visible.IsValidFrame()) return;

    UIRenderImage image{.texture = texture, .layer = layer_};
    // Scaling follows clipping and affects only the quad. The texture range below is taken from
    // `visible`, so the scaled quad shows the same part of the picture.
    const UIRect quad = visible.ScaleToCenter(scale);
    image.xy = Corners(quad.pos, quad.pos + quad.size);
    if (quad.angle != 0) {
        for (Point& corner : image.xy) rotateFast2dVector(corner, quad.pos + quad.pivot, quad.angle);
    }

    const Point span = uv1 - uv0;
    // Moves the texture range in step with the clipping. If a target from 0 to 200 with the range
    // 0 to 1 is cut to 50 to 150, the range becomes 0.25 to 0.75.
    image.uv = Corners({uv0.x + span.x * (visible.pos.x - whole.pos.x) / whole.size.x,
                        uv0.y + span.y * (visible.pos.y - whole.pos.y) / whole.size.y},
                       {uv1.x + span.x * (visible.Right() - whole.Right()) / whole.size.x,
                        uv1.y + span.y * (visible.Bottom() - whole.Bottom()) / whole.size.y});
    image.colour = {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(alpha)};
    UIRenderingEngine::Instance()->DrawImage(std::move(image));
}

void UIGraphics::DrawImage(const UITextureProxy* image, const UIRect& rect, Point from, Point to,
                           const UIColour& colour, float scale) const {
    // A picture that could not be read is drawn as no picture at all, not as a blank box in its place. Loading it
    // was logged.
    if (image && !image->HasArea()) image = nullptr;
    Point uv0{0, 0};
    Point uv1{1, 1};
    if (image) image->GetScalingUvs(uv0, uv1, rect.size);

    // Cuts target and texture by the same fractions, so the picture is cropped and not squeezed.
    // With `to.x` at 0.5, a width of 200 becomes 100 and a range of 0 to 1 ends at 0.5. The span
    // is taken before uv0 moves, since both ends need the full one.
    UIRect part = rect;
    part.pos += Times(from, rect.size);
    part.size = Times(to - from, rect.size);
    const Point span = uv1 - uv0;
    uv0 += Times(from, span);
    uv1 -= Times(Point{1, 1} - to, span);

    // The slices are laid out on the full `rect` and only cut by `part`, so the caps keep their
    // places when less of the picture is drawn.
    if (image && image->CapWidth() > 0) {
        DrawNineSlices(*image, rect, part, uv0, uv1, colour, scale);
    } else {
        DrawImage(image ? image->Texture().Get() : nullptr, uv0, uv1, part, colour, scale);
    }
}

void UIGraphics::DrawNineSlices(const UITextureProxy& image, const UIRect& rect, const UIRect& clip, Point uvLow,
                                Point uvHigh, const UIColour& colour, float scale) const {
    const auto columns = Bands(image.CapWidth(), image.GetWidth(), rect.pos.x, rect.size.x);
    const auto rows = Bands(image.CapWidth(), image.GetHeight(), rect.pos.y, rect.size.y);
    for (const auto& [column, row] : kSliceOrder) {
        const Band& x = columns[column];
        const Band& y = rows[row];
        DrawImageImp(image, clip, uvLow, uvHigh, {x.fraction0, y.fraction0}, {x.fraction1, y.fraction1},
                     UIRect(x.start, y.start, x.length, y.length), colour, scale);
    }
}

void UIGraphics::DrawImageImp(const UITextureProxy& image, const UIRect& clip, Point uvLow, Point uvHigh,
                              Point fraction0, Point fraction1, const UIRect& slice, const UIColour& colour,
                              float scale) const {
    // Starting from a copy of the clip keeps its clipToFrame setting for the final clipping.
    UIRect piece = clip;
    piece.Intersect(slice);
    const Point uv0 = image.UvAt(fraction0);
    const Point uv1 = image.UvAt(fraction1);
    DrawImage(image.Texture().Get(), {std::max(uv0.x, uvLow.x), std::max(uv0.y, uvLow.y)},
              {std::min(uv1.x, uvHigh.x), std::min(uv1.y, uvHigh.y)}, piece, colour, scale);
}

// The frame only decides whether the label is drawn; a partly visible one is submitted whole,
// centred on the full rectangle. The label itself is moved and scaled, so other holders of it see
// the change.
void UIGraphics::DrawText(const std::shared_ptr<Engine::Label>& label, const UIRect& rect, float factor) const {
    const UIRect whole = OnScreen(UIRect(rect.pos, rect.size));
    UIRect visible = whole;
    visible.Intersect(frame_);
    if (!label || !visible.IsValidFrame()) return;

    const Point centre = whole.pos + whole.size * 0.5f;
    label->SetPosition({centre.x, centre.y});
    label->SetScale(scale_ * factor);
    UIRenderingEngine::Instance()->DrawText({.label = label, .layer = layer_});
}

// No rectangle goes along, so the frame does not clip effects here. The request holds its own
// reference to the effect.
void UIGraphics::DrawEffect(ParticleEngine::BaseParticleManager* effect) const {
    if (!effect) return;
    UIRenderingEngine::Instance()->DrawImage({.texture = effect->Texture(), .layer = layer_, .effect = Retain(effect)});
}

}  // namespace UserInterface
