// The strategies by which a control places its children. Layouts set positions, never sizes, and pass over collapsed
// children.
#pragma once

#include <numbers>

#include "core/ref.h"
#include "core/vector.h"

namespace UserInterface {

class ControlElement;

// Design units are the pixels of a small reference screen; lengths given in them grow with the display.
float DesignToPixels(float designUnits);

// Places each child by its own alignments.
class Layout : public virtual IUnknownObject {
public:
    void SetOwner(const WeakRef<ControlElement>& owner) { owner_ = owner; }
    void SetSpace(float spacing, bool inDesignUnits);
    float GetSpace() const { return spacing_; }
    vector2d<float> GetStartPos() const;
    void InvalidateLayout();

    // The x and the y that a child's alignments ask for.
    float InvalidateHorizontalAlignments(const ControlElement& child) const;
    float InvalidateVerticalAlignment(const ControlElement& child) const;

protected:
    virtual void CalculateLocationElements();
    const ControlElement& Owner() const;

private:
    WeakRef<ControlElement> owner_;
    float spacing_ = 0;
};

// Stacks the children downwards. The margins of neighbours do not add up.
class LayoutVertical : public Layout {
public:
    LayoutVertical(float spacing, bool inDesignUnits) { SetSpace(spacing, inDesignUnits); }

protected:
    void CalculateLocationElements() override;
};

// Lines the children up from left to right. Their right margins are ignored.
class LayoutHotizontal : public Layout {
public:
    LayoutHotizontal(float spacing, bool inDesignUnits) { SetSpace(spacing, inDesignUnits); }

protected:
    void CalculateLocationElements() override;
};

// Spreads the children along an arc. Angles are in radians, clockwise from the right.
class LayoutCircle : public Layout {
public:
    static constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

    LayoutCircle() = default;
    LayoutCircle(float startAngle, float endAngle) : startAngle_(startAngle), endAngle_(endAngle) {}

protected:
    void CalculateLocationElements() override;

private:
    float startAngle_ = 0;
    float endAngle_ = kFullTurn;
};

// Fills rows of a fixed number of children.
class LayoutFlow : public Layout {
public:
    LayoutFlow(int itemsPerRow, float spacingInDesignUnits);

protected:
    void CalculateLocationElements() override;

private:
    int itemsPerRow_;
};

}  // namespace UserInterface
