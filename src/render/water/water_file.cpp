/*
 * Builds the paths of a map's water files and converts their contents to and from bytes, refusing
 * counts and rectangles that are out of range.
 */
#include "render/water/water_file.h"

#include "core/byte_stream.h"

std::string WaterIndexPath(const std::string& mapName) { return mapName + ".water.png.engine_"; }

std::string WaterAreaPath(const std::string& mapName, int index) {
    return mapName + ".water" + std::to_string(index) + ".png.engine_";
}

std::optional<int> ReadWaterIndex(std::span<const std::uint8_t> file) {
    ByteReader reader(file);
    const int count = reader.Read<std::int32_t>();
    // A count of 0 is valid and means that there are no areas to read.
    if (!reader.Ok() || count < 0 || count > kMaxWaterAreas) return std::nullopt;
    return count;
}

std::vector<std::uint8_t> WriteWaterIndex(int areaCount) {
    ByteWriter writer;
    writer.Write<std::int32_t>(areaCount);
    return writer.Finish();
}

std::optional<WaterArea> ReadWaterArea(std::span<const std::uint8_t> file, int mapWidth, int mapHeight) {
    ByteReader reader(file);
    WaterArea area;
    for (int* field : {&area.left, &area.top, &area.width, &area.height}) *field = reader.Read<std::int32_t>();

    const auto fits = [](int start, int length, int limit) {
        // Subtracting, once start is known not to be negative, avoids an overflow in start +
        // length: start 2147483647 with length 10 is refused for a limit of 800.
        return start >= 0 && length > 0 && length <= limit - start;
    };
    if (!fits(area.left, area.width, mapWidth) || !fits(area.top, area.height, mapHeight)) return std::nullopt;

    // One byte per cell, with the product worked out in 64 bits.
    area.cells = reader.ReadVector<std::uint8_t>(std::int64_t{area.width} * area.height);
    if (!reader.Ok()) return std::nullopt;
    return area;
}

std::vector<std::uint8_t> WriteWaterArea(const WaterArea& area) {
    ByteWriter writer;
    for (const std::int32_t field : {area.left, area.top, area.width, area.height}) writer.Write(field);
    writer.WriteAll(area.cells);
    return writer.Finish();
}
