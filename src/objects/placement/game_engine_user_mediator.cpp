/*
 * Turns touches and building events into selection, placement and fence drawing, with
 * gameEngineState_ deciding what a touch means. Building events move the state to Dragging and, on
 * a drop, to DrawingFence for an accepted fence or back to Idle. A movement track per finger is
 * updated before the base class gets the touch, and that movement, together with the scrolling of
 * the view, decides when a new point or preview position is due. Points go from screen to game
 * view to background picture to field cell, and then to the fence manager or the building picker.
 */
#include "objects/placement/game_engine_user_mediator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/field/camera.h"
#include "game/world/world.h"
#include "objects/placement/building_picker.h"
#include "objects/placement/fence_manager.h"
#include "objects/placement/screen_to_cell.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/tracking.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/screen_box.h"

namespace {

// While a finger rests on the field the button panel is hidden, and hidden again at this interval.
constexpr int kPanelTimerMs = 300;
// What is being placed shows this far above the finger, in game-view pixels, so that the finger does not hide it.
constexpr int kFingerOffset = 32;
// A point outside every building: choosing there clears the choice.
constexpr vector2d<int> kNowhere{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

IsometryGraphicEngine& Renderer() { return *IsometryGraphicEngine::Instance(); }
const DisplayManager& Display() { return *DisplayManager::Instance(); }

vector2d<int> ViewOrigin() {
    const ScreenBox& box = Renderer().GetScreenBox();
    return {box.left, box.top};
}

// A screen point as a pixel of the game view.
vector2d<int> ToGameView(const Model::TouchArg& touch) {
    const DisplayManager& display = Display();
    if (display.uiWidth == 0 || display.uiHeight == 0) return {};
    // Multiplies before dividing, since integer division first would lose the fraction. With an
    // offset of 100, a uiWidth of 800 and a viewWidth of 400, a touch at x 500 gives 400 * 400 /
    // 800 = 200.
    return {(static_cast<int>(touch.x) - display.uiOffsetX) * display.viewWidth / display.uiWidth,
            (static_cast<int>(touch.y) - display.uiOffsetY) * display.viewHeight / display.uiHeight};
}

// Other kinds are ignored by OnBuildingMode and cancelled by OnBuildingModeFinish.
bool IsPlaceable(ObjectGenerator::EnumCBody kind) {
    return ObjectGenerator::IsTower(kind) || kind == ObjectGenerator::FenceWood;
}

}  // namespace

GameEngineUserMediator::GameEngineUserMediator()
    : buildingPicker_(MakeRef<BuildingPicker>()), fenceManager_(MakeRef<FenceManager>()) {
    ObserveGameEvent(GameEventBuildingMode, this, &GameEngineUserMediator::OnBuildingMode);
    ObserveGameEvent(GameEventBuildingModeFinish, this, &GameEngineUserMediator::OnBuildingModeFinish);
    ObserveGameEvent(GameEventBuildingModeCancel, this, &GameEngineUserMediator::OnBuildingModeCancel);
    ObserveGameEvent(GameEventRevertLastFenceOperation, this,
                     &GameEngineUserMediator::OnRevertLastOperationOfFenceBuildingMode);
    ObserveGameEvent(GameEventAcceptFenceOperation, this,
                     &GameEngineUserMediator::OnAcceptOperationOfFenceBuildingMode);
    ObserveGameEvent(GameEventBuildingFinishedEditing, this, &GameEngineUserMediator::OnBuildingFinishedEditing);
    ObserveGameEvent(GameEventBuildingIsDestroyed, this, &GameEngineUserMediator::OnBuildingIsDestroyed);
    ObserveGameEvent(GameEventBuildingIsUpdatedToNextLevel, this,
                     &GameEngineUserMediator::OnBuildingIsUpdatedToNextLevel);
    ObserveGameEvent(GameEventBuildingRepair, this, &GameEngineUserMediator::OnBuildingRepair);
    // The renderer may not exist yet at this point, hence the check. The touch code goes through
    // Renderer(), which dereferences the instance unchecked, so it must exist before touches
    // arrive.
    if (IsometryGraphicEngine* renderer = IsometryGraphicEngine::Instance()) AddHandle(renderer);
}

// The events are observed with this object as the receiver, so the observation has to end with it.
GameEngineUserMediator::~GameEngineUserMediator() { StopObservingGameEvents(this); }

void GameEngineUserMediator::Post(GameEvent event) { PostGameEvent(event, this); }

// With steps of 16 ms the 19th call reaches 304 and hides the panel. The count then restarts from
// 0, so the extra 4 ms are dropped.
void GameEngineUserMediator::update(int ms) {
    if (!panelTimerRunning_) return;
    panelTime_ += ms;
    if (panelTime_ >= kPanelTimerMs) {
        OnUnShowButtonPanelTimer();
        panelTime_ = 0;
    }
}

void GameEngineUserMediator::OnUnShowButtonPanelTimer() { Post(GameEventPanelHolstUnShow); }

// Both kinds of placement are dropped whatever the state is, and the cleared flag makes the next
// stroke start with a fresh point.
void GameEngineUserMediator::FreeResources() {
    fenceManager_->Cancel();
    buildingPicker_->CancelBuild();
    fencePointAdded_ = false;
    gameEngineState_ = State::Idle;
}

void GameEngineUserMediator::RestartLevel(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) { FreeResources(); }

void GameEngineUserMediator::AdoptToCWorldDynamic() {
    CWorld::Instance()->AddOperation(MakeRef<FenceUpdater>(fenceManager_));
}

void GameEngineUserMediator::ResetCornerAnimation() {
    const ScreenBox& box = Renderer().GetScreenBox();
    // The middle of the view stands for a finger that is away from the edges.
    Renderer().CornerAnimationPoint({box.viewWidth / 2, box.viewHeight / 2});
}

bool GameEngineUserMediator::isInGameField(const Model::TouchArg& touch) const {
    return Renderer().isResponderForTouch(touch);
}

vector2d<int> GameEngineUserMediator::ConvertToScreenCoordinate(const Model::TouchArg& touch) const {
    // The view is a window onto the picture: view pixel (200, 50) with the box at left 1000 and
    // top 300 is picture pixel (1200, 350).
    return ToGameView(touch) + ViewOrigin();
}

void GameEngineUserMediator::AdoptTouchToPlatform(Model::TouchArg& touch) const {
    if (DeviceManager::IsPCPlatform()) return;
    const DisplayManager& display = Display();
    if (display.viewHeight == 0) return;
    // The offset is in view pixels and the touch in screen pixels, so it is scaled: a uiHeight of
    // 960 over a viewHeight of 480 raises the touch by 64.
    touch.y -= static_cast<float>(kFingerOffset * display.uiHeight / display.viewHeight);
}

bool GameEngineUserMediator::IsMoveCorner(const Model::TouchArg& touch) {
    const DisplayManager& display = Display();
    const vector2d<int> view{display.viewWidth, display.viewHeight};
    // A second finger stops the edge scrolling, and a view as large as the whole game has nowhere
    // to scroll.
    if (NumberOfActiveTouchesWithTouch(touch) == 1 && view != display.GetScreenFullGameSize()) {
        const vector2d<int> at = ToGameView(touch);
        // The narrower slop sets the margin for both axes. Slops of 10 and 12 give 20, so in a
        // view 400 wide x counts as the edge up to 20 and from 380 on. Points outside the view
        // count too.
        const int margin = std::min(2 * display.touchSlop.x, 2 * display.touchSlop.y);
        const ScreenBox& box = Renderer().GetScreenBox();
        if (at.x <= margin || at.x >= box.viewWidth - margin || at.y <= margin || at.y >= box.viewHeight - margin) {
            Renderer().CornerAnimationPoint(at);
            return true;
        }
    }
    // Also reached when a finger leaves the margin, which is what ends a scroll begun by an
    // earlier call.
    ResetCornerAnimation();
    return false;
}

bool GameEngineUserMediator::IsAllowedSetInAnotherTouchLocation() const {
    const vector2d<int> slop = Display().touchSlop;
    const vector2d<int> scrolled = ViewOrigin() - oldScreenOrigin_;
    // The view can scroll under a resting finger, which then points at another place. With a slop
    // of 8 a scroll of 16 on either axis is enough, while a finger needs only 8.
    if (std::abs(scrolled.x) >= 2 * slop.x || std::abs(scrolled.y) >= 2 * slop.y) return true;
    return std::ranges::any_of(touchTracks_, [slop](const TouchTrack& track) {
        return std::fabs(track.moved.x) >= static_cast<float>(slop.x) ||
               std::fabs(track.moved.y) >= static_cast<float>(slop.y);
    });
}

void GameEngineUserMediator::SetOldScreen(const Model::TouchArg& touch) {
    if (TouchTrack* track = TrackOf(touch)) track->last = {touch.x, touch.y};
    // Resets the movement of every finger, because the check above accepts any of them. Left
    // uncleared, an old movement would let the next call through at once.
    for (TouchTrack& track : touchTracks_) track.moved = {};
    oldScreenOrigin_ = ViewOrigin();
}

GameEngineUserMediator::TouchTrack* GameEngineUserMediator::TrackOf(const Model::TouchArg& touch) {
    // The id is also the index into touchTracks_, so it must be checked before use.
    return IsTouchId(touch.touchId) ? &touchTracks_[touch.touchId] : nullptr;
}

void GameEngineUserMediator::StartTrack(const Model::TouchArg& touch) {
    if (TouchTrack* track = TrackOf(touch)) *track = {.moved = {}, .last = {touch.x, touch.y}};
}

void GameEngineUserMediator::ExtendTrack(const Model::TouchArg& touch) {
    if (TouchTrack* track = TrackOf(touch)) {
        // Sums signed steps, so moving back cancels out: from 100 to 106 and then to 103 leaves a
        // movement of 3, not 9.
        track->moved += vector2d<float>{touch.x, touch.y} - track->last;
        track->last = {touch.x, touch.y};
    }
}

void GameEngineUserMediator::EndTrack(const Model::TouchArg& touch) {
    // A lifted finger must not go on counting as movement for the others.
    if (TouchTrack* track = TrackOf(touch)) track->moved = {};
}

// Takes the touch by value, because raising it must not change the caller's copy. Returns true
// only if the fence manager took the point. The field test uses the raised point, so a finger on
// the field can still be refused when the point above it is not.
bool GameEngineUserMediator::OnChangePointForFenceBuild(Model::TouchArg touch, bool continuing) {
    // Only a fence that is being drawn takes points; any other tap on the field would start one.
    if (gameEngineState_ != State::DrawingFence) return false;
    AdoptTouchToPlatform(touch);
    if (!Renderer().isResponderForTouch(touch)) return false;
    const vector2d<int> cell =
        GeneralPhysAlgorithm::FindIntersectCameraOrthoLineToPixelPoint(ConvertToScreenCoordinate(touch));
    return fenceManager_->AddNewPoint(cell, continuing);
}

void GameEngineUserMediator::ContinueFenceStroke(const Model::TouchArg& touch) {
    // A finger that has barely moved since its last point adds no new one.
    if (fencePointAdded_ && !IsAllowedSetInAnotherTouchLocation()) return;
    // The call stands left of the || so that it runs even when the flag is already set. Once a
    // point is added the flag stays true for the rest of the touch, and later points are passed on
    // as continuing. Until then each movement tries again.
    fencePointAdded_ = OnChangePointForFenceBuild(touch, fencePointAdded_) || fencePointAdded_;
    SetOldScreen(touch);
}

void GameEngineUserMediator::OnTouchBegin(const Model::TouchArg& touch) {
    TouchBaseResponder::OnTouchBegin(touch);
    IsMoveCorner(touch);
    ContinueFenceStroke(touch);
}

void GameEngineUserMediator::OnTouchPreBegin(const Model::TouchArg& touch) {
    TouchBaseResponder::OnTouchPreBegin(touch);
    IsMoveCorner(touch);
    ContinueFenceStroke(touch);
}

void GameEngineUserMediator::OnTouchMove(const Model::TouchArg& touch) {
    TouchBaseResponder::OnTouchMove(touch);
    IsMoveCorner(touch);
    ContinueFenceStroke(touch);
}

void GameEngineUserMediator::OnTouchFinish(const Model::TouchArg& touch) {
    TouchBaseResponder::OnTouchFinish(touch);
    ContinueFenceStroke(touch);
    // Comes after the last point is taken; a finger lifted at the edge would otherwise leave the
    // view scrolling.
    ResetCornerAnimation();
}

void GameEngineUserMediator::OnTouchCancel(const Model::TouchArg& touch) {
    ResetCornerAnimation();
    panelTimerRunning_ = false;
    TouchBaseResponder::OnTouchCancel(touch);
    // A cancelled touch asks for a revert only if it added a point itself, so a fence from earlier
    // strokes is left alone.
    if (fencePointAdded_) fenceManager_->Revert();
}

void GameEngineUserMediator::OnBeginResponder(const Model::TouchArg& touch) {
    TouchBaseResponder::OnBeginResponder(touch);
    IsMoveCorner(touch);
    panelTimerRunning_ = true;
    panelTime_ = 0;
    // Passes false, so the first point of a touch does not continue the previous stroke. The
    // result is assigned outright, which also drops a flag left over from an earlier touch.
    fencePointAdded_ = OnChangePointForFenceBuild(touch, false);
    SetOldScreen(touch);
}

void GameEngineUserMediator::OnResignResponder(const Model::TouchArg& touch) {
    TouchBaseResponder::OnResignResponder(touch);
    panelTimerRunning_ = false;
    Post(GameEventPanelHolstShow);
    // Cleared only after the base class has run, so handlers called from there still see whether
    // this touch added a point.
    fencePointAdded_ = false;
    ResetCornerAnimation();
}

void GameEngineUserMediator::OnClick(const Model::TouchArg& touch) {
    CWorld& world = *CWorld::Instance();
    switch (gameEngineState_) {
    case State::DrawingFence:
        // On a phone the points come from the finger's movement; a tablet also takes single taps.
        if (DisplayManager::IsPadScreen()) OnChangePointForFenceBuild(touch, fencePointAdded_);
        break;
    // Any click here only clears the choice, even one on another building; choosing that one takes
    // a second click.
    case State::BuildingSelected:
        gameEngineState_ = State::Idle;
        world.ChooseBuildingOnPoint(kNowhere);
        break;
    case State::Dragging: break;
    case State::Idle:
        // The state changes only if the world found a building, so a click on bare ground stays in
        // Idle.
        if (world.ChooseBuildingOnPoint(ConvertToScreenCoordinate(touch))) {
            gameEngineState_ = State::BuildingSelected;
        }
        break;
    }
}

void GameEngineUserMediator::OnTouchBegin_(const Model::TouchArg& touch) {
    StartTrack(touch);
    TouchBaseResponder::OnTouchBegin_(touch);
}

void GameEngineUserMediator::OnBeginResponder_(const Model::TouchArg& touch) {
    StartTrack(touch);
    TouchBaseResponder::OnBeginResponder_(touch);
}

void GameEngineUserMediator::OnTouchPreBegin_(const Model::TouchArg& touch) {
    // The track must grow before the base class passes the touch on, or a handler reached from
    // there would judge the distance without the latest step.
    ExtendTrack(touch);
    TouchBaseResponder::OnTouchPreBegin_(touch);
}

void GameEngineUserMediator::OnTouchMove_(const Model::TouchArg& touch) {
    ExtendTrack(touch);
    TouchBaseResponder::OnTouchMove_(touch);
}

void GameEngineUserMediator::OnTouchFinish_(const Model::TouchArg& touch) {
    ExtendTrack(touch);
    TouchBaseResponder::OnTouchFinish_(touch);
}

void GameEngineUserMediator::OnTouchCancel_(const Model::TouchArg& touch) {
    EndTrack(touch);
    TouchBaseResponder::OnTouchCancel_(touch);
}

void GameEngineUserMediator::OnResignResponder_(const Model::TouchArg& touch) {
    EndTrack(touch);
    TouchBaseResponder::OnResignResponder_(touch);
}

void GameEngineUserMediator::OnClick_(const Model::TouchArg& touch) {
    // Further fingers do not click. This handler converts the touch itself and does not go through
    // the base class.
    if (IsFirstTouch(touch)) OnClick(ConvertToLocalArg(touch));
}

bool GameEngineUserMediator::isResponderForTouchImp_(const Model::TouchArg& touch) {
    // While a fence is drawn the first finger draws, even over the renderer that would otherwise scroll.
    if (gameEngineState_ == State::DrawingFence && IsTouchId(touch.touchId) &&
        (IsFirstTouch(touch) || !IsSelfResponded())) {
        // Claims the touch before the bounds test below, so a stroke may begin outside the view;
        // OnChangePointForFenceBuild still refuses points that are off the field.
        SetResponder(touch.touchId, WeakRef<TouchBaseResponder>(this));
        return true;
    }
    const DisplayManager& display = Display();
    const float x = touch.x - static_cast<float>(display.uiOffsetX);
    const float y = touch.y - static_cast<float>(display.uiOffsetY);
    // The far edges are excluded: with an offset of 100 and a uiWidth of 800, x is accepted from
    // 100 to just below 900.
    const bool inView =
        x >= 0 && x < static_cast<float>(display.uiWidth) && y >= 0 && y < static_cast<float>(display.uiHeight);
    return inView && TouchBaseResponder::isResponderForTouchImp_(touch);
}

// The first accepted event enters Dragging, and later ones move the preview only after enough
// movement. The finger's own position drives the edge scrolling, while the raised one picks the
// cell.
void GameEngineUserMediator::OnBuildingMode(IUnknownObject* /*sender*/, Model::BuildTowerArg* arg) {
    if (!arg || !IsPlaceable(arg->kind)) return;
    const Model::TouchArg plain = Renderer().GetTouch(arg->responder, arg->touch);
    Model::TouchArg raised = plain;
    AdoptTouchToPlatform(raised);

    // Posted again with each event until the raised point reaches the field and the state becomes
    // Dragging.
    if (gameEngineState_ == State::Idle || gameEngineState_ == State::BuildingSelected) Post(GameEventPanelHolstUnShow);
    IsMoveCorner(plain);
    // Has to precede the distance check below, which reads this movement.
    ExtendTrack(raised);

    // Off the field the preview is not updated and the state is kept.
    if (!Renderer().isResponderForTouch(raised)) return;
    if (gameEngineState_ == State::Dragging && !IsAllowedSetInAnotherTouchLocation()) return;
    const vector2d<int> pixel = ConvertToScreenCoordinate(raised);
    const vector2d<int> cell = GeneralPhysAlgorithm::FindIntersectCameraOrthoLineToPixelPoint(pixel);

    // Uses the raised touch because the track was extended with it; mixing in the plain one would
    // add the finger offset as false movement.
    SetOldScreen(raised);
    gameEngineState_ = State::Dragging;
    const vector3d worldPoint =
        Camera::Instance()->FromScreenToGameField({static_cast<float>(pixel.x), static_cast<float>(pixel.y), 0});
    if (arg->kind == ObjectGenerator::FenceWood) {
        fenceManager_->ShowPreview(cell, worldPoint);
    } else {
        buildingPicker_->ShowPickerOnPlanePosition(cell, worldPoint, arg->kind);
    }
}

void GameEngineUserMediator::OnBuildingModeFinish(IUnknownObject* sender, Model::BuildTowerArg* arg) {
    if (!arg) return;
    ResetCornerAnimation();
    // Only decides whether the drop is on the field. The position was set by earlier
    // OnBuildingMode calls, so nothing below passes one on.
    const Model::TouchArg dropped = Renderer().GetTouch(arg->responder, arg->touch);
    gameEngineState_ = State::Idle;

    if (!IsPlaceable(arg->kind) || !Renderer().isResponderForTouch(dropped)) {
        OnBuildingModeCancel(sender, arg);
    } else if (arg->kind == ObjectGenerator::FenceWood) {
        if (!fenceManager_->AcceptPointer()) {
            OnBuildingModeCancel(sender, arg);
            return;
        }
        Post(GameEventPanelHolstShow);
        // Set before the event is posted, so a listener that asks for the state already finds
        // DrawingFence.
        gameEngineState_ = State::DrawingFence;
        Post(GameEventFenceIsReadyToBuild);
    } else if (buildingPicker_->GetPlacement() == BuildingPicker::Placement::Valid) {
        Post(GameEventPanelHolstShow);
        buildingPicker_->HidePicker();
        buildingPicker_->CreateBuilding(arg->kind);
    } else {
        OnBuildingModeCancel(sender, arg);
    }
}

void GameEngineUserMediator::OnBuildingModeCancel(IUnknownObject* /*sender*/, Model::BuildTowerArg* arg) {
    Post(GameEventPanelHolstShow);
    gameEngineState_ = State::Idle;
    // Without an argument it is not known what was being placed, so both are dropped.
    if (!arg || arg->kind == ObjectGenerator::FenceWood) fenceManager_->Cancel();
    // A tower leaves the fence manager untouched, and a fence leaves the picker untouched.
    if (!arg || arg->kind != ObjectGenerator::FenceWood) buildingPicker_->CancelBuild();
    ResetCornerAnimation();
}

void GameEngineUserMediator::OnRevertLastOperationOfFenceBuildingMode(IUnknownObject* /*sender*/,
                                                                      Model::EventArg* /*arg*/) {
    fenceManager_->Revert();
}

void GameEngineUserMediator::OnAcceptOperationOfFenceBuildingMode(IUnknownObject* /*sender*/,
                                                                  Model::EventArg* /*arg*/) {
    fenceManager_->Accept();
    // Ends the drawing: touches stop adding points, and clicks choose buildings again.
    gameEngineState_ = State::Idle;
    ResetCornerAnimation();
    Tracking::TrackWithoutGoogleAnalityc("Greate_Building_Fence_List", false);
}

void GameEngineUserMediator::OnBuildingFinishedEditing(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    CWorld::Instance()->CancelBuildingPicked();
}

void GameEngineUserMediator::OnBuildingIsDestroyed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    // The chosen building is going away, so the next click should choose one instead of clearing
    // the choice. The two handlers below return to Idle likewise.
    gameEngineState_ = State::Idle;
    CWorld::Instance()->DestroyBuildingPicked();
}

void GameEngineUserMediator::OnBuildingIsUpdatedToNextLevel(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    gameEngineState_ = State::Idle;
    CWorld::Instance()->UpdateBuildingPicked();
}

void GameEngineUserMediator::OnBuildingRepair(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    gameEngineState_ = State::Idle;
    CWorld::Instance()->RepairBuildingPicked();
}
