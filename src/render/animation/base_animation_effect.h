// The window through which a layer's frame is read. This plain effect shows the frame as it is; its subclasses filter
// it just before it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ref.h"
#include "core/vector.h"
#include "render/sprite/sprite_frame.h"

class MovementAnimation;
namespace Model {
class BasePropertyProcessor;
}

// Where the layer has no frame, the getters answer 0, null or a point of zeros.
class BaseAnimationEffect : public IUnknownObject {
public:
    BaseAnimationEffect(MovementAnimation* owner, Model::BasePropertyProcessor* /*props*/) : owner_(owner) {}

    // Create and free the scratch buffers; the renderer calls them.
    static void InitializeStaticData();
    static void TerminateStaticData();

    // The arrays of a SpriteView. MovementAnimation::View() gathers them.
    virtual const std::uint8_t* GetAlpha() const { return GetClearAlphaChannel(); }
    virtual const std::uint8_t* GetClearAlphaChannel() const { return Frame().alphas.data(); }
    // A single 0, not an array, unless the layer HasZdeph().
    virtual const std::int16_t* GetZdephPtr() const;
    virtual const std::uint16_t* GetTexel() const { return Frame().texels.data(); }
    virtual const std::int16_t* GetStartIndex() const { return Frame().rowStarts.data(); }
    virtual const std::int16_t* GetEndIndex() const { return Frame().rowEnds.data(); }

    virtual FramePoint GetWeaponCoordinate() const { return Frame().weaponPoint; }
    virtual FramePoint BodyCoordinate() const { return Frame().bodyPoint; }
    virtual int GetNumberOfRuineHelper() const { return static_cast<int>(Frame().ruinHelpers.size()); }
    virtual FramePoint GetCoordinateRuineHelper(int index) const { return PointAt(Frame().ruinHelpers, index); }
    virtual int GetWidth() const { return Frame().width; }
    virtual int GetHeight() const { return Frame().Rows(); }
    virtual FramePoint GetCenterPosition() const { return Frame().centre; }
    virtual vector2d<int> GetPosition() const { return {Frame().positionX, Frame().positionY}; }

    virtual void update(int /*ms*/) {}
    virtual void SetProperty(Model::BasePropertyProcessor* /*props*/) {}
    // Fills the scratch buffers, which then serve this layer until the next one is drawn.
    virtual void CalculateParamBeforeRender() {}
    virtual bool RequireDynamicRender() const { return false; }

protected:
    // The owner's current frame; an empty one when it has none.
    const SpriteFrame& Frame() const;
    static FramePoint PointAt(const std::vector<FramePoint>& points, int index);

    // Shared by all effects, since only one layer is drawn at a time.
    static inline std::vector<std::uint16_t> bufferOfTexels;
    static inline std::vector<std::int16_t> bufferOfZDeph;
    static inline std::vector<std::uint8_t> bufferOfAlpha;
    static inline std::vector<std::int16_t> startIndex;
    static inline std::vector<std::int16_t> endIndex;
    static constexpr std::int16_t bufferOfZDephZero = 0;

    MovementAnimation* const owner_;  // owns the effect

private:
    static void ResizeScratch(std::size_t texels, std::size_t rows);

    static inline bool isInitializedStaticData = false;
};
