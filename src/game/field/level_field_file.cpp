/*
 * A map's ground is read from and written to a fixed binary layout: a header, then the cells row
 * by row. Read checks the length first, decodes everything, and only then judges the cell size and
 * the goal, so a caller gets either a usable field or a reason. Write has to mirror the field
 * order of Read exactly.
 */
#include "game/field/level_field_file.h"

#include <cmath>

#include "core/byte_stream.h"

namespace {

constexpr std::size_t kHeaderSize = 36;
constexpr std::size_t kCellRecordSize = 6;
// This comes to 36 + 6 * 65536 = 393252 bytes. Longer input is accepted and its tail ignored.
constexpr std::size_t kFileSize = kHeaderSize + kCellRecordSize * kGridCellCount;

bool IsUsableCellSize(float size) { return std::isfinite(size) && size > 0; }

// The cell of a coordinate, worked out wide enough that no origin or goal can overflow it.
bool IsInsideAxis(int origin, float coordinate, float cellSize) {
    const float across = coordinate * (1.0f / cellSize);
    if (!std::isfinite(across)) return false;
    // Rounds down, not towards zero: origin 128, coordinate -5 and cell size 2 give -2.5, then -3,
    // hence cell 125.
    const double cell = static_cast<double>(origin) + std::floor(static_cast<double>(across));
    return cell >= 0 && cell < kGridSize;
}

}  // namespace

std::optional<LevelFieldFile> LevelFieldFile::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < kFileSize) {
        error = "is " + std::to_string(bytes.size()) + " bytes long, short of " + std::to_string(kFileSize);
        return std::nullopt;
    }
    ByteReader reader(bytes);
    LevelFieldFile file;
    // The first two integers are skipped; Write puts zeros in their place.
    reader.Read<std::int32_t>();
    reader.Read<std::int32_t>();
    // Origin and cell size are stored y first, the goal x first.
    file.origin.y = reader.Read<std::int32_t>();
    file.origin.x = reader.Read<std::int32_t>();
    file.cellSize.y = reader.Read<float>();
    file.cellSize.x = reader.Read<float>();
    file.goalPosition.x = reader.Read<float>();
    file.goalPosition.y = reader.Read<float>();
    file.goalPosition.z = reader.Read<float>();
    for (Cell& cell : file.cells) {
        cell.height = reader.Read<float>();
        cell.flags = reader.Read<std::uint16_t>();
        if (!std::isfinite(cell.height)) cell.height = 0;
    }
    if (!reader.Ok()) {
        error = "ends early";
        return std::nullopt;
    }
    // Must precede the goal test, which divides by the cell size.
    if (!IsUsableCellSize(file.cellSize.x) || !IsUsableCellSize(file.cellSize.y)) {
        error = "has a cell size that is not a positive number";
        return std::nullopt;
    }
    if (!IsInsideAxis(file.origin.x, file.goalPosition.x, file.cellSize.x) ||
        !IsInsideAxis(file.origin.y, file.goalPosition.y, file.cellSize.y)) {
        error = "puts the goal outside the grid";
        return std::nullopt;
    }
    return file;
}

std::vector<std::uint8_t> LevelFieldFile::Write() const {
    ByteWriter writer;
    writer.Write<std::int32_t>(0);
    writer.Write<std::int32_t>(0);
    writer.Write<std::int32_t>(origin.y);
    writer.Write<std::int32_t>(origin.x);
    writer.Write<float>(cellSize.y);
    writer.Write<float>(cellSize.x);
    writer.Write<float>(goalPosition.x);
    writer.Write<float>(goalPosition.y);
    writer.Write<float>(goalPosition.z);
    for (const Cell& cell : cells) {
        writer.Write<float>(cell.height);
        writer.Write<std::uint16_t>(cell.flags);
    }
    return writer.Finish();
}
