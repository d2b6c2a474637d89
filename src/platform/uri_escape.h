// Percent-encoding for the share links.
#pragma once

#include <string>

class CIwUriEscape {
public:
    // Keeps every character that has a meaning in an address, '&', '#' and '%' among them.
    static std::string Escape(const std::string& text);
    static std::string charToHex(unsigned char byte);
    // Both throw std::runtime_error when an escape holds no hexadecimal digit.
    static std::string urlDecode(const std::string& text);
    static char hexToChar(const std::string& digits);
    static bool containsChar(const char* set, short c);
};
