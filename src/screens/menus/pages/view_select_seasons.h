// The page between the main menu and the level grid: one card for each season of this edition.
#pragma once

#include "screens/menus/pages/menu_page.h"

namespace UserInterface {

class ViewSelectSeasons : public MenuPage {
public:
    // The first visit after start shows no full-screen advert.
    static inline bool shouldBeShownAd = false;

    ~ViewSelectSeasons() override { shouldBeShownAd = true; }

    void BuildViewImp() override;

    void OnButtonFirstSeasonSelected();
    void OnButtonSecondSeasonSelected();

private:
    struct SeasonCard {
        void (ViewSelectSeasons::*handler)();
        const char* title;
        const char* picture;
        const char* disabledPicture;
        int earnedStars;
        int totalStars;
    };

    void OnAppeared();
    void AddCards();
    AutoRef<Button> AddSeason(Panel& parent, const AutoRef<ParticleEngine::BaseParticleManager>& sparkle,
                              const SeasonCard& card);
    void AddStoreBadge();
    void SelectSeason(const char* id);
    void OnButtonBack();
};

}  // namespace UserInterface
