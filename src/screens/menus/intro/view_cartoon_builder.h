// The screen that plays a slide show, and posts an event when the show is over or the player clicks it away.
#pragma once

#include <string>

#include "model/game_event.h"
#include "ui/builder.h"

namespace UserInterface {

class SlideShowProcessor;

class ViewCartoonBuilder : public BuilderBase<ControlElement, ViewCartoonBuilder> {
public:
    static constexpr GameEvent kNoEvent{};

    // Set both before Build.
    void FullScriptName(std::string path) { scriptPath_ = std::move(path); }
    const std::string& FullScriptName() const { return scriptPath_; }
    void NotificationStoped(GameEvent event) { stopEvent_ = event; }
    GameEvent NotificationStoped() const { return stopEvent_; }

    void Build() override;

private:
    void OnElementClick() { OnSlideShowProcessorStoped(); }
    void OnSlideShowProcessorStoped();

    std::string scriptPath_;
    GameEvent stopEvent_ = kNoEvent;
    AutoRef<SlideShowProcessor> slideShow_;
};

}  // namespace UserInterface
