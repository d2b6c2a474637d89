// The colour of a control, a text or a vertex.
#pragma once

#include <cstdint>

namespace UserInterface {

// Four bytes in the order that the vertex streams expect. Opaque black unless told otherwise.
struct UIColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr void Set(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
        *this = {red, green, blue, alpha};
    }

    friend constexpr bool operator==(const UIColour&, const UIColour&) = default;
};

inline constexpr UIColour kWhite{255, 255, 255, 255};

}  // namespace UserInterface
