// Keeping a dialog clear of the advert banner. Dialogs shrink in fixed steps until they end above it:
//
//     do {
//         RebuildBoard(buttonSize);
//     } while (ReachesBanner(*board, *content_) && Shrink({{buttonSize, 5}}));
#pragma once

#include <initializer_list>

namespace UserInterface {

class ControlElement;

// On a screen too small for a dialog the shrinking ends here, and the last build stays.
constexpr float kMinFittedSize = 8;
constexpr int kMinFittedFontSize = 1;

struct ShrinkingSize {
    float& pixels;
    float step;
};

// Takes its step off every size. False, with nothing changed, when one of them would fall below kMinFittedSize.
bool Shrink(std::initializer_list<ShrinkingSize> sizes);

// The font size for the next attempt: one less, but at least 5, when a line has grown taller than `maxHeight`.
int ShrunkFontSize(int fontSize, float lineHeight, float maxHeight);

// The height of the banner's strip; 0 with adverts off.
float BannerHeight();
// The height of `holder` less that strip.
float HeightAboveBanner(const ControlElement& holder);
// Whether `panel`, whose position counts from the top of `holder`, ends in the strip.
bool ReachesBanner(const ControlElement& panel, const ControlElement& holder);

// Takes the vertical placement away from the parent's layout.
void PinTop(ControlElement& panel, float top);
// If the panel reaches the banner, centres it in the room above, but no higher than `minTop`.
void LiftAboveBanner(ControlElement& panel, const ControlElement& holder, float minTop);

}  // namespace UserInterface
