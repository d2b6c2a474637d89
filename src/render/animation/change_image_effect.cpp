#include "render/animation/change_image_effect.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/property_bag.h"
#include "game/field/camera.h"
#include "model/properties.h"
#include "render/animation/change_image_effect_delegate.h"
#include "render/animation/movement_animation.h"
#include "render/sprite/image_format.h"

namespace {

// The border is made of the nearly opaque texels just under the reveal height.
constexpr float kBorderThickness = 10;
constexpr int kBorderAlpha = 192;
// From the border's width to a radius that clears the walls.
constexpr float kRadiusPerWidth = 0.5f * 1.25f;
// Texels up to this alpha are trimmed from the ends of a composed row.
constexpr int kInvisibleAlpha = 23;

// Static, because they are reused every frame and the delegate may go on reading one after it has ended the effect.
Model::BasePropertyProcessor& BorderBag() {
    static Model::BasePropertyProcessor bag(4);
    return bag;
}

Model::BasePropertyProcessor& CompletionBag() {
    static Model::BasePropertyProcessor bag(4);
    return bag;
}

}  // namespace

ChangeImageEffect::ChangeImageEffect(MovementAnimation* owner, Model::BasePropertyProcessor* props)
    : BaseAnimationEffect(owner, props) {
    if (!props) return;
    int movement = 0;
    void* delegate = nullptr;
    props->GetIntProperty(targetMovementProperty, movement);
    props->GetProperty(imageChangeDelegateProperty, delegate);
    targetMovement_ = static_cast<ID_MOVEMENT>(movement);
    delegate_ = static_cast<ChangeImageEffectDelegate*>(delegate);
    if (targetMovement_ == ID_MOVEMENT::Template) return;

    const SpriteFrame& target = owner_->FrameOf(targetMovement_);
    FitBox(Frame(), target);
    MovePoints(Frame());
    MeasureHeights(target);
    Compose();
}

// Rows that the scratch buffers cannot hold are cut off.
int ChangeImageEffect::GetHeight() const {
    if (width_ == 0) return 0;
    return static_cast<int>(std::min({std::size_t(height_), startIndex.size(), bufferOfAlpha.size() / width_}));
}

void ChangeImageEffect::SetProperty(Model::BasePropertyProcessor* props) {
    if (!done_) {
        if (props) props->GetFloatProperty(revealHeightProperty, revealHeight_);
        owner_->IsUpdatedAnimation(true);
        return;
    }
    Model::BasePropertyProcessor& bag = props ? *props : CompletionBag();
    bag.SetFloatProperty(buildingSizeProperty, borderSize_);
    if (const auto delegate = delegate_.Lock()) delegate->OnCompleteDisplayNewImage(&bag);
}

void ChangeImageEffect::CalculateParamBeforeRender() { Compose(); }

vector2d<int> ChangeImageEffect::GetOffsetFromImageFormat(const ImageFormat* image) const {
    return CornerOf(image->Frame());
}

vector2d<int> ChangeImageEffect::CornerOf(const SpriteFrame& frame) const {
    return {centre_.x + frame.positionX - frame.centre.x, centre_.y + frame.positionY - frame.centre.y};
}

// Each picture's own offset counts on every side, so the box holds all of both and each keeps the place it would have
// on its own.
void ChangeImageEffect::FitBox(const SpriteFrame& source, const SpriteFrame& target) {
    const auto aroundCentre = [](const SpriteFrame& frame) {
        return frame.View().Bounds().Moved(frame.positionX - frame.centre.x, frame.positionY - frame.centre.y);
    };
    const PixelRect a = aroundCentre(source);
    const PixelRect b = aroundCentre(target);
    const PixelRect box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                        std::max(a.bottom, b.bottom)};
    centre_ = {static_cast<std::int16_t>(-box.left), static_cast<std::int16_t>(-box.top)};
    width_ = std::min(box.Width(), SHRT_MAX);  // spans are 16-bit
    height_ = box.Height();
}

void ChangeImageEffect::MovePoints(const SpriteFrame& source) {
    const auto moved = [&](FramePoint point) {
        return FramePoint{static_cast<std::int16_t>(point.x + centre_.x - source.centre.x),
                          static_cast<std::int16_t>(point.y + centre_.y - source.centre.y), point.z};
    };
    weaponPoint_ = moved(source.weaponPoint);
    bodyPoint_ = moved(source.bodyPoint);
    for (const FramePoint& helper : source.ruinHelpers) ruinHelpers_.push_back(moved(helper));
}

