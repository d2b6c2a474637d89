// Numbers to text and back, as the game's files write them, and the two-way tables of names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// These four share one buffer: copy a result before the next call.
const char* ConvertIntToString(int value);
const char* ConvertUIntToString(unsigned value);
const char* ConvertInt64ToString(long long value);
// Nine decimals.
const char* ConvertFloatToString(float value);

// After an optional '-' every character counts as a digit, and overflow wraps. Null and empty text give 0.
int ConvertStringToInt(const char* text);
long long ConvertStringToInt64(const char* text);
// The number that the text starts with, or 0.
float ConvertStringToFloat(const char* text);

inline int ConvertStringToInt(const std::string& text) { return ConvertStringToInt(text.c_str()); }
inline long long ConvertStringToInt64(const std::string& text) { return ConvertStringToInt64(text.c_str()); }
inline float ConvertStringToFloat(const std::string& text) { return ConvertStringToFloat(text.c_str()); }

constexpr uint32_t HashOfString(const char* text) {
    if (!text) return 0xFFFFFFFF;
    uint32_t hash = 0;
    for (; *text; ++text) hash = hash * 51 + static_cast<uint32_t>(static_cast<signed char>(*text));
    return hash;
}

// A table that is read both ways. In either direction the first entry for a key holds.
template <class K, class V>
class TypeConversion {
public:
    void AddedInstanceConversion(const K& key, const V& value) {
        values_.emplace(key, value);
        keys_.emplace(value, key);
    }
    std::optional<V> ValueOf(const K& key) const { return Lookup(values_, key); }
    std::optional<K> KeyOf(const V& value) const { return Lookup(keys_, value); }

private:
    template <class From, class To>
    static std::optional<To> Lookup(const std::map<From, To>& table, const From& from) {
        const auto entry = table.find(from);
        return entry == table.end() ? std::nullopt : std::optional(entry->second);
    }

    std::map<K, V> values_;
    std::map<V, K> keys_;
};
