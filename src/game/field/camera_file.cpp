/*
 * The camera record and the file's bytes are converted through one array of 18 floats, so the
 * member order of CameraFile is the file layout.
 */
#include "game/field/camera_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/byte_stream.h"

namespace {

// The file is the record's floats in their order.
using CameraValues = std::array<float, 18>;

}  // namespace

std::optional<CameraFile> ReadCameraFile(std::span<const std::uint8_t> file) {
    ByteReader reader(file);
    const auto values = reader.Read<CameraValues>();
    if (!reader.Ok() || !std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) {
        return std::nullopt;
    }
    // The cast needs equal sizes: 12 + 2 + 2 + 1 + 1 = 18 floats.
    return std::bit_cast<CameraFile>(values);
}

std::vector<std::uint8_t> WriteCameraFile(const CameraFile& camera) {
    ByteWriter writer;
    writer.Write(std::bit_cast<CameraValues>(camera));
    return writer.Finish();
}
