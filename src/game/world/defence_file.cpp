/*
 * Turns the bytes of a defence file into a DefenceFile and back. The layout is the gate's
 * position, then the defender positions, then the ruin points, each list led by its 32-bit count.
 * Read and Write follow the same order, so a change to one needs the same change in the other.
 */
#include "game/world/defence_file.h"

#include <cstdint>

#include "core/byte_stream.h"

namespace {

// A count followed by that many points. False, with the reason, when the count is negative or runs past the end.
bool ReadPoints(ByteReader& reader, std::vector<vector3d>& points, const char* what, std::string& error) {
    const auto count = reader.Read<std::int32_t>();
    if (!reader.Ok()) {
        error = std::string("the file ends before the number of ") + what;
        return false;
    }
    if (count < 0) {
        error = std::string("a negative number of ") + what;
        return false;
    }
    // A count larger than the bytes left shows up as a failed reader, for example 3 points
    // announced and 2 present.
    points = reader.ReadVector<vector3d>(count);
    if (!reader.Ok()) {
        error = std::string("the file ends before the last of its ") + what;
        return false;
    }
    return true;
}

void WritePoints(ByteWriter& writer, const std::vector<vector3d>& points) {
    writer.Write(static_cast<std::int32_t>(points.size()));
    writer.WriteAll(points);
}

}  // namespace

std::optional<DefenceFile> DefenceFile::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    ByteReader reader(bytes);
    DefenceFile file;
    file.gatePosition = reader.Read<vector3d>();
    if (!reader.Ok()) {
        error = "the file ends before the gate's position";
        return std::nullopt;
    }
    // The first list that fails stops the reading, so the reason names that one.
    if (!ReadPoints(reader, file.defenderPositions, "defender positions", error) ||
        !ReadPoints(reader, file.ruinPoints, "ruin points", error)) {
        return std::nullopt;
    }
    return file;
}

std::vector<std::uint8_t> DefenceFile::Write() const {
    ByteWriter writer;
    writer.Write(gatePosition);
    WritePoints(writer, defenderPositions);
    WritePoints(writer, ruinPoints);
    return writer.Finish();
}
