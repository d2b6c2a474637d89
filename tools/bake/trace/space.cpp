/*
 * Builds the basic transforms with glm and turns hex colours into linear light.
 */
#include "bake/trace/space.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Bake {

Transform Move(Vec3 offset) { return glm::translate(Transform(1), offset); }
Transform Scale(Vec3 factors) { return glm::scale(Transform(1), factors); }
Transform Roll(float degrees) { return glm::rotate(Transform(1), glm::radians(degrees), {1, 0, 0}); }
Transform Pitch(float degrees) { return glm::rotate(Transform(1), glm::radians(degrees), {0, 1, 0}); }
Transform Turn(float degrees) { return glm::rotate(Transform(1), glm::radians(degrees), kUp); }

Transform Aim(Vec3 from, Vec3 to) {
    const Vec3 z = from == to ? kUp : glm::normalize(to - from);
    const Vec3 level = glm::cross(kUp, z);
    // Straight up or down, the cross product vanishes and no direction is more level than another,
    // so +y stands in.
    const Vec3 y = glm::length(level) < 1e-4f ? Vec3(0, 1, 0) : glm::normalize(level);
    return {glm::vec4(glm::cross(y, z), 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(from, 1)};
}

Colour Rgb(std::uint32_t hex) {
    // Shifts bind tighter than the mask: 0xff8000 splits into 255, 128 and 0.
    return glm::convertSRGBToLinear(Vec3(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff) / 255.f);
}

}  // namespace Bake
