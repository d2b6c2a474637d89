/*
 * Measures dialogs against the top of the advert strip and makes them fit, either by reducing the
 * sizes for another build or by moving the finished panel up.
 */
#include "screens/common/banner_fit.h"

#include <algorithm>

#include "ads/ad_engine.h"
#include "ui/control_element.h"

namespace UserInterface {

bool Shrink(std::initializer_list<ShrinkingSize> sizes) {
    const auto atFloor = [](const ShrinkingSize& size) { return size.pixels - size.step < kMinFittedSize; };
    // Every size is tested before any is reduced. With a step of 5, 13 may still go to 8, but 12
    // would give 7 and stops the shrinking.
    if (std::ranges::any_of(sizes, atFloor)) return false;
    for (const ShrinkingSize& size : sizes) size.pixels -= size.step;
    return true;
}

int ShrunkFontSize(int fontSize, float lineHeight, float maxHeight) {
    constexpr int kSmallestReadable = 5;
    return lineHeight > maxHeight ? std::max(fontSize - 1, kSmallestReadable) : fontSize;
}

float BannerHeight() { return AD::AdEngine::GetAdSize(false).y; }

float HeightAboveBanner(const ControlElement& holder) { return holder.GetSize().y - BannerHeight(); }

bool ReachesBanner(const ControlElement& panel, const ControlElement& holder) {
    return panel.GetBounds().Bottom() >= HeightAboveBanner(holder);
}

void PinTop(ControlElement& panel, float top) {
    panel.VerticalAlignment(VAlignmentNone);
    panel.SetPos({panel.GetPos().x, top});
}

void LiftAboveBanner(ControlElement& panel, const ControlElement& holder, float minTop) {
    if (!ReachesBanner(panel, holder)) return;
    // With the strip at 550, a panel 500 high goes to 25. One higher than 550 would get a negative
    // top, so `minTop` wins.
    PinTop(panel, std::max(minTop, (HeightAboveBanner(holder) - panel.GetSize().y) * 0.5f));
}

}  // namespace UserInterface
