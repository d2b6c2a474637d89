// Stands between the player's fingers and the battlefield: taps select buildings, drags from the panel place them,
// strokes draw fences, and a finger near the edge scrolls the view.
#pragma once

#include <array>

#include "core/vector.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/input/touch_base_responder.h"

class BuildingPicker;
class FenceManager;

class GameEngineUserMediator : public TouchBaseResponder {
public:
    enum class State { Idle, BuildingSelected, Dragging, DrawingFence };

    GameEngineUserMediator();
    ~GameEngineUserMediator() override;

    // Runs the timer that hides the button panel while a finger rests on the field.
    void update(int ms);
    // Drops whatever is being placed or drawn.
    void FreeResources();
    void RestartLevel(IUnknownObject* sender, Model::EventArg* arg);
    // Has the world keep the fence previews tinted. The world forgets this on every load and restart.
    void AdoptToCWorldDynamic();
    // Stops scrolling at the edge.
    void ResetCornerAnimation();

    State GetGameEngineState() const { return gameEngineState_; }
    bool isInGameField(const Model::TouchArg& touch) const;
    // The pixel of the background picture under `touch`.
    vector2d<int> ConvertToScreenCoordinate(const Model::TouchArg& touch) const;
    // Raises the touch, so that what is being placed shows above the finger.
    void AdoptTouchToPlatform(Model::TouchArg& touch) const;

    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchPreBegin(const Model::TouchArg& touch) override;
    void OnTouchFinish(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnTouchCancel(const Model::TouchArg& touch) override;
    void OnClick(const Model::TouchArg& touch) override;
    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnResignResponder(const Model::TouchArg& touch) override;

    void OnTouchBegin_(const Model::TouchArg& touch) override;
    void OnTouchPreBegin_(const Model::TouchArg& touch) override;
    void OnTouchFinish_(const Model::TouchArg& touch) override;
    void OnTouchMove_(const Model::TouchArg& touch) override;
    void OnTouchCancel_(const Model::TouchArg& touch) override;
    void OnClick_(const Model::TouchArg& touch) override;
    void OnBeginResponder_(const Model::TouchArg& touch) override;
    void OnResignResponder_(const Model::TouchArg& touch) override;
    bool isResponderForTouchImp_(const Model::TouchArg& touch) override;

private:
    // How far a finger has come since something was last placed for it.
    struct TouchTrack {
        vector2d<float> moved;
        vector2d<float> last;
    };

    void OnBuildingMode(IUnknownObject* sender, Model::BuildTowerArg* arg);
    void OnBuildingModeFinish(IUnknownObject* sender, Model::BuildTowerArg* arg);
    void OnBuildingModeCancel(IUnknownObject* sender, Model::BuildTowerArg* arg);
    void OnRevertLastOperationOfFenceBuildingMode(IUnknownObject* sender, Model::EventArg* arg);
    void OnAcceptOperationOfFenceBuildingMode(IUnknownObject* sender, Model::EventArg* arg);
    void OnBuildingFinishedEditing(IUnknownObject* sender, Model::EventArg* arg);
    void OnBuildingIsDestroyed(IUnknownObject* sender, Model::EventArg* arg);
    void OnBuildingIsUpdatedToNextLevel(IUnknownObject* sender, Model::EventArg* arg);
    void OnBuildingRepair(IUnknownObject* sender, Model::EventArg* arg);
    void OnUnShowButtonPanelTimer();
    void Post(GameEvent event);

    // Scrolls when the touch is near the edge of the view.
    bool IsMoveCorner(const Model::TouchArg& touch);
    // Whether a finger or the view has moved enough to place something anew.
    bool IsAllowedSetInAnotherTouchLocation() const;
    void SetOldScreen(const Model::TouchArg& touch);
    bool OnChangePointForFenceBuild(Model::TouchArg touch, bool continuing);
    void ContinueFenceStroke(const Model::TouchArg& touch);

    // Null for a touch without a finger's id.
    TouchTrack* TrackOf(const Model::TouchArg& touch);
    void StartTrack(const Model::TouchArg& touch);
    void ExtendTrack(const Model::TouchArg& touch);
    void EndTrack(const Model::TouchArg& touch);

    State gameEngineState_ = State::Idle;
    AutoRef<BuildingPicker> buildingPicker_;
    AutoRef<FenceManager> fenceManager_;
    bool fencePointAdded_ = false;  // during the current touch
    bool panelTimerRunning_ = false;
    int panelTime_ = 0;
    vector2d<int> oldScreenOrigin_;
    std::array<TouchTrack, kMaxTouches> touchTracks_ = {};
};
