// The file beside a map's picture that holds the depth of each of its pixels, top row first, without a header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What follows a map's name in the names of its files.
inline constexpr char kMapPictureSuffix[] = ".png";
inline constexpr char kDepthMapSuffix[] = ".engine_";

// Empty unless the file holds exactly `pixelCount` depths: one of any other size was made for another picture.
std::optional<std::vector<std::int16_t>> ReadDepthMap(std::span<const std::uint8_t> file, std::size_t pixelCount);
std::vector<std::uint8_t> WriteDepthMap(std::span<const std::int16_t> depths);
