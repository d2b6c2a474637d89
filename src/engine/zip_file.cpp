/*
 * Collects the file names of a zip archive from its directory, without unpacking anything. The
 * constructor finds the end record, follows its offset to the directory and steps from entry to
 * entry; FileExists() then looks in the resulting set.
 */
#include "engine/zip_file.h"

namespace Engine {
namespace {

// The record that ends an archive, and one entry of the directory that it points to.
constexpr std::string_view kEndSignature = "PK\x05\x06";
constexpr size_t kEndSize = 22;
constexpr size_t kDirectoryOffsetField = 16;

constexpr std::string_view kEntrySignature = "PK\x01\x02";
constexpr size_t kEntrySize = 46;
constexpr size_t kNameLengthField = 28;
constexpr size_t kExtraLengthField = 30;
constexpr size_t kCommentLengthField = 32;

size_t LittleEndian(std::string_view bytes) {
    size_t value = 0;
    // Starts at the last byte, the most significant: 0x34 0x12 gives 0x1234.
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

}  // namespace

ZipFile::ZipFile(std::span<const uint8_t> archive) {
    const std::string_view bytes(reinterpret_cast<const char*>(archive.data()), archive.size());
    if (bytes.size() < kEndSize) return;
    // Searches backwards from the last place where a whole record fits, as an archive comment may
    // follow the record.
    const size_t end = bytes.rfind(kEndSignature, bytes.size() - kEndSize);
    if (end == std::string_view::npos) return;

    size_t at = LittleEndian(bytes.substr(end + kDirectoryOffsetField, 4));
    while (at + kEntrySize <= end && bytes.substr(at).starts_with(kEntrySignature)) {
        const auto length = [&](size_t field) { return LittleEndian(bytes.substr(at + field, 2)); };
        names_.emplace(bytes.substr(at + kEntrySize, length(kNameLengthField)));
        // The three variable parts follow the fixed one: a name of 5 bytes without extra or
        // comment puts the next entry 51 bytes on.
        at += kEntrySize + length(kNameLengthField) + length(kExtraLengthField) + length(kCommentLengthField);
    }
}

}  // namespace Engine
