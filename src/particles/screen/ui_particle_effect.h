// A pool of particles over the interface. A control updates and draws it, and neither the zoom, the pause nor the
// scenery affects it. Its particles still move in field units, through the camera.
#pragma once

#include "particles/pool/particle_manager.h"
#include "ui/control_element.h"

namespace ParticleEngine {

// Screen pixels per pixel of the view, before any zooming.
vector2d<float> StartViewRatio();
// The field point that an effect of the interface draws at a point of the screen.
vector3d UiPointToField(vector2d<float> point, float depth = 0);
// What a screen offset adds to the points of an effect's particles.
vector3d UiOffsetInView(vector2d<float> offset);
// The scale of a menu effect that is `tabletFactor` times as large on a tablet.
float MenuEffectScale(float tabletFactor);

constexpr vector2d<int> WholePixels(vector2d<float> v) { return {TruncateToInt(v.x), TruncateToInt(v.y)}; }

// A control's rectangle in whole pixels from the interface's corner; empty without a control.
struct ControlArea {
    vector2d<int> origin;
    vector2d<int> size;
};
ControlArea AreaOf(const UserInterface::ControlElement* control);

class UIParticleEffectInterface : public virtual IUnknownObject {
public:
    // Moves every particle, in screen pixels.
    virtual vector2d<float> OffsetScreen() const = 0;
    virtual void OffsetScreen(vector2d<float> offset) = 0;
    virtual UserInterface::ControlElement* ControlElement() const = 0;
    virtual void ControlElement(UserInterface::ControlElement* control) = 0;
};

template <class P>
class UIParticleEffect : public ParticleManager<P>, public UIParticleEffectInterface {
public:
    vector2d<float> OffsetScreen() const override { return offsetScreen_; }
    void OffsetScreen(vector2d<float> offset) override { offsetScreen_ = offset; }
    UserInterface::ControlElement* ControlElement() const override { return control_.Get(); }
    void ControlElement(UserInterface::ControlElement* control) override { control_ = control; }

    void FreeResources() override {
        ParticleManager<P>::FreeResources();
        control_.Reset();
    }

    const vector2d<float>* getVertexs(int first) override {
        const vector3d offset = UiOffsetInView(offsetScreen_);
        const auto project = [offset](const P& particle) { return particle.MapPoint() + offset; };
        const auto isSeen = [](const P&, const Placement&) { return true; };
        return this->DrawParticles(first, project, isSeen, this->QuadWriter(first));
    }

protected:
    explicit UIParticleEffect(int capacity) : ParticleManager<P>({.capacity = capacity, .runsWhilePaused = true}) {
        this->Scale(1);
    }

    vector2d<float> ViewRatio() const override { return StartViewRatio(); }

private:
    // Weak, because the menus keep some effects after their screen has gone.
    WeakRef<UserInterface::ControlElement> control_;
    vector2d<float> offsetScreen_;
};

}  // namespace ParticleEngine
