/*
 * Positions the children of a control from its size and padding and from their own sizes and
 * margins. InvalidateLayout is the way in and does nothing once the owner is gone;
 * CalculateLocationElements then does the arranging. The basic layout aligns each child on both
 * axes independently, the vertical and horizontal ones run a cursor along one axis and borrow that
 * alignment for the other, and the circle and the flow work out both coordinates themselves. Sizes
 * are read but not set here, so they must be final beforehand. Collapsed children keep the
 * position they had.
 */
#include "ui/layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/display_manager.h"
#include "ui/control_element.h"

namespace UserInterface {
namespace {

bool IsPlaced(const AutoRef<ControlElement>& child) { return child->GetVisible() != VisibleStateCollapsed; }

// The children that take part in the layout, in their order.
class PlacedChildren {
public:
    explicit PlacedChildren(const ControlElement& owner) : all_(owner.Children()) {}

    struct Iterator {
        // The end travels with the iterator so that skipping can stop there when the last children
        // are collapsed.
        std::vector<AutoRef<ControlElement>>::const_iterator at, end;
        void SkipCollapsed() {
            while (at != end && !IsPlaced(*at)) ++at;
        }
        const AutoRef<ControlElement>& operator*() const { return *at; }
        Iterator& operator++() {
            ++at;
            SkipCollapsed();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }
    };
    Iterator begin() const {
        Iterator first{all_.begin(), all_.end()};
        // Without this a collapsed first child would be visited, since only the increment skips
        // otherwise.
        first.SkipCollapsed();
        return first;
    }
    Iterator end() const { return {all_.end(), all_.end()}; }

private:
    // Refers to the owner's own list, so children must not be added or removed during a loop over
    // it.
    const std::vector<AutoRef<ControlElement>>& all_;
};

// A child that does not fit between its margins starts at the near one.
float Centred(float room, float length, float atStart, float atEnd) {
    const float centre = (room - length) * 0.5f;
    // In a room of 100, a length of 20 has its centre position at 40. If the far margin allows no
    // more than 30, the result is 30; if the near one asks for 45, it is 45.
    return centre < atStart ? atStart : std::min(centre, atEnd);
}

}  // namespace

float DesignToPixels(float designUnits) {
    return DisplayManager::Instance()->ConvertScreenToRealSizeForUI({designUnits, designUnits}).x;
}

void Layout::SetSpace(float spacing, bool inDesignUnits) {
    // Kept in pixels and converted once, so a later change of the screen scale does not reach a
    // spacing already set.
    spacing_ = inDesignUnits ? DesignToPixels(spacing) : spacing;
}

const ControlElement& Layout::Owner() const { return *owner_; }

vector2d<float> Layout::GetStartPos() const {
    const UIThickness padding = Owner().GetPadding();
    return {padding.Left(), padding.Top()};
}

void Layout::InvalidateLayout() {
    if (owner_.IsAlive()) CalculateLocationElements();
}

float Layout::InvalidateHorizontalAlignments(const ControlElement& child) const {
    const float room = Owner().GetSize().x;
    const float width = child.GetSize().x;
    const float left = child.Margin().Left() + Owner().GetPadding().Left();
    // Margin and padding add up: a room of 200, a width of 50, a margin of 10 and a padding of 5
    // give 135.
    const float right = room - width - child.Margin().Right() - Owner().GetPadding().Right();
    switch (child.HorizontalAlignment()) {
    case HAlignmentLeft: return left;
    case HAlignmentCenter: return Centred(room, width, left, right);
    case HAlignmentRight: return right;
    // Any other alignment returns the present position, so a place set by hand survives the
    // layout.
    default: return child.GetPos().x;
    }
}

float Layout::InvalidateVerticalAlignment(const ControlElement& child) const {
    const float room = Owner().GetSize().y;
    const float height = child.GetSize().y;
    const float top = child.Margin().Top() + Owner().GetPadding().Top();
    const float bottom = room - height - child.Margin().Bottom() - Owner().GetPadding().Bottom();
    switch (child.VerticalAlignment()) {
    case VAlignmentTop: return top;
    case VAlignmentCenter: return Centred(room, height, top, bottom);
    case VAlignmentBottom: return bottom;
    default: return child.GetPos().y;
    }
}

void Layout::CalculateLocationElements() {
    for (const auto& child : PlacedChildren(Owner())) {
        child->SetPos({InvalidateHorizontalAlignments(*child), InvalidateVerticalAlignment(*child)});
    }
}

void LayoutVertical::CalculateLocationElements() {
    const float start = GetStartPos().y;
    float cursor = start;
    for (const auto& child : PlacedChildren(Owner())) {
        // The top margin counts from the start of the column, not from the child above. After a
        // first child that ends at 50 with a spacing of 5, the cursor is at 55, and a top margin
        // of 20 changes nothing.
        const float y = std::max(cursor, start + child->Margin().Top());
        child->SetPos({InvalidateHorizontalAlignments(*child), y});
        cursor = y + child->GetSize().y + GetSpace() + child->Margin().Bottom();
    }
}

void LayoutHotizontal::CalculateLocationElements() {
    const float start = GetStartPos().x;
    float cursor = start;
    for (const auto& child : PlacedChildren(Owner())) {
        const float x = std::max(cursor, start + child->Margin().Left());
        child->SetPos({x, InvalidateVerticalAlignment(*child)});
        cursor = x + child->GetSize().x + GetSpace();
    }
}

// Collapsed children count towards the radius and the step, so the others keep their distance when one goes.
void LayoutCircle::CalculateLocationElements() {
    const ControlElement& owner = Owner();
    float largestSide = 0;
    for (const auto& child : owner.Children()) {
        largestSide = std::max({largestSide, child->GetSize().x, child->GetSize().y});
    }

    // On a full turn the last child must not land on the first.
    const float arc = endAngle_ - startAngle_;
    // Four children on a full turn have four gaps, the last leading back to the first. Three on
    // half a turn have two, so the last one sits on the end angle. The small tolerance absorbs
    // rounding in the difference of the angles.
    const int gaps = arc > kFullTurn - 1e-6f ? owner.GetCountChildren() : owner.GetCountChildren() - 1;
    // A single child, or none, leaves no gap to divide by; the child then sits at the start angle.
    const float step = gaps > 0 ? arc / static_cast<float>(gaps) : 0;

    const UIThickness padding = owner.GetPadding();
    const vector2d<float> half{(owner.GetSize().x - padding.Left() - padding.Right()) * 0.5f,
                               (owner.GetSize().y - padding.Bottom() - padding.Top()) * 0.5f};
    // The children are centred on the circle, so half the largest side is taken off to keep them
    // inside the padding. An inner area of 200 by 100 with a largest side of 20 gives 50 - 10 =
    // 40.
    const float radius = std::min(half.x, half.y) - largestSide * 0.5f;
    const vector2d<float> centre = GetStartPos() + half;

    float angle = startAngle_;
    for (const auto& child : PlacedChildren(owner)) {
        child->SetPos(centre + vector2d<float>{fast_cos(angle), fast_sin(angle)} * radius - child->GetSize() * 0.5f);
        // Advances for placed children only, so those after a collapsed one move up and the free
        // place is at the end of the arc.
        angle += step;
    }
}

// At least 1, because the row test takes a remainder by this number.
LayoutFlow::LayoutFlow(int itemsPerRow, float spacingInDesignUnits) : itemsPerRow_(std::max(itemsPerRow, 1)) {
    SetSpace(spacingInDesignUnits, true);
}

void LayoutFlow::CalculateLocationElements() {
    const vector2d<float> start = GetStartPos();
    float x = start.x;
    float rowTop = start.y;
    // Lower than any real edge, so the first placed child sets it even at a negative position.
    float rowBottom = std::numeric_limits<float>::lowest();
    int number = 0;
    for (const auto& child : Owner().Children()) {
        ++number;
        if (!IsPlaced(child)) continue;
        const UIThickness margin = child->Margin();
        const vector2d<float> position{x + margin.Left(), rowTop + margin.Top()};
        child->SetPos(position);
        // Margins add to the spacing here: from 0, a left margin of 4, a width of 20, a right
        // margin of 6 and a spacing of 5 lead to 35.
        x = position.x + child->GetSize().x + margin.Right() + GetSpace();
        rowBottom = std::max(rowBottom, position.y + child->GetSize().y + margin.Bottom());
        if (number % itemsPerRow_ == 0) {
            x = start.x;
            // The next row clears the lowest edge so far. Heights of 30 and 50 from 0, with no
            // margins and a spacing of 5, start it at 55.
            rowTop = rowBottom + GetSpace();
        }
    }
}

}  // namespace UserInterface
