/*
 * Shows the lost level: a particle effect, a character and a title in a square body, and a ring of
 * two buttons. The constructor subscribes to the statistics event, and the build also calls its
 * handler directly; whichever comes first sends the analytics report. The base class posts the
 * quit and opens the restart choice.
 */
#include "screens/ingame/view_game_failed.h"

#include "ads/ad_engine.h"
#include "game/level/level_enemy_generator.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "particles/effect_factory.h"
#include "platform/tracking.h"

namespace UserInterface {
namespace {

constexpr const char* kAtlas = Atlas::kPlayBuilderMenuFailed;
constexpr UILayer kEffectLayer = 1024;

}  // namespace

ViewGameFailed::ViewGameFailed() : LevelDialog({.movesEffectsToParent = true, .disposes = true}) {
    ObserveGameEvent(GameEventStatisticIsCalculated, this, &ViewGameFailed::OnStatisticIsCalculated);
}

ViewGameFailed::~ViewGameFailed() { StopObservingGameEvents(this); }

void ViewGameFailed::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    AddFailEffect();
    EndLevelTimer();
    AddBackdrop();
    const float side = BodySide();
    const float buttonSize = StandardButtonSize();
    const float margin = Button::PressMargin(buttonSize);

    AddLevelHeader(DesignToPixels(5), DesignToPixels(margin));
    AddSquareBody(side);
    AddPictures(side);
    const auto ring = AddButtonRing(side, 0, margin);
    AddDialogButton(*ring, kAtlas, "IconMainMenu", buttonSize, this, &ViewGameFailed::OnRequestQuit);
    AddDialogButton(*ring, kAtlas, "IconRestart", buttonSize, this, &ViewGameFailed::OnButtonRestartClick);

    AddAdvertWait();
    // Does not wait for the statistics event, which may come before the build or after it. The
    // handler uses neither argument.
    OnStatisticIsCalculated(nullptr, nullptr);
}

void ViewGameFailed::AddFailEffect() {
    const auto effect =
        ObjectGenerator::AbstractEffectFactory::Instance()->Create(ObjectGenerator::EnumEffect::FailGame);
    effect->Layer(kEffectLayer);
    AddEffect(effect);
}

void ViewGameFailed::AddPictures(float side) {
    // With a side of 600 the character is 510 wide and the title 360.
    const auto character = MakeImageOfWidth(kAtlas, "ImageCharacterPanelMenuFailed", 0.85f * side);
    character->AlignCenter();
    mainPanel_->AddChild(character);

    const auto title = MakeImageOfWidth(kAtlas, "ImageFailLevel", 0.6f * side);
    title->Margin(0, 10, 0, 0);
    title->Align(HAlignmentCenter, VAlignmentTop);
    mainPanel_->AddChild(title);
}

void ViewGameFailed::SetTransparentAnimationValue(float transparency) {
    LevelDialog::SetTransparentAnimationValue(transparency);
    // At full transparency the count of emissions still to come is set to zero, so the effects
    // send out nothing new once the screen has faded from sight.
    if (!IsTransparent(transparency)) return;
    for (const auto& effect : GetEffects()) effect->RemainingCountOfEmmit(0);
}

void ViewGameFailed::OnStatisticIsCalculated(IUnknownObject*, Model::EventArg*) {
    // An event can still reach a disposed dialog that has not been destroyed yet; the flag stops a
    // second report.
    if (IsDisposed() || reported_) return;
    reported_ = true;

    const CWorld& world = *CWorld::Instance();
    Parameters report = LevelReport();
    // Without an enemy generator the key is left out of the report.
    if (world.EnemyGenerator()) report["attack_id"] = std::to_string(world.EnemyGenerator()->CurrentIndex());
    report["gold_spent"] = std::to_string(world.GetSpentGold());
    report["gold_left"] = std::to_string(world.GetGold());
    Tracking::Track("Game_Failed_View", report);
}

}  // namespace UserInterface
