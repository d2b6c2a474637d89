// The base of everything on screen: a node of the control tree with a rectangle, a picture, a layout for its children
// and its own events. Sizes and positions are in pixels, relative to the parent's top-left corner.
//
// Changes that affect placement run between BeginInvalidate and CommitInvalidate, which lays out the control and all
// its ancestors again if anything really changed. The `invalidate` arguments ask an operation to open that bracket.
#pragma once

#include <cstdint>
#include <vector>

#include "core/notification_center.h"
#include "core/ref.h"
#include "core/vector.h"
#include "model/colour.h"
#include "model/rect.h"
#include "platform/input/touch_base_responder.h"
#include "sound/sound_factories.h"
#include "sound/sound_game_object.h"
#include "ui/animation.h"
#include "ui/control_event.h"
#include "ui/drawing/texture_proxy.h"
#include "ui/layout.h"

namespace ParticleEngine {
class BaseParticleManager;
}

namespace UserInterface {

class UIGraphics;

using EffectList = std::vector<AutoRef<ParticleEngine::BaseParticleManager>>;

// Frees and drops the effects that have ended. The order of the others is not kept.
void DeletedUnvalidResources(EffectList& effects);

enum VisibleState : int {
    VisibleStateShown = 0,
    VisibleStateCollapsed = 1,     // frozen, and takes no room in a layout
    VisibleStateHidden = 2,        // frozen, but keeps its room
    VisibleStateChildrenOnly = 3,  // updated; of the whole subtree only the particle effects are drawn
};

// Where the parent's layout puts a control. "None" leaves it at its own position.
enum HAlignment : int { HAlignmentLeft, HAlignmentCenter, HAlignmentRight, HAlignmentNone };
enum VAlignment : int { VAlignmentTop, VAlignmentCenter, VAlignmentBottom, VAlignmentNone };

// Which side was given; the other follows the proportions of the picture.
enum SizeModeType : int { SizeModeFixed, SizeModeByHeight, SizeModeByWidth };

inline vector2d<float> PointOf(const Model::TouchArg& touch) { return {touch.x, touch.y}; }

inline Model::TouchArg Moved(Model::TouchArg touch, vector2d<float> by) {
    touch.x += by.x;
    touch.y += by.y;
    return touch;
}

// Data that a screen attaches to a control, to read it back in a handler.
class ITag : public virtual IUnknownObject {};

class ControlElement : public TouchBaseResponder, public Sound::SoundGameObjectFunctionality<false> {
public:
    using EventCenter = Model::NotificationCenter<ControlElementEvent>;
    static constexpr float kNoLimit = -1;  // on one axis of the minimum or maximum size

    ControlElement();
    ~ControlElement() override;

    // Later children are drawn over earlier ones and are asked first for a touch.
    virtual void AddChild(const AutoRef<ControlElement>& child, bool invalidate = true);
    virtual void AddChild(ControlElement* child, bool invalidate = true);
    virtual void RemoveChild(const AutoRef<ControlElement>& child, bool invalidate = true);
    virtual void RemoveChild(ControlElement* child, bool invalidate = true);
    void SetParent(WeakRef<ControlElement> parent, bool invalidate = true);
    void RemoveAllChild();
    void RemoveFromSuperView(bool invalidate = true);
    AutoRef<ControlElement> GetChildByIndex(int index) const;
    int GetCountChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<AutoRef<ControlElement>>& Children() const { return children_; }
    WeakRef<ControlElement> GetParent() const { return parent_; }

    virtual void SetSize(const vector2d<float>& size, bool invalidate = true);
    virtual void SetSizeByHeight(float height, bool invalidate = true);
    virtual void SetSizeByWidth(float width, bool invalidate = true);
    virtual vector2d<float> GetSize() const { return size_; }
    SizeModeType SizeMode() const { return sizeMode_; }
    // The limits apply from the next change of size.
    void SetMaxSize(const vector2d<float>& size);
    vector2d<float> GetMaxSize() const { return maxSize_; }
    void SetMinSize(vector2d<float> size) { minSize_ = size; }
    vector2d<float> GetMinSize() const { return minSize_; }
    void SetSizeToContent(bool fit);
    bool GetSizeToContent() const { return sizeToContent_; }
    // The size of the content with margins and padding. Moves the children so that it starts at the origin.
    virtual vector2d<float> GetRealSize();

