/*
 * Turns a map's depths into the raw bytes of its file and back, through the byte reader and
 * writer.
 */
#include "render/scene/depth_map_file.h"

#include "core/byte_stream.h"

std::optional<std::vector<std::int16_t>> ReadDepthMap(std::span<const std::uint8_t> file, std::size_t pixelCount) {
    ByteReader reader(file);
    auto depths = reader.ReadVector<std::int16_t>(pixelCount);
    // Leftover bytes are refused just like missing ones.
    if (!reader.Ok() || reader.Remaining() > 0) return std::nullopt;
    return depths;
}

std::vector<std::uint8_t> WriteDepthMap(std::span<const std::int16_t> depths) {
    ByteWriter writer;
    writer.WriteAll(depths);
    return writer.Finish();
}
