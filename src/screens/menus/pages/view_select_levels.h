// The grid of the active season's levels, each with the stars earned in it.
#pragma once

#include "screens/menus/pages/menu_page.h"

namespace Statistics {
class LevelInfo;
class SeasonInfo;
}  // namespace Statistics

namespace UserInterface {

class ViewSelectDifficulty;

class ViewSelectLevels : public MenuPage {
public:
    // The first visit after start shows no full-screen advert.
    static inline bool shouldBeShownAd = false;

    ~ViewSelectLevels() override { shouldBeShownAd = true; }

    void BuildViewImp() override;

private:
    float ButtonSize() const;
    void AddTitle(Panel& column);
    void AddLevelGrid(Panel& column, const Statistics::SeasonInfo* season);
    void AddLevelButton(Panel& item, const Statistics::LevelInfo& level, int number);
    void AddLevelStars(Panel& item, const Statistics::LevelInfo& level);
    void KeepAboveBanner(Panel& column);

    void OnButtonLevelSelected(ControlElement* button, Model::EventArg*);
    void OnButtonBack();
    void OnCloseView() { ShowAd(); }

    AutoRef<ViewSelectDifficulty> difficultyView_;
};

}  // namespace UserInterface
