/*
 * Turns numbers into text through one snprintf helper, and text into integers with a hand-written
 * digit loop. The int parser narrows the 64-bit result, while floats go to strtof, which follows
 * the C locale.
 */
#include "core/text_conversion.h"

#include <cstdio>
#include <cstdlib>

namespace {

char conversionBuffer[100];

template <class T>
const char* Print(const char* format, T value) {
    std::snprintf(conversionBuffer, sizeof conversionBuffer, format, value);
    return conversionBuffer;
}

}  // namespace

const char* ConvertIntToString(int value) { return Print("%d", value); }
const char* ConvertUIntToString(unsigned value) { return Print("%u", value); }
const char* ConvertInt64ToString(long long value) { return Print("%lld", value); }
const char* ConvertFloatToString(float value) { return Print("%.9f", static_cast<double>(value)); }

long long ConvertStringToInt64(const char* text) {
    if (!text) return 0;
    const bool negative = *text == '-';
    if (negative) ++text;
    // Unsigned, because wrapping is defined there and the lowest value fits:
    // "-9223372036854775808" gathers 2^63, and 0 - value turns it into that number.
    uint64_t value = 0;
    for (; *text; ++text) value = value * 10 + static_cast<uint64_t>(*text - '0');
    return static_cast<long long>(negative ? 0 - value : value);
}

int ConvertStringToInt(const char* text) { return static_cast<int>(ConvertStringToInt64(text)); }

float ConvertStringToFloat(const char* text) { return text ? std::strtof(text, nullptr) : 0.0f; }
