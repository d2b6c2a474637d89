// A tower's upgrade: another movement's picture replaces the current one from the ground up.
#pragma once

#include <vector>

#include "render/animation/animation_types.h"
#include "render/animation/base_animation_effect.h"

class ChangeImageEffectDelegate;
class ImageFormat;

// Created with targetMovementProperty and imageChangeDelegateProperty, and driven by SetProperty with
// revealHeightProperty. Without a target movement it draws nothing.
class ChangeImageEffect : public BaseAnimationEffect {
public:
    ChangeImageEffect(MovementAnimation* owner, Model::BasePropertyProcessor* props);

    const std::uint8_t* GetClearAlphaChannel() const override { return bufferOfAlpha.data(); }
    const std::int16_t* GetZdephPtr() const override { return bufferOfZDeph.data(); }
    const std::uint16_t* GetTexel() const override { return bufferOfTexels.data(); }
    const std::int16_t* GetStartIndex() const override { return startIndex.data(); }
    const std::int16_t* GetEndIndex() const override { return endIndex.data(); }

    FramePoint GetWeaponCoordinate() const override { return weaponPoint_; }
    FramePoint BodyCoordinate() const override { return bodyPoint_; }
    int GetNumberOfRuineHelper() const override { return static_cast<int>(ruinHelpers_.size()); }
    FramePoint GetCoordinateRuineHelper(int index) const override { return PointAt(ruinHelpers_, index); }
    int GetWidth() const override { return width_; }
    int GetHeight() const override;
    FramePoint GetCenterPosition() const override { return centre_; }
    vector2d<int> GetPosition() const override { return {}; }

    void SetProperty(Model::BasePropertyProcessor* props) override;
    void CalculateParamBeforeRender() override;

    // Where a frame's top-left corner lies in the composed picture.
    vector2d<int> GetOffsetFromImageFormat(const ImageFormat* image) const;

private:
    vector2d<int> CornerOf(const SpriteFrame& frame) const;
    void FitBox(const SpriteFrame& source, const SpriteFrame& target);
    void MovePoints(const SpriteFrame& source);
    void MeasureHeights(const SpriteFrame& target);

    void Compose();
    template <class Filter>
    void Lay(const SpriteFrame& frame, Filter isShown) const;
    bool LayRevealed(const SpriteFrame& target);
    void PackRows() const;

    ID_MOVEMENT targetMovement_ = ID_MOVEMENT::Template;
    // The smallest box that holds both pictures with their centres on one point.
    int width_ = 0;
    int height_ = 0;
    FramePoint centre_;
    float revealHeight_ = 0;
    std::vector<float> heights_;  // of each target texel, above the centre
    WeakRef<ChangeImageEffectDelegate> delegate_;
    float borderSize_ = 0;
    FramePoint weaponPoint_;
    FramePoint bodyPoint_;
    std::vector<FramePoint> ruinHelpers_;
    bool done_ = false;
};
