/*
 * Copies an address byte by byte and escapes what may not stand in it.
 */
#include "engine/url_encoding.h"

namespace Engine {
namespace {

constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=";
constexpr std::string_view kMarks = "-._~";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsAsciiLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool BeginsEscape(std::string_view url, size_t at) {
    // "%41" is an escape, but "%4" at the end is not and becomes "%254".
    return url[at] == '%' && at + 2 < url.size() && IsHexDigit(url[at + 1]) && IsHexDigit(url[at + 2]);
}

}  // namespace

std::string EncodeUrl(std::string_view url) {
    std::string encoded;
    encoded.reserve(url.size());
    for (size_t i = 0; i < url.size(); ++i) {
        // Unsigned, because a negative char from 0x80 up would index outside the digits below.
        const auto c = static_cast<unsigned char>(url[i]);
        // For an escape this keeps just the "%"; its two digits pass as ordinary digits in the
        // next rounds.
        if (IsAsciiLetterOrDigit(c) || kMarks.find(url[i]) != std::string_view::npos ||
            kDelimiters.find(url[i]) != std::string_view::npos || BeginsEscape(url, i)) {
            encoded += url[i];
        } else {
            // A space, 0x20, becomes "%20".
            encoded += {'%', kHexDigits[c >> 4], kHexDigits[c & 0xf]};
        }
    }
    return encoded;
}

}  // namespace Engine
