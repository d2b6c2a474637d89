/*
 * Turns integers into repeatable pseudo-random fractions, blends those across a lattice into
 * smooth noise, and sums that at rising frequencies. With no stored state, it can be called from
 * any thread and in any order.
 */
#include "bake/trace/noise.h"

namespace Bake {

float Hash(int x, int y, int z) {
    // Unsigned arithmetic wraps harmlessly; the added constant keeps 0, 0, 0 from hashing to 0.
    std::uint32_t bits = x * 0x8da6b343u + y * 0xd8163841u + z * 0xcb1ab31fu + 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float Noise(Vec3 point) {
    const Vec3 corner = glm::floor(point);
    const glm::ivec3 cell(corner);
    // The blend flattens at lattice points, hiding creases between cells.
    const Vec3 t = glm::smoothstep(Vec3(0), Vec3(1), point - corner);
    const auto edge = [&](int y, int z) {
        return glm::mix(Hash(cell.x, cell.y + y, cell.z + z), Hash(cell.x + 1, cell.y + y, cell.z + z), t.x);
    };
    const auto face = [&](int z) { return glm::mix(edge(0, z), edge(1, z), t.y); };
    return glm::mix(face(0), face(1), t.z) * 2 - 1;
}

float Fractal(Vec3 point, int octaves) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        sum += Noise(point) * weight;
        total += weight;
        // Each octave is turned, or the lattice would show.
        point = Vec3(1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y, 2 * point.z) + 17.3f;
    }
    // Dividing by the weights, 1.5 for two octaves, keeps the range of Noise; it needs at least
    // one octave.
    return sum / total;
}

}  // namespace Bake
