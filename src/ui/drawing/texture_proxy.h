// What a control holds of a picture: an atlas, the rectangle of one sub-image in it, and how it is to be fitted.
#pragma once

#include "core/ref.h"
#include "core/vector.h"

namespace UserInterface {

class UITexture;

enum TextureScalingType : int {
    ScalingStretch = 0,
    ScalingAspectFill = 1,  // cropped evenly on one axis to the proportions of the rectangle
};

class UITextureProxy : public virtual IUnknownObject {
public:
    // The whole of a picture file. A null file gives an empty proxy.
    explicit UITextureProxy(const char* file = nullptr, TextureScalingType scaling = ScalingStretch,
                            bool upload = true);
    // One sub-image of an atlas. A null or unknown id gives the whole atlas.
    UITextureProxy(const char* file, const char* id, TextureScalingType scaling = ScalingStretch, bool upload = true);

    void Init(const char* file, bool upload);
    const AutoRef<UITexture>& Texture() const { return texture_; }

    // The size of the sub-image in texels; 0 when the picture could not be read.
    float GetWidth() const;
    float GetHeight() const;
    bool HasArea() const { return GetWidth() > 0 && GetHeight() > 0; }

    // The sub-image's rectangle in the atlas.
    void AbsoluteUv0(vector2d<float> uv) { absUv0_ = uv; }
    void AbsoluteUv1(vector2d<float> uv) { absUv1_ = uv; }
    // The part in use is set in fractions of the sub-image and read in atlas coordinates.
    void Uv0(vector2d<float> fraction) { relUv0_ = fraction; }
    void Uv1(vector2d<float> fraction) { relUv1_ = fraction; }
    vector2d<float> Uv0() const { return UvAt(relUv0_); }
    vector2d<float> Uv1() const { return UvAt(relUv1_); }
    vector2d<float> UvAt(vector2d<float> fraction) const;
    // The coordinates with which to fill a rectangle of the given size.
    void GetScalingUvs(vector2d<float>& uv0, vector2d<float>& uv1, vector2d<float> size) const;

    TextureScalingType ScalingType() const { return scaling_; }
    void ScalingType(TextureScalingType scaling) { scaling_ = scaling; }
    // The border that is not stretched: set in design units, read in pixels. 0 stretches everything.
    void CapWidth(float designUnits) { capWidth_ = designUnits; }
    float CapWidth() const;

    void CopyTextureData(UITextureProxy& destination) const;

private:
    AutoRef<UITexture> texture_;
    vector2d<float> absUv0_{0, 0};
    vector2d<float> absUv1_{1, 1};
    vector2d<float> relUv0_{0, 0};
    vector2d<float> relUv1_{1, 1};
    TextureScalingType scaling_;
    float capWidth_ = 0;
};

// The size of the given height, or width, in the proportions of a picture; a square when there is no picture.
vector2d<float> SizeForHeight(const UITextureProxy* picture, float height);
vector2d<float> SizeForWidth(const UITextureProxy* picture, float width);

}  // namespace UserInterface