    virtual void SetPos(const vector2d<float>& position);
    vector2d<float> GetPos() const { return position_; }
    void AddOffset(vector2d<float> offset) { SetPos(position_ + offset); }
    vector2d<float> GetPosAbsolute() const { return ControlElement::GetPosAbsoluteImplement(); }
    virtual vector2d<float> GetPosAbsoluteImplement() const;
    // The absolute position, counted from the safe area's corner if this control or an ancestor keeps inside it.
    vector2d<float> GetPosAbsoluteSafeArea() const;
    void SetSafeArea(bool keepInside);
    virtual bool IsSafeAreaParentImplement() const;
    virtual void UpdateSizeAccordingToSafeArea();
    UIRect GetBounds() const;
    // A point of this control, in the coordinates of another.
    vector2d<float> PointIn(ControlElement& other, vector2d<float> localPoint);
    UIRect GetBoundsInControlElement(ControlElement* other);
    UIRect GetBoundsInControlElement(const WeakRef<ControlElement>& other);

    // Margins, padding and the layout take effect when something else causes the next re-layout: set them first.
    UIThickness Margin() const { return margin_; }
    void Margin(UIThickness margin, bool inPixels);
    void Margin(float left, float top, float right, float bottom);  // in design units
    void SetPadding(const UIThickness& pixels) { padding_ = pixels; }
    UIThickness GetPadding() const { return padding_; }
    HAlignment HorizontalAlignment() const { return horizontalAlignment_; }
    void HorizontalAlignment(HAlignment alignment);
    VAlignment VerticalAlignment() const { return verticalAlignment_; }
    void VerticalAlignment(VAlignment alignment);
    void Align(HAlignment horizontal, VAlignment vertical);
    void AlignCenter() { Align(HAlignmentCenter, VAlignmentCenter); }
    void SetLayout(const AutoRef<Layout>& layout);
    void SetLayout(Layout* layout);
    AutoRef<Layout> GetLayout() const { return layout_; }
    void SetSpacing(float designUnits);

    virtual void SetVisible(VisibleState state);
    VisibleState GetVisible() const { return visibility_; }
    bool IsVisible() const { return visibility_ == VisibleStateShown; }
    // A disabled control ignores touches but still takes them from what lies behind it.
    virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool GetEnabled() const { return enabled_; }
    // Neither an untouchable control nor its children take touches.
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool IsTouchable() const { return touchable_; }
    void SetFocus(bool focused);
    bool GetFocus() const { return focused_; }
    void SetTag(AutoRef<ITag> tag) { tag_ = std::move(tag); }
    const AutoRef<ITag>& GetTag() const { return tag_; }
    // Drops the pictures of the whole subtree and stops its re-layouts. The children stay attached.
    virtual void Dispose();
    bool IsDisposed() const { return disposed_; }

