// How the gate's life is written, on the HUD and on the win screen.
#pragma once

#include <string>

namespace UserInterface {

// 473 is "47.3".
inline std::string PerMilleAsPercent(int perMille) {
    return std::to_string(perMille / 10) + '.' + std::to_string(perMille % 10);
}

}  // namespace UserInterface
