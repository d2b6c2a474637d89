/*
 * Lays a question and two icon buttons in one centred column over a screen-sized tint, and turns
 * either click into the same game event, which differs only in one boolean property. Every size
 * inside the box derives from a single button size, so the question and the icons scale together.
 */
#include "screens/menus/dialogs/exit_game_view.h"

#include "ads/ad_engine.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "screens/common/screen_parts.h"
#include "ui/caption.h"

namespace UserInterface {
namespace {

AutoRef<Button> AddAnswer(ControlElement& row, const char* icon, float height) {
    auto button = MakeRef<Button>();
    button->SetSizeByHeight(height);
    button->SetIcon(Atlas::kExitGame, icon);
    row.AddChild(button);
    return button;
}

}  // namespace

// Undoes the DisableAd of BuildView however the view goes away, since neither answer switches
// adverts on again itself.
ExitGameView::~ExitGameView() { AD::AdEngine::EnabledAd(); }

void ExitGameView::BuildView() {
    AD::AdEngine::DisableAd();
    Tracking::Track("Game_Exit_Menu_View");
    SetSize(ScreenSize());
    Color(0, 0, 0, 70);
    SetLayer(kScreenLayer);

    const auto box = MakeColumn(DesignToPixels(15));
    box->AlignCenter();
    AddChild(box);
    // With a short side of 720 this gives 180: the cancel icon is 180 high, the accept icon 0.8 *
    // 180 = 144, and the question's font is chosen for a height of 72.
    const float buttonSize = 0.25f * ShortSide(*this);
    AddQuestion(*box, buttonSize);
    AddButtons(*box, buttonSize);
}

void ExitGameView::AddQuestion(ControlElement& box, float buttonSize) {
    const auto question =
        MakeLabel("Are you sure you want to quit this game?", Label::GetMaxFontSizeByFitHeight(0.4f * buttonSize));
    question->HorizontalAlignment(HAlignmentCenter);
    WrapText(*question, 0.7f * ScreenSize().x);
    box.AddChild(question);
}

void ExitGameView::AddButtons(ControlElement& box, float buttonSize) {
    const auto row = MakeRow(DesignToPixels(30));
    row->HorizontalAlignment(HAlignmentCenter);
    box.AddChild(row);

    const auto accept = AddAnswer(*row, "IconAcceptQuit", 0.8f * buttonSize);
    // This icon is the shorter of the two, so it is set to the bottom of the row to stand level
    // with the other.
    accept->VerticalAlignment(VAlignmentBottom);
    accept->WhenClicked(this, &ExitGameView::OnButtonAccept);
    AddAnswer(*row, "IconCancelQuit", buttonSize)->WhenClicked(this, &ExitGameView::OnButtonDecline);
}

void ExitGameView::Answer(bool quit) {
    Model::EventArg answer;
    answer.MakeProperties().SetBoolProperty(quitGameProperty, quit);
    PostGameEvent(GameEventGameExit, this, &answer);
}

}  // namespace UserInterface