    // A null atlas removes the background; a null id takes the whole picture.
    void SetBackground(const char* atlas, const char* id, TextureScalingType scaling = ScalingStretch);
    // `caps` is a border, in pixels of the picture, that is left out of it.
    void SetBackground(const char* atlas, const char* id, const vector2d<float>& caps, TextureScalingType scaling);
    void SetBackground(AutoRef<UITextureProxy> picture, bool invalidate = true);
    void SetBackground(AutoRef<UITextureProxy> picture, const vector2d<float>& caps);
    virtual AutoRef<UITextureProxy> GetBackground() const { return background_; }
    // Tints the picture. A control without one is filled with the colour at the INVERTED alpha, so the default opaque
    // white draws nothing and (0, 0, 0, 20) is a nearly black veil.
    UIColour Color() const { return colour_; }
    void Color(UIColour colour) { colour_ = colour; }
    void Color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { colour_.Set(r, g, b, a); }
    // The alpha byte of the colour.
    std::uint8_t GetTransparence() const { return colour_.a; }
    virtual void SetTransparence(std::uint8_t alpha) { colour_.a = alpha; }
    // Fades the whole subtree: 0 is opaque, 1 invisible.
    void SetTransparency(float transparency) { transparency_ = transparency; }
    float GetTransparency() const { return transparency_; }
    void SetLayer(UILayer layer) { layer_ = layer; }
    UILayer GetLayer() const { return layer_; }
    // On by default: the children are cut at this control's edge, and its own picture at the parent's.
    void SetClipping(bool clip) { clips_ = clip; }
    bool IsClipping() const { return clips_; }
    // The part of the picture that is drawn, as fractions of the control's rectangle.
    void SetDrawFrom(vector2d<float> fraction) { drawFrom_ = fraction; }
    vector2d<float> GetDrawFrom() const { return drawFrom_; }
    void SetDrawTo(vector2d<float> fraction) { drawTo_ = fraction; }
    vector2d<float> GetDrawTo() const { return drawTo_; }
    void SetRotationPivot(vector2d<float> pivot) { pivot_ = pivot; }
    vector2d<float> GetRotationPivot() const { return pivot_; }
    void SetRotationAngle(float radians) { angle_ = radians; }
    float GetRotationAngle() const { return angle_; }

    void SetAnimation(const AutoRef<AnimationBase>& animation) { animation_ = animation; }
    const AutoRef<AnimationBase>& GetAnimation() const { return animation_; }
    virtual void ResetAnimation();
    // How far the animations of this control and its ancestors have moved it.
    vector2d<float> GetAnimationPos() const;
    void SetSound(ObjectGenerator::UISoundKindType kind);

    // An effect belongs to one control at a time, which updates it and draws it under its children.
    void AddEffect(AutoRef<ParticleEngine::BaseParticleManager> effect);
    void RemoveEffect(const AutoRef<ParticleEngine::BaseParticleManager>& effect);
    // Stops the effects from emitting and lets the parent play them out.
    void MoveEffectsToParentView();
    const EffectList& GetEffects() const { return effects_; }

    // `method` takes (Sender*, Arg*), (Arg*) or nothing. The target is held weakly.
    template <class T, class Method>
    void RegisterNotification(ControlElementEvent event, T* target, Method method) {
        NotificationCenterControlElement()->RegisterNotification(event, target, method);
    }
    template <class T, class Method>
    void WhenClicked(T* target, Method method) {
        RegisterNotification(ControlElementEventClick, target, method);
    }
    AutoRef<EventCenter> NotificationCenterControlElement();
    // Tells the observers, if anybody ever registered.
    void Post(ControlElementEvent event, Model::EventArg* argument = nullptr);
    void PostTouch(ControlElementEvent event, Model::TouchArg touch) { Post(event, &touch); }

    virtual void BeginInvalidate();
    virtual bool IsChangedProperties() const;
    void CommitInvalidate(bool force = false);

    virtual void Update(int ms);
    virtual void Render(UIGraphics& graphics);
    // The context in which the children and effects draw.
    virtual UIGraphics GetGraphics(const UIGraphics& parent) const;

    bool isResponderForTouch(const Model::TouchArg& touch) override;
    bool IsPoiterOwer(vector2d<float> localPoint) const;
    Model::TouchArg ConvertToLocalArg(const Model::TouchArg& touch) override;
    Model::TouchArg ConvertFromLocalArg(const Model::TouchArg& touch) override;
    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnTouchCancel(const Model::TouchArg& touch) override;
    void OnClick(const Model::TouchArg& touch) override;
    void OnResignResponder(const Model::TouchArg& touch) override;
    void Reset(int touchId) override;
    using TouchBaseResponder::Reset;
    bool IsWasEnabledWhenTouchBegin() const { return wasEnabledAtTouchBegin_; }
    void IsWasEnabledWhenTouchBegin(bool enabled) { wasEnabledAtTouchBegin_ = enabled; }

