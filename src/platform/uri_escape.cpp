/*
 * Escapes text byte by byte and turns such escapes back into bytes. Decoding does not always undo
 * Escape: '%' is kept as it is, so a text that already holds "%41" passes through Escape unchanged
 * and decodes to "A".
 */
#include "platform/uri_escape.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* kReserved = "!*'();:@&=+$,/?%#[]";
constexpr const char* kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";

}  // namespace

std::string CIwUriEscape::Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (containsChar(kReserved, c) || containsChar(kUnreserved, c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from becoming negative indexes in charToHex. Each
            // byte of a UTF-8 character is escaped by itself, so "é" gives "%c3%a9".
            escaped += charToHex(static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string CIwUriEscape::charToHex(unsigned char byte) {
    constexpr const char* kDigits = "0123456789abcdef";
    // A space is 32: 32 / 16 is 2 and the remainder 0, which gives "%20".
    return {'%', kDigits[byte / 16], kDigits[byte % 16]};
}

std::string CIwUriEscape::urlDecode(const std::string& text) {
    constexpr size_t kDigitsPerEscape = 2;
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Near the end substr returns fewer digits or none, and it cannot throw, as i + 1 is
            // at most the size. A lone '%' at the end thus decodes to a zero byte.
            decoded += hexToChar(text.substr(i + 1, kDigitsPerEscape));
            i += kDigitsPerEscape;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

char CIwUriEscape::hexToChar(const std::string& digits) {
    if (digits.empty()) return 0;
    std::uint16_t value = 0;
    // Reading stops at the first character that is no hexadecimal digit, so "4z" gives 4 and only
    // a bad first character throws.
    if (!(std::istringstream(digits) >> std::hex >> value)) throw std::runtime_error("stream decode failure");
    return static_cast<char>(value);
}

bool CIwUriEscape::containsChar(const char* set, short c) {
    // The end mark is not compared, so a zero byte is in no set and Escape writes it as "%00".
    for (; *set; ++set) {
        if (*set == c) return true;
    }
    return false;
}
