// The colours and border widths that the screens share.
#pragma once

#include "model/colour.h"

namespace UserInterface {

// Compile-time constants, read through the type without an instance. Several entries hold equal
// values, such as the two menu label colours or the two cap widths of 12, yet each stands alone:
// changing one leaves its twins as they were, so screens that should keep matching need every such
// entry edited.
struct Style {
    static constexpr UIColour defaultLabelLoadingFullAdsColor = kWhite;
    static constexpr UIColour defaultLabelColor = kWhite;
    static constexpr UIColour defaultLabelColorForMenus{255, 255, 0, 255};
    static constexpr UIColour defaultLabelColorForWinMenu{255, 255, 0, 255};
    static constexpr UIColour defaultLabelColorForWinMenuEarnedPoint{255, 175, 7, 255};
    static constexpr UIColour defaultLabelAgeQuestionColor{36, 19, 248, 255};
    static constexpr UIColour defaultLabelAgeTermsTextColor{243, 243, 243, 255};
    static constexpr UIColour defaultLabelTermsLinkColor{248, 13, 29, 255};
    static constexpr UIColour defaultLabelRateUsButtonColor{255, 255, 0, 255};
    static constexpr UIColour defaultLabelRateUsTextColor{255, 255, 0, 255};
    static constexpr int defaultBorderCapWidth = 12;
    static constexpr int achievementMessageBorderCapWidth = 12;
};

}  // namespace UserInterface
