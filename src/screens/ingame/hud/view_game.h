// The HUD over the battlefield: the status bar, the pause, speed and menu controls, the strip of tower buttons, the
// fence panel and the panel of the chosen building. It reads the world, but acts on it only by posting game events.
#pragma once

#include "model/game_event.h"
#include "model/game_event_args.h"
#include "screens/common/member_timer.h"
#include "screens/ingame/hud/messager.h"
#include "ui/compose.h"
#include "ui/view.h"
#include "ui/widgets/panel_switcher.h"
#include "ui/widgets/scroll_panel.h"

namespace UserInterface {

class ViewPlayBuilder;

class ViewGame : public ViewBase<ViewPlayBuilder> {
public:
    // What a button of the strip buys.
    struct ButtonArgTower : ButtonArgBase {
        std::string name;
        Model::TowerLevelData levelData;
        ObjectGenerator::EnumCBody kind = ObjectGenerator::NoneObject;

        const Model::TowerCharacteristic& FirstLevel() const { return levelData.levels.front(); }
    };

    ViewGame();
    ~ViewGame() override;

    void BuildViewImp() override;
    void ResetView() override;
    void Update(int ms) override;

    void InvalidateLabels();
    // Opens the pause menu, unless a dialog is up.
    void OnGamePaused(ControlElement* sender, Model::EventArg* argument = nullptr);
    // Open the store pages of the game's other editions.
    void OnButtonAvaibleAppStore();
    void OnButtonAvaibleAppStoreHD();

protected:
    void UpdateElement(int ms) override;

private:
    // A gauge of the building panel. While an upgrade is previewed, the difference takes the value's place.
    struct Gauge {
        AutoRef<Indicator> indicator;
        AutoRef<Label> value;
        AutoRef<Label> delta;
    };
    struct PreviewValue {
        AutoRef<Image> image;
        AutoRef<Label> label;
    };
    enum class LifeColour { None, Green, Yellow, Red };

    // The status bar and the controls beside it: view_game.cpp.
    void AddStatusBar();
    AutoRef<Panel> AddStatusGroup(const char* icon, HAlignment alignment, const AutoRef<Label>& label);
    void AddCluster();
    AutoRef<CheckBox> AddToggle(const char* checked, const char* unchecked, float height, void (ViewGame::*handler)());
    void FitStatusBar();
    void AddMessages();
    void ShowSettingsInToggles();
    void UpdateLifeColour(int perMille);
    void OnPauseClick();
    void OnCheckBoxSpeedModeClick();
    void OnButtonMenuClick(ControlElement* button, Model::EventArg* argument);
    void OnBackground(IUnknownObject* sender, Model::EventArg* argument);
    void OnGoldIncrease(IUnknownObject* sender, Model::GoldEvent* event);
    static AutoRef<Label> AddValueLabel(ControlElement& parent, UIColour colour);
    static AutoRef<Label> AddPriceLabel(ControlElement& button);

    // The bottom panel, with the tower strip and the fence panel: bottom_panel.cpp.
    void AddBottomPanel();
    void AddTowerRow(ControlElement& parent, vector2d<float> maxSize);
    AutoRef<Button> AddScrollButton(HAlignment alignment, void (ViewGame::*start)());
    void AddTowerButton(ObjectGenerator::EnumCBody kind);
    void AddFencePanel(ControlElement& parent);
    void AddTowerPreview();
    void AttachBottomPanelSlide();
    void ShowBottomPanel(bool shown);
    void UpdateButtonIndicator(bool animate);
    void BuildSelectedTowerInfo(int attack, int life);
    void SetPanelPosByButton(Panel* panel, ControlElement* button);
    void PostBuildingMode(GameEvent event, Button* button, const Model::TouchArg& touch);
    void EnableFenceButtons(bool enabled);
    void OnLoadedLevel(IUnknownObject* sender, Model::EventArgLoadedLevel* level);
    void OnScrollPanelSizeChanged();
    void OnButtonUpSelected() { towerStrip_->StartScrollLeft(); }
    void OnButtonDownSelected() { towerStrip_->StartScrollRight(); }
    void OnButtonUpOrButtonDownUnSelected() { towerStrip_->StopScroll(); }
    void OnButtonTowerSelected(Button* button, Model::TouchArg* touch);
    void OnButtonTowerUnSelected();
    void OnButtonTowerMove(Button* button, Model::TouchArg* touch);
    void OnButtonTowerMoveFinish(Button* button, Model::TouchArg* touch);
    void OnButtonTowerCancel(Button* button, Model::TouchArg* touch);
    void OnShowPanelSelectedTowerInfo();
    void OnPanelHolstShow(IUnknownObject*, Model::EventArg*) { ShowBottomPanel(true); }
    void OnPanelHolstUnShow(IUnknownObject*, Model::EventArg*) { ShowBottomPanel(false); }
    void OnFanceIsReadyToBuild(IUnknownObject* sender, Model::EventArg* argument);
    void OnFanceCanBeBuild(IUnknownObject*, Model::EventArg*) { EnableFenceButtons(true); }
    void OnFanceCanNotBeBuild(IUnknownObject*, Model::EventArg*) { EnableFenceButtons(false); }
    void OnHideFencePanel(ControlElement* sender, Model::EventArg* argument);
    void OnButtonUndoClick(ControlElement* sender, Model::EventArg* argument);

