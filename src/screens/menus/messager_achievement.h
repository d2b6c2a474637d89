// The achievement pop-ups: they slide down from the top edge over any screen, one at a time, and fade away.
#pragma once

#include <string>

#include "ui/widgets/messager_item.h"

namespace UserInterface {

class MessagerAchievementItem : public MessagerItem {
public:
    void ConstructMessager(const std::string& title, const std::string& text, int timeShowMs, const char* iconAtlas,
                           const char* iconId) override;
    void SetTextWidth(float width);
};

// Its children are the pop-ups, oldest first.
class MessagerAchievement : public ControlElement {
public:
    // Shows nothing to a player who is signed in: the game service has pop-ups of its own.
    void ShowNewAchievementMessage(const std::string& title, const std::string& text, int ms);
    void ShowNewMessage(const std::string& title, const std::string& text, int ms);
    void UnShowAllMessage() { RemoveAllChild(); }

    void Update(int ms) override;
};

}  // namespace UserInterface
