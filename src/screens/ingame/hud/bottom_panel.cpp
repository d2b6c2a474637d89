// The HUD's bottom panel: the strip from which buildings are dragged onto the field, and the fence panel that takes
// its place while a fence is drawn.
#include <algorithm>

#include "game/world/world.h"
#include "objects/body_factory.h"
#include "platform/display_manager.h"
#include "screens/ingame/hud/view_game.h"

namespace UserInterface {
namespace {

using ObjectGenerator::EnumCBody;

constexpr float kButtonSpacing = 10;  // design units
constexpr int kSlideMs = 256;
constexpr int kPreviewGap = 5;  // pixels between the preview and its button

// Null for a null button or for one whose argument is of another type, which lets
// UpdateButtonIndicator pass over other children of the strip.
const ViewGame::ButtonArgTower* TowerOf(const Button* button) {
    return button ? dynamic_cast<const ViewGame::ButtonArgTower*>(button->GetArg().Get()) : nullptr;
}

}  // namespace

// Two nested panels: the outer one takes the slide animation and the touch switch, the inner one
// holds the bottom margin and the width limit for both the tower row and the fence panel.
void ViewGame::AddBottomPanel() {
    bottomPanel_ = MakeFittedPanel();
    bottomPanel_->Align(HAlignmentCenter, VAlignmentBottom);
    bottomPanel_->SetClipping(false);
    content_->AddChild(bottomPanel_);

    const vector2d<float> maxSize{static_cast<float>(DisplayManager::Instance()->bandWidth), kNoLimit};
    const auto inner = MakeFittedPanel();
    inner->Margin(UIThickness(0, 0, 0, margin_), true);
    inner->SetMaxSize(maxSize);
    inner->SetClipping(false);
    bottomPanel_->AddChild(inner);

    AddTowerRow(*inner, maxSize);
    AddFencePanel(*inner);
}

void ViewGame::AddTowerRow(ControlElement& parent, vector2d<float> maxSize) {
    towerRow_ = MakeRow(0);
    towerRow_->SetMaxSize(maxSize);
    // Pushed first, so the tower row lies beneath the fence panel in the switcher and is what
    // remains after that one is popped.
    panelSwitcher_->PushPanel(towerRow_.Get());
    parent.AddChild(towerRow_);

    towerStrip_ = MakeRef<ScrollPanel>();
    towerStrip_->SetLayout(MakeRef<LayoutHotizontal>(kButtonSpacing, true));
    towerStrip_->SetSizeToContent(true);
    towerStrip_->SetPadding(UIThickness(margin_));
    towerStrip_->SetMaxSize(maxSize);
    towerStrip_->HorizontalAlignment(HAlignmentCenter);
    towerStrip_->RegisterNotification(ControlElementEventChanged, this, &ViewGame::OnScrollPanelSizeChanged);

    // The row is filled in the order left button, strip, right button.
    upButton_ = AddScrollButton(HAlignmentLeft, &ViewGame::OnButtonUpSelected);
    towerRow_->AddChild(towerStrip_);
    downButton_ = AddScrollButton(HAlignmentRight, &ViewGame::OnButtonDownSelected);
}

// `start` runs when the button is pressed, and the release handler is the same for both
// directions, so scrolling lasts as long as the button is held.
AutoRef<Button> ViewGame::AddScrollButton(HAlignment alignment, void (ViewGame::*start)()) {
    auto button = ControlFactory::CreatButtonGameMenuDialog();
    button->SetSizeByHeight(unit_);
    button->HorizontalAlignment(alignment);
    button->SetLayer(1);
    button->RegisterNotification(ControlElementEventButtonSelected, this, start);
    button->RegisterNotification(ControlElementEventButtonDeselected, this,
                                 &ViewGame::OnButtonUpOrButtonDownUnSelected);
    towerRow_->AddChild(button);
    return button;
}

void ViewGame::AddFencePanel(ControlElement& parent) {
    fencePanel_ = MakeRow(DesignToPixels(kButtonSpacing));
    fencePanel_->SetPadding(UIThickness(margin_));
    fencePanel_->HorizontalAlignment(HAlignmentCenter);
    fencePanel_->SetClipping(false);
    // Stays collapsed until OnFanceIsReadyToBuild pushes it onto the switcher.
    fencePanel_->SetVisible(VisibleStateCollapsed);
    parent.AddChild(fencePanel_);

    const auto add = [this](AutoRef<Button> button, const char* icon, auto handler) {
        button->SetIcon(Atlas::kPlayBuilder, icon);
        button->SetSizeByHeight(unit_);
        button->VerticalAlignment(VAlignmentCenter);
        button->WhenClicked(this, handler);
        fencePanel_->AddChild(button);
        return button;
    };
    acceptButton_ = add(ControlFactory::CreatButtonPlayDialog(), "IconAcceptQuit", &ViewGame::OnHideFencePanel);
    undoButton_ = add(ControlFactory::CreatButtonPlayDialog(), "IconFenceUndo", &ViewGame::OnButtonUndoClick);
    // Shares its handler with the accept button; OnHideFencePanel tells them apart by the sender.
    backButton_ = add(ControlFactory::CreatButtonGameMenuDialog(), "IconBack", &ViewGame::OnHideFencePanel);
    // Accept and undo start disabled, while back remains usable so that the player can leave
    // without having drawn anything.
    EnableFenceButtons(false);
}

void ViewGame::AddTowerPreview() {
    towerPreview_ = MakeRow(DesignToPixels(kButtonSpacing));
    towerPreview_->SetClipping(false);
    towerPreview_->SetVisible(VisibleStateHidden);
    content_->AddChild(towerPreview_);

    const auto add = [this](const char* picture) -> PreviewValue {
        auto image = MakeImageOfHeight(Atlas::kPlayBuilder, picture, unit_);
        towerPreview_->AddChild(image);
        return {image, AddValueLabel(*image, kWhite)};
    };
    previewLife_ = add("IndicatorArmorFull");
    previewAttack_ = add("IndicatorAttacFull");
}

// Needs the panel at its final height, because the distance is measured once here. With a screen
// 800 high and the content 740 high at 20, 40 lie below the safe area; a panel of 100 and a margin
// of 10 then make the slide 150.
void ViewGame::AttachBottomPanelSlide() {
    const float belowSafeArea = GetSize().y - content_->GetSize().y - content_->GetPos().y;
    bottomPanelSlide_ = MakeRef<AnimationMove>();
    bottomPanelSlide_->duration = kSlideMs;
    bottomPanelSlide_->to = {0, bottomPanel_->GetSize().y + margin_ + belowSafeArea};
    // Backwards is the direction of the shown panel, as in ShowBottomPanel, so the panel starts
    // out in view.
    bottomPanelSlide_->direction = AnimationMove::Backwards;
    bottomPanel_->SetAnimation(bottomPanelSlide_);
}

void ViewGame::ShowBottomPanel(bool shown) {
    // Touches stop as soon as hiding is requested, without waiting for the slide to end.
    bottomPanel_->SetTouchable(shown);
    bottomPanelSlide_->direction = shown ? AnimationMove::Backwards : AnimationMove::Forwards;
}

void ViewGame::OnLoadedLevel(IUnknownObject*, Model::EventArgLoadedLevel* level) {
    if (!level) return;
    InvalidateLabels();
    towerStrip_->RemoveAllChild();
    // Each level measures its strip afresh: one narrowed to scroll for an earlier level would otherwise stay narrow,
    // and scrolled where it was left, however few buttons this level has.
    towerStrip_->SetScrollPosition({0, 0});
    towerStrip_->SetSizeToContent(true);
    // The buttons stand in the order in which the level lists its kinds.
    for (const EnumCBody kind : level->kinds) AddTowerButton(kind);
}

void ViewGame::AddTowerButton(EnumCBody kind) {
    const auto tower = MakeRef<ButtonArgTower>();
    tower->name = ObjectGenerator::StringToEnumCBodyConversion::ToString(kind);
    tower->levelData = ObjectGenerator::AbstractFactoryCBody::Instance()->TowerCharacteristics().Create(kind);
    tower->kind = kind;
    const int price = tower->FirstLevel().cost;

    const auto button = ControlFactory::CreatButtonIndicator();
    button->SetSizeByHeight(unit_);
    // The icon is found by the name of the kind, so each kind that a level offers needs a picture
    // called "Icon" plus that name in the atlas.
    button->SetIcon(Atlas::kPlayBuilder, ("Icon" + tower->name).c_str());
    button->RegisterNotification(ControlElementEventFocus, this, &ViewGame::OnButtonTowerSelected);
    button->RegisterNotification(ControlElementEventUnFocus, this, &ViewGame::OnButtonTowerUnSelected);
    button->RegisterNotification(ControlElementEventTouchCancel, this, &ViewGame::OnButtonTowerCancel);
    // Begin and move share a handler: it depends on where the finger is, not on which of the two
    // events came, whether a drag is reported.
    button->RegisterNotification(ControlElementEventButtonTouchBegin, this, &ViewGame::OnButtonTowerMove);
    button->RegisterNotification(ControlElementEventButtonTouchMove, this, &ViewGame::OnButtonTowerMove);
    button->RegisterNotification(ControlElementEventButtonTouchFinish, this, &ViewGame::OnButtonTowerMoveFinish);
    button->SetArg(tower);
    // The indicator measures gold against the price: with 150 gold and a price of 200 it stands at
    // 150 of 200.
    button->SetMaxValue(static_cast<float>(price));
    button->SetCurrentValue(static_cast<float>(CWorld::Instance()->GetGold()), false);
    button->VerticalAlignment(VAlignmentCenter);
    towerStrip_->AddChild(button);
    AddPriceLabel(*button)->SetText(std::to_string(price));
}

void ViewGame::UpdateButtonIndicator(bool animate) {
    const int gold = CWorld::Instance()->GetGold();
    for (const auto& child : towerStrip_->Children()) {
        auto* button = dynamic_cast<ButtonIndicator*>(child.Get());
        if (const ButtonArgTower* tower = TowerOf(button)) {
            button->SetCurrentValue(static_cast<float>(gold), animate);
            // Gold equal to the price is enough. The cost is that of the first level, the same
            // figure as on the price label.
            button->SetEnabled(gold >= tower->FirstLevel().cost);
        }
    }
}

// Narrowing the strip calls this again, as do the re-layouts that are still under way. So it is the strip's mode, not
// its width, that says whether it scrolls.
void ViewGame::OnScrollPanelSizeChanged() {
    const float maxWidth = towerStrip_->GetMaxSize().x;
    if (towerStrip_->GetSize().x >= maxWidth) {
        towerStrip_->SetSizeToContent(false);
        // Leaves room for both scroll buttons: a limit of 1000 and buttons of 80 give a strip of
        // 840. The call that this causes finds 840 below the limit and skips the branch, but the
        // strip is no longer sized to its content, so the scroll buttons stay shown.
        towerStrip_->SetSize({maxWidth - upButton_->GetSize().x - downButton_->GetSize().x, towerStrip_->GetSize().y});
    }
    const VisibleState scrollButtons = towerStrip_->GetSizeToContent() ? VisibleStateCollapsed : VisibleStateShown;
    upButton_->SetVisible(scrollButtons);
    downButton_->SetVisible(scrollButtons);
}

void ViewGame::OnButtonTowerSelected(Button* button, Model::TouchArg*) {
    longPressTimer_.running = true;
    // A stopped timer keeps its count, so without this the time of an earlier, shorter press would
    // be added to this one.
    longPressTimer_.elapsedMs = 0;
    const Model::TowerCharacteristic& tower = TowerOf(button)->FirstLevel();
    // The contents are set before the position, which depends on the width and height of the
    // preview.
    BuildSelectedTowerInfo(tower.hit.physical, tower.life);
    SetPanelPosByButton(towerPreview_.Get(), button);
}

void ViewGame::OnButtonTowerUnSelected() {
    longPressTimer_.running = false;
    towerPreview_->SetVisible(VisibleStateHidden);
}

void ViewGame::OnShowPanelSelectedTowerInfo() {
    towerPreview_->SetVisible(VisibleStateShown);
    // The timer would otherwise fire again after every period; stopping it makes each press show
    // the preview once.
    longPressTimer_.running = false;
}

void ViewGame::BuildSelectedTowerInfo(int attack, int life) {
    for (const auto& [preview, value] : {std::pair(&previewLife_, life), std::pair(&previewAttack_, attack)}) {
        // A value of 0 removes both the picture and its number: a tower with attack 0 and life 50
        // shows only its life.
        const VisibleState state = value == 0 ? VisibleStateCollapsed : VisibleStateShown;
        preview->image->SetVisible(state);
        preview->label->SetVisible(state);
        preview->label->SetText(std::to_string(value));
    }
}

// Centred above the button on whole pixels, and kept on the screen.
void ViewGame::SetPanelPosByButton(Panel* panel, ControlElement* button) {
    vector2d<float> corner = button->GetPosAbsoluteSafeArea();
    // Both positions are absolute, so the difference is the button's corner in the coordinates of
    // the panel's parent.
    if (const auto parent = panel->GetParent().Lock()) corner -= parent->GetPosAbsoluteSafeArea();

    const int width = TruncateToInt(panel->GetSize().x);
    const int rightmost = TruncateToInt(content_->GetSize().x) - width;
    // For a button 60 wide at 100 and a panel 100 wide this is 100 - 50 + 30 = 80, and both are
    // centred on 130.
    const int x = TruncateToInt(corner.x) - width / 2 + TruncateToInt(button->GetSize().x) / 2;
    const int y = TruncateToInt(corner.y) - TruncateToInt(panel->GetSize().y) - kPreviewGap;
    // The right limit is checked first. For a panel wider than the content it is negative, and the
    // panel then overhangs on the left instead of the right. Only x is limited.
    panel->SetPos(ToFloat(vector2d<int>{x > rightmost ? rightmost : std::max(x, 0), y}));
}

void ViewGame::PostBuildingMode(GameEvent event, Button* button, const Model::TouchArg& touch) {
    // The argument lives on the stack for the length of this call, so receivers must copy what
    // they want to keep.
    Model::BuildTowerArg drag(button, touch, TowerOf(button)->kind);
    PostGameEvent(event, button, &drag);
}

void ViewGame::OnButtonTowerMove(Button* button, Model::TouchArg* touch) {
    const Model::TouchArg inPanel = bottomPanel_->GetTouch(button, *touch);
    // Nothing is posted while the finger is over the panel or the strip, so a press or a sideways
    // scroll there does not start building. Coming back over the panel during a drag does not
    // cancel it either; that is decided on release.
    if (bottomPanel_->isResponderForTouch(inPanel) || towerStrip_->isResponderForTouch(inPanel)) return;
    PostBuildingMode(GameEventBuildingMode, button, *touch);
}

void ViewGame::OnButtonTowerMoveFinish(Button* button, Model::TouchArg* touch) {
    // The touch arrives relative to the button and is converted to the panel's coordinates before
    // the test.
    const bool droppedBack = bottomPanel_->isResponderForTouch(bottomPanel_->GetTouch(button, *touch));
    PostBuildingMode(droppedBack ? GameEventBuildingModeCancel : GameEventBuildingModeFinish, button, *touch);
}

void ViewGame::OnButtonTowerCancel(Button* button, Model::TouchArg* touch) {
    PostBuildingMode(GameEventBuildingModeCancel, button, *touch);
    UpdateButtonIndicator(false);
}

void ViewGame::EnableFenceButtons(bool enabled) {
    acceptButton_->SetEnabled(enabled);
    undoButton_->SetEnabled(enabled);
}

void ViewGame::OnFanceIsReadyToBuild(IUnknownObject*, Model::EventArg*) {
    // OnHideFencePanel pops only once, so a fence panel pushed twice would remain in the switcher.
    if (!panelSwitcher_->IsContain(fencePanel_.Get())) panelSwitcher_->PushPanel(fencePanel_.Get());
}

void ViewGame::OnHideFencePanel(ControlElement* sender, Model::EventArg*) {
    // Without this check a call made while the fence panel is hidden would pop the tower row
    // instead.
    if (fencePanel_->IsVisible()) {
        panelSwitcher_->PopPanel();
        // Resets the buttons for the next fence, which again starts with nothing to accept or
        // undo.
        EnableFenceButtons(false);
    }
    // There is no touch behind these events, so an empty one is passed, and the kind is always the
    // wooden fence.
    Model::BuildTowerArg fence(sender, Model::TouchArg(), ObjectGenerator::FenceWood);
    // A sender that is neither of the two buttons only closes the panel and refreshes the tower
    // buttons, with no event posted.
    if (sender == acceptButton_.Get()) PostGameEvent(GameEventAcceptFenceOperation, sender, &fence);
    if (sender == backButton_.Get()) PostGameEvent(GameEventBuildingModeCancel, sender, &fence);
    UpdateButtonIndicator(false);
}

// Leaves the panel open and the buttons as they are, so several steps can be undone in a row.
void ViewGame::OnButtonUndoClick(ControlElement* sender, Model::EventArg*) {
    PostGameEvent(GameEventRevertLastFenceOperation, sender);
}

}  // namespace UserInterface