    // The ring of controls around the chosen building: building_panel.cpp.
    void AddBuildingPanel();
    Gauge AddGauge(const char* full, const char* empty);
    AutoRef<Label> AddRingButton(const AutoRef<Button>& button, const char* icon,
                                 void (ViewGame::*handler)(ControlElement*, Model::EventArg*));
    void ShowRepairOffer(const Model::EventArgInfoBuilding& building);
    void ShowUpgradeOffer(const Model::EventArgInfoBuilding& building);
    void PlaceBuildingPanel(const Model::TouchArg& touch);
    void SwithVisibleIndicatorLabes(bool showDeltas);
    static void UpdateStateOfIndicator(Indicator* indicator, Label* label, int value, int maximum);
    void ActOnBuilding(GameEvent event, ControlElement* button);
    void OnBuildingIsSelected(IUnknownObject* sender, Model::EventArgInfoBuilding* building);
    void OnButtonDestroyClick(ControlElement* button, Model::EventArg* argument);
    void OnButtonRepairClick(ControlElement* button, Model::EventArg* argument);
    void OnButtonUpdateClick(ControlElement* button, Model::EventArg* argument);
    void OnButtonUpdateFocus();
    void OnButtonUpdateUnFocus();
    void OnShowPanelTowerUpdateInfo();

    float unit_ = 0;    // the size of a button
    float margin_ = 0;  // the room that it needs when pressed
    int updatesUntilPause_ = 0;
    LifeColour lifeColour_ = LifeColour::None;

    AutoRef<Panel> statusBar_;
    AutoRef<Panel> lifeGroup_;
    AutoRef<Label> goldLabel_;
    AutoRef<Label> waveLabel_;
    AutoRef<Label> lifeLabel_;
    AutoRef<Label> pausedLabel_;
    AutoRef<Panel> cluster_;
    AutoRef<CheckBox> pauseBox_;  // checked while the units run
    AutoRef<CheckBox> speedBox_;
    AutoRef<Messager> messages_;

    AutoRef<Panel> bottomPanel_;
    AutoRef<AnimationMove> bottomPanelSlide_;
    AutoRef<PanelSwitcher> panelSwitcher_;
    AutoRef<Panel> towerRow_;
    AutoRef<Button> upButton_;
    AutoRef<ScrollPanel> towerStrip_;
    AutoRef<Button> downButton_;
    AutoRef<Panel> fencePanel_;
    AutoRef<Button> acceptButton_;
    AutoRef<Button> undoButton_;
    AutoRef<Button> backButton_;
    AutoRef<Panel> towerPreview_;
    PreviewValue previewLife_;
    PreviewValue previewAttack_;
    MemberTimer<ViewGame> longPressTimer_;

    AutoRef<Panel> buildingPanel_;
    Gauge armor_;
    Gauge attack_;
    AutoRef<ButtonIndicator> repairButton_;
    AutoRef<ButtonIndicator> upgradeButton_;
    AutoRef<Label> destroyPrice_;
    AutoRef<Label> repairPrice_;
    AutoRef<Label> upgradePrice_;
    MemberTimer<ViewGame> upgradePreviewTimer_;
};

}  // namespace UserInterface
