// A map's water on disk: an index that counts the areas, and a file for each area that marks its wet pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr int kMaxWaterAreas = 256;

struct WaterArea {
    static constexpr std::uint8_t kWaterCell = 1;
    static constexpr std::uint8_t kDropCell = 2;  // water in which ripples may start

    // A rectangle of the map picture. Its outermost cells never ripple.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;  // flags, row by row
};

std::string WaterIndexPath(const std::string& mapName);
std::string WaterAreaPath(const std::string& mapName, int index);

// The number of areas; empty when the file is short or the count is negative or above kMaxWaterAreas.
std::optional<int> ReadWaterIndex(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteWaterIndex(int areaCount);

// Empty when the file is short, or the rectangle is empty or not inside a map of the given size.
std::optional<WaterArea> ReadWaterArea(std::span<const std::uint8_t> file, int mapWidth, int mapHeight);
std::vector<std::uint8_t> WriteWaterArea(const WaterArea& area);
