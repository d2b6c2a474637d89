// The HUD's ring around the chosen building: its armour and attack, and the buttons to sell, repair and upgrade it.
// The world describes that building anew every frame, so nothing here may cost a re-layout while it stays the same.
#include <algorithm>
#include <optional>

#include "game/level/level_specific_data.h"
#include "game/world/world.h"
#include "screens/ingame/hud/view_game.h"

namespace UserInterface {
namespace {

// Text colour of the gauges' current values. The second colour, kDeltaColour, marks what an
// upgrade would add, so a player can tell the preview from the real value.
constexpr UIColour kValueColour{4, 255, 0, 255};
constexpr UIColour kDeltaColour{255, 251, 20, 255};

std::string Gain(int amount) { return '+' + std::to_string(amount); }

// A button that cannot be used lets the tap through to the field, where it closes the panel.
void SetUsable(Button& button, bool usable) {
    // The two flags must stay opposite: a disabled button that still caught touches would swallow
    // the tap meant to close the panel.
    button.SetEnabled(usable);
    button.touchThrough = !usable;
}

// Fills the button's bar with the player's gold, and answers whether that pays the price.
bool ShowSavings(ButtonIndicator& button, int price, bool animated) {
    const int gold = CWorld::Instance()->GetGold();
    // The price is the bar's maximum, so with a price of 200 and 150 gold the bar stands at three
    // quarters. A price of 0 yields true for any gold from 0 up, which is why ShowRepairOffer
    // checks for damage as well.
    button.SetMaxValue(static_cast<float>(price));
    button.SetCurrentValue(static_cast<float>(gold), animated);
    return gold >= price;
}

// What the shown children of a panel cover, with its padding, in its own coordinates.
UIRect OccupiedArea(const ControlElement& panel) {
    // Empty until the first visible child is met. Starting from a default rectangle instead would
    // pull the union towards the panel's origin and make the area too large.
    std::optional<UIRect> area;
    for (const auto& child : panel.Children()) {
        if (!child->IsVisible()) continue;
        if (!area) area = child->GetBounds();
        area->Union(child->GetBounds());
    }
    // With no visible child this falls back to a default rectangle, so the result is then the
    // padding alone.
    const UIRect inner = area.value_or(UIRect());
    const UIThickness padding = panel.GetPadding();
    return {inner.pos.x - padding.Left(), inner.pos.y - padding.Top(), inner.size.x + padding.Left() + padding.Right(),
            inner.size.y + padding.Top() + padding.Bottom()};
}

// How far a stretch must move to lie between two limits. The near limit wins.
float ShiftBetween(float start, float end, float nearLimit, float farLimit) {
    // With limits 0 and 400, a stretch from -12 to 100 moves by 12, one from 300 to 420 moves by
    // -20, and one already inside gives 0 because the min never lets the second branch turn
    // positive.
    return start < nearLimit ? nearLimit - start : std::min(farLimit - end, 0.0f);
}

// Works from the absolute position because the controls compared have different parents:
// lifeGroup_ sits in statusBar_, cluster_ directly in content_.
float BottomEdge(const ControlElement& control) { return control.GetPosAbsoluteSafeArea().y + control.GetSize().y; }

}  // namespace

void ViewGame::AddBuildingPanel() {
    // Three button sizes plus the padding on both sides. With unit_ 60 and margin_ 10 the side is
    // 200, which leaves 180 for the ring.
    const float side = 2 * margin_ + 3 * unit_;
    buildingPanel_ = MakeRef<Panel>();
    buildingPanel_->SetSize({side, side});
    buildingPanel_->SetLayout(MakeRef<LayoutCircle>());
    buildingPanel_->SetPadding(UIThickness(margin_));
    buildingPanel_->SetVisible(VisibleStateHidden);
    buildingPanel_->touchThrough = true;
    content_->AddChild(buildingPanel_);

    // These two are kept as members because their bars, visibility and enabled state change with
    // each offer. The sell button is always usable, so only its price label is kept.
    repairButton_ = ControlFactory::CreatButtonIndicator();
    upgradeButton_ = ControlFactory::CreatButtonIndicator();
    upgradeButton_->RegisterNotification(ControlElementEventFocus, this, &ViewGame::OnButtonUpdateFocus);
    upgradeButton_->RegisterNotification(ControlElementEventUnFocus, this, &ViewGame::OnButtonUpdateUnFocus);

    // The calls from here on add the children in the order armour, sell, repair, upgrade, attack,
    // and LayoutCircle works on that order. Moving a call moves its control on the ring.
    armor_ = AddGauge("IndicatorArmorFull", "IndicatorArmorEmpty");
    destroyPrice_ =
        AddRingButton(ControlFactory::CreatButtonPlayWarningDialog(), "IconDestroy", &ViewGame::OnButtonDestroyClick);
    repairPrice_ = AddRingButton(repairButton_, "IconRepair", &ViewGame::OnButtonRepairClick);
    upgradePrice_ = AddRingButton(upgradeButton_, "IconUpdate", &ViewGame::OnButtonUpdateClick);
    attack_ = AddGauge("IndicatorAttacFull", "IndicatorAttacEmpty");
    // Has to come after both AddGauge calls, since it reaches into the labels of armor_ and
    // attack_.
    SwithVisibleIndicatorLabes(false);
}

// Both labels are centred on the same spot of the indicator, so SwithVisibleIndicatorLabes must
// keep one of them hidden.
ViewGame::Gauge ViewGame::AddGauge(const char* full, const char* empty) {
    auto indicator = MakeRef<Indicator>();
    indicator->SetTextureBack(Atlas::kPlayBuilder, full);
    indicator->SetTextureFront(Atlas::kPlayBuilder, empty);
    indicator->SetSizeByHeight(unit_);
    indicator->touchThrough = true;
    buildingPanel_->AddChild(indicator);
    return {indicator, AddValueLabel(*indicator, kValueColour), AddValueLabel(*indicator, kDeltaColour)};
}

// Hands back the price label, not the button; a caller that needs the button later must hold its
// own reference.
AutoRef<Label> ViewGame::AddRingButton(const AutoRef<Button>& button, const char* icon,
                                       void (ViewGame::*handler)(ControlElement*, Model::EventArg*)) {
    button->SetIcon(Atlas::kPlayBuilder, icon);
    button->SetSizeByHeight(unit_);
    button->WhenClicked(this, handler);
    buildingPanel_->AddChild(button);
    return AddPriceLabel(*button);
}

void ViewGame::OnBuildingIsSelected(IUnknownObject*, Model::EventArgInfoBuilding* building) {
    // A null event and NoneObject both mean that nothing is chosen: the panel goes and the bottom
    // panel comes back.
    if (!building || building->kind == ObjectGenerator::NoneObject) {
        buildingPanel_->SetVisible(VisibleStateHidden);
        UpdateButtonIndicator(false);
        ShowBottomPanel(true);
        return;
    }

    const Model::TowerCharacteristic& now = building->current;
    destroyPrice_->SetText(Gain(building->sellPrice));
    ShowRepairOffer(*building);
    ShowUpgradeOffer(*building);
    UpdateStateOfIndicator(armor_.indicator.Get(), armor_.value.Get(), now.life, now.maxLife);
    // Armour is measured against the building's own maxLife, attack against the greatest physical
    // hit in the game, so attack bars can be compared between buildings.
    UpdateStateOfIndicator(attack_.indicator.Get(), attack_.value.Get(), now.hit.physical,
                           ObjectGenerator::MaxCharacteristic::GetMaxHit().physical);
    // Placed after the offers and gauges are up to date, because they decide which children are
    // visible and OccupiedArea counts just those.
    PlaceBuildingPanel(building->touch);
    buildingPanel_->SetVisible(VisibleStateShown);
    ShowBottomPanel(false);
}

void ViewGame::ShowRepairOffer(const Model::EventArgInfoBuilding& building) {
    const bool isDamaged = building.repairPrice != 0;
    repairPrice_->SetText(isDamaged ? std::to_string(building.repairPrice) : "");
    const bool affordable = ShowSavings(*repairButton_, building.repairPrice, !building.noAnimation);
    // An intact building has price 0, which ShowSavings reports as affordable; without isDamaged
    // its repair button would be usable.
    SetUsable(*repairButton_, affordable && isDamaged);
}

void ViewGame::ShowUpgradeOffer(const Model::EventArgInfoBuilding& building) {
    // Set on every call, in both directions, because the same button serves one building after
    // another.
    upgradeButton_->SetVisible(building.kind == ObjectGenerator::FenceWood ? VisibleStateCollapsed : VisibleStateShown);

    const Model::TowerCharacteristic& next = building.next;
    // No upgrade is left when the next level is -1 or has reached MaxLevel: with a MaxLevel of 3,
    // a next level of 2 is still offered and 3 is not.
    if (next.level == -1 || next.level >= ObjectGenerator::LevelSpecificData::Instance()->MaxLevel(building.kind)) {
        upgradePrice_->SetText("");
        SetUsable(*upgradeButton_, false);
        // One out of one draws a full bar, at once, in place of the savings shown for an earlier
        // offer.
        upgradeButton_->SetMaxValue(1);
        upgradeButton_->SetCurrentValue(1, false);
        return;
    }

    // The deltas can be seen only while the button is held, so their texts are made only then.
    // Armour compares the maxima, not the remaining life: from 100 to 140 reads +40.
    if (upgradeButton_->GetFocus()) {
        armor_.delta->SetText(Gain(next.maxLife - building.current.maxLife));
        attack_.delta->SetText(Gain(next.hit.physical - building.current.hit.physical));
    }
    upgradePrice_->SetText(std::to_string(building.upgradePrice));
    SetUsable(*upgradeButton_, ShowSavings(*upgradeButton_, building.upgradePrice, !building.noAnimation));
}

// A value of 0 collapses the whole gauge, so a building without a physical hit shows no attack.
// The old numbers stay in the collapsed gauge until a value other than 0 replaces them.
void ViewGame::UpdateStateOfIndicator(Indicator* indicator, Label* label, int value, int maximum) {
    if (value != 0) {
        indicator->SetMaxValue(static_cast<float>(maximum));
        indicator->SetCurrentValue(static_cast<float>(value));
        label->SetText(std::to_string(value));
    }
    indicator->SetVisible(value != 0 ? VisibleStateShown : VisibleStateCollapsed);
}

// Centred on the building, then moved so that every control is on the screen and below the status bar.
void ViewGame::PlaceBuildingPanel(const Model::TouchArg& touch) {
    // The top left corner that puts the panel's middle on the touch: a touch at (200, 150) and a
    // panel of 180 by 180 give (110, 60).
    const vector2d<float> centred = PointOf(content_->GetTouch(this, touch)) - buildingPanel_->GetSize() * 0.5f;
    UIRect area = OccupiedArea(*buildingPanel_);
    area.pos += centred;

    const vector2d<float> room = content_->GetSize();
    // The lower of the two bottom edges, so the ring clears both the status groups and the cluster
    // of buttons.
    const float top = std::max(BottomEdge(*lifeGroup_), BottomEdge(*cluster_));
    const vector2d<float> shift{ShiftBetween(area.pos.x, area.Right(), 0, room.x),
                                ShiftBetween(area.pos.y, area.Bottom(), top, room.y)};
    // The shift was worked out for the occupied area but moves the whole panel. Empty parts of the
    // panel may therefore reach past the screen edge.
    buildingPanel_->SetPos(centred + shift);
}

void ViewGame::SwithVisibleIndicatorLabes(bool showDeltas) {
    for (const Gauge* gauge : {&armor_, &attack_}) {
        gauge->value->SetVisible(showDeltas ? VisibleStateHidden : VisibleStateShown);
        gauge->delta->SetVisible(showDeltas ? VisibleStateShown : VisibleStateHidden);
    }
}

void ViewGame::OnButtonUpdateFocus() {
    upgradePreviewTimer_.running = true;
    // Every new focus starts from zero, so an earlier short press does not shorten the wait of
    // kUpgradePreviewMs.
    upgradePreviewTimer_.elapsedMs = 0;
}

void ViewGame::OnButtonUpdateUnFocus() {
    // Letting go before the time is up stops the timer, and the preview never appears; letting go
    // later brings the current values back.
    upgradePreviewTimer_.running = false;
    SwithVisibleIndicatorLabes(false);
}

void ViewGame::OnShowPanelTowerUpdateInfo() {
    upgradePreviewTimer_.running = false;
    SwithVisibleIndicatorLabes(true);
}

void ViewGame::ActOnBuilding(GameEvent event, ControlElement* button) {
    // Neither gold nor the building is changed here; the observers of the event do that work.
    PostGameEvent(event, button);
    UpdateButtonIndicator(false);
}

void ViewGame::OnButtonDestroyClick(ControlElement* button, Model::EventArg*) {
    ActOnBuilding(GameEventBuildingIsDestroyed, button);
}

void ViewGame::OnButtonRepairClick(ControlElement* button, Model::EventArg*) {
    ActOnBuilding(GameEventBuildingRepair, button);
}

void ViewGame::OnButtonUpdateClick(ControlElement* button, Model::EventArg*) {
    ActOnBuilding(GameEventBuildingIsUpdatedToNextLevel, button);
}

}  // namespace UserInterface
