// The file that tells with which projection a map's picture was rendered.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr char kCameraFileName[] = "output_phys.txt";

// A field point f lands on the map pixel ((p.x - offset[0]) * scaleX, -(p.y - offset[1]) * scaleY) at depth p.z,
// where p = f.x * projection[0] + f.y * projection[1] + f.z * projection[2] + projection[3].
struct CameraFile {
    float projection[4][3] = {};
    float offset[2] = {};
    float extra[2] = {};  // carried along, without a meaning to the game
    float scaleX = 0;
    float scaleY = 0;
};

// Empty when the file is short or holds something that is not a finite number.
std::optional<CameraFile> ReadCameraFile(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteCameraFile(const CameraFile& camera);