void ChangeImageEffect::MeasureHeights(const SpriteFrame& target) {
    const Camera& camera = *Camera::Instance();
    const float ground = camera.FromScreenToGameFieldZ(centre_.x, centre_.y, 0);
    const vector2d<int> corner = CornerOf(target);
    const SpriteView sprite = target.View();

    heights_.resize(target.texels.size());
    ForEachTexel(sprite, sprite.Bounds(), [&](int row, int column, int texel) {
        const vector2d<float> pixel = ToFloat(corner + vector2d<int>{column, row});
        heights_[texel] = camera.FromScreenToGameFieldZ(pixel.x, pixel.y, sprite.DepthOffset(texel)) - ground;
    });
}

// Lays both pictures into the scratch buffers as a grid, then packs that into spans.
void ChangeImageEffect::Compose() {
    std::fill_n(bufferOfAlpha.begin(), width_ * GetHeight(), 0);
    Lay(Frame(), [](int /*texel*/, int /*column*/) { return true; });
    const bool allRevealed = LayRevealed(owner_->FrameOf(targetMovement_));

    if (const auto delegate = delegate_.Lock()) {
        BorderBag().SetFloatProperty(buildingSizeProperty, borderSize_);
        delegate->OnRadiusOfBorder(&BorderBag());
        if (allRevealed) done_ = true;
    }
    PackRows();
}

template <class Filter>
void ChangeImageEffect::Lay(const SpriteFrame& frame, Filter isShown) const {
    const PixelRect box{0, 0, width_, GetHeight()};
    const vector2d<int> corner = CornerOf(frame);
    const SpriteView sprite = frame.View();
    ForEachTexel(sprite, sprite.Bounds(), [&](int row, int column, int texel) {
        const int x = corner.x + column;
        const int y = corner.y + row;
        // The layer may have changed to a larger frame since the box was measured.
        if (!isShown(texel, x) || !box.Contains(x, y)) return;
        const int cell = y * box.right + x;
        bufferOfTexels[cell] = sprite.texels[texel];
        bufferOfZDeph[cell] = sprite.DepthOffset(texel);
        bufferOfAlpha[cell] = sprite.alphas[texel];
    });
}

// Also measures the border. True when no texel of the target is left above the reveal height.
bool ChangeImageEffect::LayRevealed(const SpriteFrame& target) {
    std::size_t revealed = 0;
    int borderLeft = INT_MAX;
    int borderRight = INT_MIN;
    Lay(target, [&](int texel, int column) {
        const float height = texel < std::ssize(heights_) ? heights_[texel] : 0;
        if (!(height < revealHeight_)) return false;
        ++revealed;
        if (std::abs(height - revealHeight_) < kBorderThickness && target.alphas[texel] >= kBorderAlpha) {
            borderLeft = std::min(borderLeft, column);
            borderRight = std::max(borderRight, column);
        }
        return true;
    });

    if (borderLeft <= borderRight) {
        const auto onField = [](int x) { return Camera::Instance()->FromScreenToGameField({static_cast<float>(x)}); };
        borderSize_ = kRadiusPerWidth * (onField(borderRight) - onField(borderLeft)).getLength();
    }
    return revealed == target.texels.size();
}

void ChangeImageEffect::PackRows() const {
    const int rows = GetHeight();
    int packed = 0;
    for (int row = 0; row < rows; ++row) {
        const int rowCell = row * width_;
        int start = 0;
        int end = width_;
        while (start < end && bufferOfAlpha[rowCell + start] <= kInvisibleAlpha) ++start;
        while (start < end && bufferOfAlpha[rowCell + end - 1] <= kInvisibleAlpha) --end;
        startIndex[row] = static_cast<std::int16_t>(start);
        endIndex[row] = static_cast<std::int16_t>(end);

        for (int cell = rowCell + start; cell < rowCell + end; ++cell, ++packed) {
            bufferOfTexels[packed] = bufferOfTexels[cell];
            bufferOfZDeph[packed] = bufferOfZDeph[cell];
            bufferOfAlpha[packed] = bufferOfAlpha[cell];
        }
    }
    // Picking may read these spans for a taller picture; rows left over from one would lead it out of the buffers.
    std::fill(startIndex.begin() + rows, startIndex.end(), 0);
    std::fill(endIndex.begin() + rows, endIndex.end(), 0);
}
