// A timed message: an icon and a title that fade out over the last fifth of their time. Its owner places it, and
// drops it once it is no longer valid. The clock stands still while the item is at a negative position, sliding in.
#pragma once

#include <string>

#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

class MessagerItem : public Panel {
public:
    MessagerItem();

    // There is an icon only if both the atlas and the id are given.
    virtual void ConstructMessager(const std::string& title, const std::string& text, int timeShowMs,
                                   const char* iconAtlas, const char* iconId);

    const AutoRef<Label>& Title() const { return titleLabel_; }
    int TimeShow() const { return timeShowMs_; }
    void TimeShow(int ms) { timeShowMs_ = ms; }
    bool Valid() const { return valid_; }
    void Valid(bool valid) { valid_ = valid; }

protected:
    void UpdateElement(int ms) override;

    AutoRef<Image> iconImage_;
    AutoRef<Label> titleLabel_;
    AutoRef<Label> textLabel_;  // for a derived item to create

private:
    int timeShowMs_ = 0;
    int shownMs_ = 0;
    bool valid_ = true;
};

}  // namespace UserInterface