    virtual vector2d<float> GetSizeByHeightImp(float height) const;
    virtual vector2d<float> GetSizeByWidthImp(float width) const;

protected:
    virtual void SetSizeImp(const vector2d<float>& size, bool invalidate);
    // The control's own share of a re-layout, before its children are placed.
    virtual void InvalidateControlElementDecorator(WeakRef<ControlElement> parent);
    // The control's own share of a frame, before its children's.
    virtual void UpdateElement(int ms);
    virtual void RenderElement(UIGraphics& graphics);

    // Runs `change`, inside an invalidation bracket if asked to.
    template <class Change>
    void Invalidating(bool invalidate, Change change) {
        if (invalidate) BeginInvalidate();
        change();
        if (invalidate) CommitInvalidate();
    }

    float AnimationScale() const;
    UIRect ScaledBounds(const UIGraphics& graphics) const;
    void DrawPicture(UIGraphics& graphics, const UITextureProxy* picture, const UIRect& rect, UIColour colour,
                     float scale) const;
    // White at the control's alpha, for the pictures that take no tint.
    UIColour Untinted() const { return {255, 255, 255, colour_.a}; }
    void PlayClickSound();

private:
    // The properties whose change calls for a re-layout.
    struct ControlElementState {
        vector2d<float> position{0, 0};
        vector2d<float> size{0, 0};
        VisibleState visibility = VisibleStateShown;
        int childCount = 0;
        WeakRef<ControlElement> parent;
        HAlignment horizontalAlignment = HAlignmentNone;
        VAlignment verticalAlignment = VAlignmentNone;
        vector2d<float> maxSize{kNoLimit, kNoLimit};
        vector2d<float> minSize{kNoLimit, kNoLimit};

        void SaveProperties(const ControlElement& control);
        bool IsChanged(const ControlElement& control) const;
    };

    void FitToContent();
    void MoveInsideSafeCorner(const UIRect& safeArea);
    void UpdateChildren(int ms);
    void RenderChildren(const UIGraphics& graphics);
    void EndPress();
    bool IsActive() const { return visibility_ == VisibleStateShown || visibility_ == VisibleStateChildrenOnly; }

    AutoRef<UITextureProxy> background_;
    AutoRef<AnimationBase> animation_;
    EffectList effects_;
    AutoRef<EventCenter> events_;
    AutoRef<ITag> tag_;
    std::vector<AutoRef<ControlElement>> children_;
    WeakRef<ControlElement> parent_;
    ControlElementState snapshot_;
    AutoRef<Layout> layout_;

    vector2d<float> position_{0, 0};
    vector2d<float> size_{0, 0};
    vector2d<float> maxSize_{kNoLimit, kNoLimit};
    vector2d<float> minSize_{kNoLimit, kNoLimit};
    SizeModeType sizeMode_ = SizeModeFixed;
    UIThickness margin_;
    UIThickness padding_;
    HAlignment horizontalAlignment_ = HAlignmentNone;
    VAlignment verticalAlignment_ = VAlignmentNone;
    int fitDepth_ = 0;

    VisibleState visibility_ = VisibleStateShown;
    UIColour colour_ = kWhite;
    float transparency_ = 0;
    UILayer layer_ = kNoLayer;
    vector2d<float> drawFrom_{0, 0};
    vector2d<float> drawTo_{1, 1};
    vector2d<float> pivot_{0, 0};
    float angle_ = 0;

    bool clips_ = true;
    bool sizeToContent_ = false;
    bool keepsInSafeArea_ = false;
    bool fittingSafeArea_ = false;
    bool enabled_ = true;
    bool touchable_ = true;
    bool focused_ = false;
    bool wasEnabledAtTouchBegin_ = false;
    bool updatedThisFrame_ = false;
    bool disposed_ = false;
};

}  // namespace UserInterface
