// The "Choose the difficulty" dialog, as the level grid shows it before a level and the in-game menus before a restart.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_engine.h"
#include "platform/tracking.h"
#include "screens/common/fading_dialog.h"
#include "screens/common/tag_level.h"

namespace UserInterface {

// The framed title and buttons, as large as the room above the banner allows.
class DifficultyBoard {
public:
    // Builds into `backdrop`, which fills the content holder of `view`. The buttons start at a share of `fullHeight`.
    DifficultyBoard(const View& view, ControlElement& backdrop, float fullHeight, const std::string& levelId);

    AutoRef<Panel> frame;
    std::vector<AutoRef<Button>> choices;  // each with its TagLevel
    AutoRef<Button> closeButton;

private:
    void AddFrame(ControlElement& backdrop);
    void AddChoices(const std::string& levelId);
    void AddCloseButton(const View& view, ControlElement& backdrop);
    bool ShrinkForNextAttempt();

    float buttonHeight_;
    int fontSize_;
    float closeSize_;
    float cornerSize_;  // the close button's margin is that of a button this large
    float captionHeight_ = 0;
};

// Reports the choice and makes it the difficulty of the next level to load.
void ApplyDifficulty(TagLevel::Difficulty difficulty);

template <class Base>
class DifficultyDialog : public FadingDialog<Base> {
protected:
    using FadingDialog<Base>::FadingDialog;

    enum class ButtonsSizedBy { Screen, SafeArea };

    // The whole of a BuildViewImp.
    void BuildDifficultyChoice(std::uint8_t seeThrough, ButtonsSizedBy sizedBy, const std::string& levelId) {
        Tracking::Track("Select_Level_Difficulty_View");
        this->SetLayer(kLayer);
        this->CoverScreen(seeThrough);
        this->AddContentHolder();
        const AutoRef<Panel> backdrop = this->AddBouncingPanel(*this->content_);

        const float height = (sizedBy == ButtonsSizedBy::Screen ? ScreenSize() : this->content_->GetSize()).y;
        const DifficultyBoard board(*this, *backdrop, height, levelId);
        for (const auto& choice : board.choices)
            choice->WhenClicked(this, &DifficultyDialog::OnButtonDifficultySelected);
        board.closeButton->WhenClicked(this, &DifficultyDialog::OnButtonBack);
        this->mainPanel_ = board.frame;
        AD::AdEngine::ShowAd(AD::BannerPosBottom, this);
    }

    // Called for the first choice only, once the difficulty is set.
    virtual void OnDifficultyChosen(ControlElement& button, const TagLevel& tag) = 0;

private:
    static constexpr UILayer kLayer = 1024;

    void OnButtonDifficultySelected(ControlElement* button, Model::EventArg*) {
        const AutoRef<TagLevel> tag = TagLevel::Of(button);
        if (!tag || chosen_) return;
        chosen_ = true;
        ApplyDifficulty(tag->difficulty);
        OnDifficultyChosen(*button, *tag);
    }

    bool chosen_ = false;
};

}  // namespace UserInterface
