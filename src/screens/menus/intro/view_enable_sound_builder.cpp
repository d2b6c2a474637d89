/*
 * Asks one question on a black panel and stores the answer as the sound setting. Both buttons end
 * in Answer, which writes the setting before it posts the event that ends the screen, so that a
 * listener finds the choice in place.
 */
#include "screens/menus/intro/view_enable_sound_builder.h"

#include "model/game_event.h"
#include "platform/config_manager.h"
#include "screens/common/screen_parts.h"

namespace UserInterface {
namespace {

// Hands the button back after adding it to the row, so that the caller can attach the handler.
AutoRef<Button> AddAnswer(Panel& row, const char* icon) {
    auto button = ControlFactory::CreatButtonMenuDialog();
    button->SetSizeByHeight(StandardButtonSize());
    button->SetIcon(Atlas::kMainMenu, icon);
    row.AddChild(button);
    return button;
}

// The clicked button goes along with the event as its second argument.
void Answer(ControlElement* button, bool soundOn) {
    ConfigManager::Instance()->IsSound(soundOn);
    PostGameEvent(GameEventSoundEnableFinishedDisplayed, button);
}

}  // namespace

void ViewEnableSoundBuilder::Build() {
    root_ = MakeScreenRoot<Panel>();
    root_->Color(0, 0, 0, 100);
    const auto content = MakeColumn(DesignToPixels(15));
    content->AlignCenter();
    root_->AddChild(content);

    const auto question = MakeLabel("Enable Sound?", 10);
    question->Align(HAlignmentCenter, VAlignmentTop);
    content->AddChild(question);

    const auto row = MakeRow(DesignToPixels(45));
    row->HorizontalAlignment(HAlignmentCenter);
    content->AddChild(row);
    AddAnswer(*row, "IconAcceptQuit")->WhenClicked(this, &ViewEnableSoundBuilder::OnButtonAccept);
    AddAnswer(*row, "IconCancelQuit")->WhenClicked(this, &ViewEnableSoundBuilder::OnButtonDecline);
}

void ViewEnableSoundBuilder::OnButtonAccept(ControlElement* button, Model::EventArg*) { Answer(button, true); }

void ViewEnableSoundBuilder::OnButtonDecline(ControlElement* button, Model::EventArg*) { Answer(button, false); }

}  // namespace UserInterface
