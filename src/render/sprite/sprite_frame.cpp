/*
 * Turns the bytes of a sprite file into a SpriteFrame and back. ReadSpriteFrame takes the header
 * first, has ReadRows check and fill the rows, and reads the depths last, once the texel count is
 * known to hold. WriteSpriteFrame must keep the same order, since nothing in the layout names its
 * fields. View lends the frame's arrays out without copying them.
 */
#include "render/sprite/sprite_frame.h"

#include <algorithm>
#include <limits>

#include "core/byte_stream.h"

namespace {

constexpr std::uint32_t kHasDepthsFlag = 1;
constexpr std::size_t kTexelRecordBytes = 3;  // colour, alpha
constexpr std::size_t kRowHeaderBytes = 4;    // start, end

// Columns are 16-bit, and so are the points that are measured from the position.
bool FitsPixel(int value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

bool ReadRows(ByteReader& reader, int rows, int texelCount, SpriteFrame& frame) {
    if (rows < 0 || texelCount < 0 || !FitsPixel(rows)) return false;
    // Tested before anything is allocated: 2 rows with 5 texels need 2 * 4 + 5 * 3 = 23 bytes.
    // After this the loop can't run out of bytes, as the rows together may not claim more than
    // texelCount.
    if (rows * kRowHeaderBytes + texelCount * kTexelRecordBytes > reader.Remaining()) return false;
    frame.rowStarts.resize(rows);
    frame.rowEnds.resize(rows);
    frame.texels.resize(texelCount);
    frame.alphas.resize(texelCount);

    int texel = 0;
    for (int row = 0; row < rows; ++row) {
        const auto start = reader.Read<std::int16_t>();
        // An end before its start is raised to it, which makes the row empty. An empty row may lie
        // outside the width.
        const auto end = std::max(start, reader.Read<std::int16_t>());
        const int length = end - start;
        if (length > 0 && (start < 0 || end > frame.width || length > texelCount - texel)) return false;
        frame.rowStarts[row] = start;
        frame.rowEnds[row] = end;

        const auto records = reader.Take(length * kTexelRecordBytes);
        for (std::size_t at = 0; at < records.size(); at += kTexelRecordBytes, ++texel) {
            // Low byte first: 0x1F, 0xF8 gives 0xF81F.
            frame.texels[texel] = static_cast<std::uint16_t>(records[at] | records[at + 1] << 8);
            frame.alphas[texel] = records[at + 2];
        }
    }
    // Rows that cover fewer texels than the header promised would leave unused entries at the end
    // of the arrays.
    return texel == texelCount;
}

}  // namespace

// The pointers hold only while this frame lives and its vectors keep their storage. Null depths
// make DepthOffset return 0.
SpriteView SpriteFrame::View() const {
    return {.width = width,
            .rows = Rows(),
            .rowStarts = rowStarts.data(),
            .rowEnds = rowEnds.data(),
            .texels = texels.data(),
            .alphas = alphas.data(),
            .depths = depths.empty() ? nullptr : depths.data()};
}

std::optional<SpriteFrame> ReadSpriteFrame(std::span<const std::uint8_t> file) {
    ByteReader reader(file);
    SpriteFrame frame;
    reader.Read<std::uint32_t>();  // reserved
    const auto flags = reader.Read<std::uint32_t>();
    frame.positionX = reader.Read<std::int32_t>();
    frame.positionY = reader.Read<std::int32_t>();
    frame.width = reader.Read<std::int32_t>();
    const int rows = reader.Read<std::int32_t>();
    const int texelCount = reader.Read<std::int32_t>();
    frame.weaponPoint = reader.Read<FramePoint>();
    frame.bodyPoint = reader.Read<FramePoint>();
    frame.centre.x = reader.Read<std::int16_t>();
    frame.centre.y = reader.Read<std::int16_t>();
    frame.ruinHelpers = reader.ReadVector<FramePoint>(std::max<int>(0, reader.Read<std::int16_t>()));

    if (!FitsPixel(frame.positionX) || !FitsPixel(frame.positionY) || !FitsPixel(frame.width) || frame.width < 0 ||
        !ReadRows(reader, rows, texelCount, frame)) {
        return std::nullopt;
    }
    // ReadRows has checked texelCount by now, so this asks for one depth per texel.
    if (flags & kHasDepthsFlag) frame.depths = reader.ReadVector<std::int16_t>(texelCount);
    if (!reader.Ok()) return std::nullopt;
    return frame;
}

std::vector<std::uint8_t> WriteSpriteFrame(const SpriteFrame& frame) {
    ByteWriter writer;
    writer.Write<std::uint32_t>(0);  // reserved
    writer.Write<std::uint32_t>(frame.depths.empty() ? 0 : kHasDepthsFlag);
    for (const std::int32_t value :
         {frame.positionX, frame.positionY, frame.width, frame.Rows(), static_cast<int>(frame.texels.size())}) {
        writer.Write(value);
    }
    writer.Write(frame.weaponPoint);
    writer.Write(frame.bodyPoint);
    // The centre's z is not stored; reading leaves it at 0.
    writer.Write(frame.centre.x);
    writer.Write(frame.centre.y);
    writer.Write(static_cast<std::int16_t>(frame.ruinHelpers.size()));
    writer.WriteAll(frame.ruinHelpers);

    std::size_t texel = 0;
    for (int row = 0; row < frame.Rows(); ++row) {
        writer.Write(frame.rowStarts[row]);
        // at() throws when an array is shorter than the rows claim, instead of reading past its
        // end.
        writer.Write(frame.rowEnds.at(row));
        for (int column = frame.rowStarts[row]; column < frame.rowEnds[row]; ++column, ++texel) {
            writer.Write(frame.texels.at(texel));
            writer.Write(frame.alphas.at(texel));
        }
    }
    writer.WriteAll(frame.depths);
    return writer.Finish();
}
