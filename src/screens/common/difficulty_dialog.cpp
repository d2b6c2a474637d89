/*
 * Builds the difficulty choice by trial: each attempt makes the frame, the three buttons and the
 * close button, then measures the result against the banner. If it reaches the strip, the sizes
 * shrink and everything is built again. The caption height measured in one attempt decides the
 * font size of the next. Applying a choice is separate from the building and only touches tracking
 * and the level data.
 */
#include "screens/common/difficulty_dialog.h"

#include "platform/display_manager.h"
#include "screens/common/banner_fit.h"
#include "screens/common/dialog_frame.h"

namespace UserInterface {
namespace {

using ObjectGenerator::LevelSpecificData;

constexpr UILayer kFrameLayer = 2048;
constexpr float kCaptionShareOfButton = 0.6f;
constexpr float kShrinkStep = 5;

AutoRef<Label> MakeCentredLabel(const std::string& text, int fontSize) {
    auto label = MakeLabel(text, fontSize, Style::defaultLabelColorForMenus);
    label->AlignCenter();
    return label;
}

}  // namespace

// The font size is computed from `buttonHeight_`, so that member must stay declared before
// `fontSize_`.
DifficultyBoard::DifficultyBoard(const View& view, ControlElement& backdrop, float fullHeight,
                                 const std::string& levelId)
    : buttonHeight_((DisplayManager::IsPadScreen() ? 0.14f : 0.15f) * fullHeight),
      fontSize_(Label::GetMaxFontSizeByFitHeight(kCaptionShareOfButton * buttonHeight_)),
      closeSize_(CloseButtonSize()),
      cornerSize_(0.8f * StandardButtonSize()) {
    do {
        AddFrame(backdrop);
        AddChoices(levelId);
        AddCloseButton(view, backdrop);
    } while (ReachesBanner(*frame, *view.Content()) && ShrinkForNextAttempt());
}

void DifficultyBoard::AddFrame(ControlElement& backdrop) {
    // Takes the previous attempt out of the backdrop; otherwise the frames would pile up there.
    if (frame) frame->RemoveFromSuperView();
    frame = MakeColumn(DesignToPixels(10));
    frame->AlignCenter();
    frame->SetLayer(kFrameLayer);
    SetFrame(*frame, Atlas::kSelectDifficulty);
    frame->SetPadding(UIThickness(CornerPadding(closeSize_)));
    backdrop.AddChild(frame);
    frame->AddChild(MakeCentredLabel("Choose the difficulty", fontSize_));
}

void DifficultyBoard::AddChoices(const std::string& levelId) {
    const auto column = MakeColumn(DesignToPixels(8));
    column->AlignCenter();
    frame->AddChild(column);

    choices.clear();
    for (const auto difficulty : {LevelSpecificData::Easy, LevelSpecificData::Normal, LevelSpecificData::Hard}) {
        const auto button = choices.emplace_back(MakeClickingButton());
        button->SetTextures(Atlas::kSelectDifficulty, "ButtonEnabledStateDifficulty1", "ButtonEnabledStateDifficulty2",
                            "ButtonEnabledStateDifficulty2");
        button->SetSizeByHeight(buttonHeight_);
        button->HorizontalAlignment(HAlignmentCenter);
        // The tag carries the level and the difficulty, so one click handler can serve all three
        // buttons.
        button->SetTag(MakeRef<TagLevel>(levelId, difficulty));
        column->AddChild(button);

        const auto caption = MakeCentredLabel(LevelSpecificData::DifficultyString(difficulty), fontSize_);
        button->AddChild(caption);
        // The last caption stands for all three, as they share a font size.
        captionHeight_ = caption->GetSize().y;
    }
}

void DifficultyBoard::AddCloseButton(const View& view, ControlElement& backdrop) {
    if (closeButton) closeButton->RemoveFromSuperView();
    const float gap = Button::PressMargin(cornerSize_);
    closeButton = MakeCloseButton(Atlas::kSelectDifficulty, closeSize_);
    closeButton->Margin(UIThickness(gap, 0, 0, gap), true);
    closeButton->SetLayer(kFrameLayer);

    // The lift comes before the loop's test, so a frame that fits once it is moved up needs no
    // shrinking. The minimum top leaves room for the upper half of the close button and its gap.
    // The button is placed afterwards because it follows the frame.
    LiftAboveBanner(*frame, *view.Content(), gap + 0.5f * closeButton->GetSize().x);
    PlaceOnCorner(*closeButton, *frame, view, gap);
    backdrop.AddChild(closeButton);
}

bool DifficultyBoard::ShrinkForNextAttempt() {
    if (!Shrink({{buttonHeight_, kShrinkStep}, {closeSize_, kShrinkStep}, {cornerSize_, kShrinkStep}})) return false;
    // Compares the old caption with the button height just reduced: at 45 the limit is 27, so a
    // caption 30 high costs one font size.
    fontSize_ = ShrunkFontSize(fontSize_, captionHeight_, kCaptionShareOfButton * buttonHeight_);
    return true;
}

void ApplyDifficulty(TagLevel::Difficulty difficulty) {
    Tracking::Track(("Select_Difficulty_" + LevelSpecificData::DifficultyString(difficulty)).c_str());
    if (auto* level = LevelSpecificData::Instance()) level->difficulty = difficulty;
}

}  // namespace UserInterface
