#include "screens/ingame/view_message.h"

#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/tracking.h"
#include "screens/ingame/view_help.h"

namespace UserInterface {
namespace {

// The text of a message that stands for the help page.
constexpr char kInitialHelp[] = "SHOW_INITIAL_HELP";

}  // namespace

void ViewMessage::BuildViewImp() {
    Tracking::Track("Message_Game_Menu_View");
    CoverScreen(64);
    WhenClicked(this, &ViewMessage::OnButtonCloseClick);
    AddContentHolder();

    mainPanel_ = MakeFittedPanel();
    mainPanel_->AlignCenter();
    mainPanel_->SetAnimation(appear_);
    content_->AddChild(mainPanel_);
}

void ViewMessage::SetMessage(const Model::AttackMessageEventArg& event) {
    const Level::AttackMessage& message = event.message;
    if (message.Text() == kInitialHelp) {
        BuildInitialHelpView();
    } else {
        BuildTextMessageView();
        text_->SetText(message.Text());
        if (!message.AtlasId().empty() && !message.MapId().empty()) {
            picture_->SetScr(message.AtlasId().c_str(), message.MapId().c_str());
            picture_->SetSizeByHeight(StandardButtonSize() * (DisplayManager::IsPadScreen() ? 0.75f : 1));
        }
    }
    SetTapToPlay(content_.Get());
}

void ViewMessage::BuildInitialHelpView() {
    mainPanel_->RemoveAllChild();
    Tracking::Track("Help_Game_Menu_View_Initial");
    mainPanel_->SetLayout(MakeRef<Layout>());
    const auto picture = MakeHelpPicture();
    mainPanel_->AddChild(picture);

    const auto close = MakeHelpCloseButton();
    MakeRoomForCloseButton(*picture, *close);
    close->WhenClicked(this, &ViewMessage::OnButtonCloseClick);
    mainPanel_->AddChild(close);
}

void ViewMessage::BuildTextMessageView() {
    mainPanel_->SetLayout(MakeRef<LayoutVertical>(20.0f, true));

    const bool tablet = DisplayManager::IsPadScreen();
    text_ = MakeLabel({}, tablet ? 7 : 9);
    text_->FontFlags(FontWordWrap);
    text_->TextHorizontalAligment(TextCenter);
    text_->SetSizeByWidth(ScreenSize().x * (tablet ? 0.5f : 0.7f));
    mainPanel_->AddChild(text_);

    picture_ = MakeRef<Image>();
    picture_->HorizontalAlignment(HAlignmentCenter);
    mainPanel_->AddChild(picture_);

    const auto close = ControlFactory::CreatButtonMenuDialog();
    close->SetSizeByHeight(StandardButtonSize());
    close->SetIcon(Atlas::kPlayBuilder, "IconAcceptQuit");
    close->HorizontalAlignment(HAlignmentCenter);
    close->WhenClicked(this, &ViewMessage::OnButtonCloseClick);
    mainPanel_->AddChild(close);
}

// Lets taps fall through everything but the buttons, down to the view itself.
void ViewMessage::SetTapToPlay(ControlElement* control) {
    if (!control) return;
    control->touchThrough = true;
    for (const auto& child : control->Children()) {
        if (!dynamic_cast<Button*>(child.Get())) SetTapToPlay(child.Get());
    }
}

void ViewMessage::OnButtonCloseClick() {
    if (ViewPlayBuilder* builder = Owner()) builder->ShowGameMain();
    // The builder no longer knows a message that a later dialog has pushed out of its slot.
    if (!IsTransparent(fade_.Target())) FadeOut();
    PostGameEvent(GameEventDismissHelpMessage, this);
}

}  // namespace UserInterface
