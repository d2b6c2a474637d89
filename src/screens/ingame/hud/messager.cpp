/*
 * Places new messages out of sight on the left, each below the last, and moves them a step on
 * every update. The public variants pick an icon and end in ShowNewMessage, which appends the
 * child that Update later advances or removes. Child order is also the order from top to bottom,
 * so each message is placed against the one before it.
 */
#include "screens/ingame/hud/messager.h"

#include <algorithm>

#include "ui/atlases.h"
#include "ui/widgets/messager_item.h"

namespace UserInterface {
namespace {

constexpr float kGap = 10;  // pixels to the column's edge and between messages
constexpr int kMsPerPixel = 5;

// In from the left first, then up to the message above.
vector2d<float> Advanced(vector2d<float> position, float step, float bottomOfPrevious) {
    if (position.x < kGap) return {std::min(position.x + step, kGap), position.y};
    // The max stops the climb at the gap: from y 62 with a bottom of 50 and a step of 3, the
    // result is 60, not 59.
    if (position.y - bottomOfPrevious > kGap) return {position.x, std::max(position.y - step, bottomOfPrevious + kGap)};
    return position;
}

}  // namespace

void Messager::ShowNewMessage(const std::string& text, int timeShowMs, const char* icon) {
    const auto message = MakeRef<MessagerItem>();
    message->SetClipping(false);
    message->ConstructMessager(text, {}, timeShowMs, Atlas::kPlayBuilder, icon);
    const float y = Children().empty() ? 0 : Children().back()->GetBounds().Bottom() + kGap;
    message->SetPos({messageOffset_ - message->GetSize().x, y});
    AddChild(message);
}

void Messager::ShowNewGoldMessage(int amount, int timeShowMs) {
    ShowNewGoldMessage(std::to_string(amount), timeShowMs);
}

void Messager::ShowNewGoldMessage(const std::string& amount, int timeShowMs) {
    ShowNewMessage("+" + amount, timeShowMs, "MessageIconGold");
}

void Messager::ShowNewScoreMessage(const std::string& text, int timeShowMs) {
    ShowNewMessage(text, timeShowMs, "MessageIconScore");
}

void Messager::ShowNewInfoMessage(const std::string& text, int timeShowMs) {
    ShowNewMessage(text, timeShowMs, "MessageIconInfo");
}

void Messager::Update(int ms) {
    ControlElement::Update(ms);

    // Whole-number division: 16 ms gives 3 pixels, and less than 5 ms gives none.
    const auto step = static_cast<float>(ms / kMsPerPixel);
    float bottom = 0;
    std::vector<AutoRef<ControlElement>> expired;
    for (const auto& message : Children()) {
        if (!static_cast<const MessagerItem&>(*message).Valid()) {
            // Removed after the loop, as RemoveChild would change the list being walked. An
            // expired message leaves bottom alone, so the next one climbs into its place.
            expired.push_back(message);
            continue;
        }
        const UIRect bounds = message->GetBounds();
        message->SetPos(Advanced(bounds.pos, step, bottom));
        bottom = bounds.Bottom();
    }
    for (const auto& message : expired) RemoveChild(message);
}

}  // namespace UserInterface
