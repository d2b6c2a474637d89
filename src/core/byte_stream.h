// The bounds-checked reader, and its writer, for all of the game's binary files. Every file is little-endian.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

// Numbers, and records of numbers without padding.
template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::same_as<T, bool>;

// Reading past the end gives zeros and fails the reader for good, so one test of Ok() after a run of reads is enough.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Remaining() const { return rest_.size(); }

    template <PlainData T>
    T Read() {
        T value{};
        ReadInto(std::span(&value, 1));
        return value;
    }

    // Leaves `values` alone when the data is short.
    template <PlainData T, size_t kExtent>
    bool ReadInto(std::span<T, kExtent> values) {
        const auto bytes = Take(values.size_bytes());
        if (!bytes.empty()) std::memcpy(static_cast<void*>(values.data()), bytes.data(), bytes.size());
        return ok_;
    }

    // The count may come from the file: it is checked, also for being negative, before anything is allocated.
    template <PlainData T>
    std::vector<T> ReadVector(std::integral auto count) {
        if (static_cast<size_t>(count) > Remaining() / sizeof(T)) {
            Fail();
            return {};
        }
        std::vector<T> values(static_cast<size_t>(count));
        ReadInto(std::span(values));
        return values;
    }

    // The next bytes where they lie; empty when there are fewer.
    std::span<const uint8_t> Take(size_t count) {
        if (count > Remaining()) {
            Fail();
            return {};
        }
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

private:
    void Fail() {
        ok_ = false;
        rest_ = {};
    }

    std::span<const uint8_t> rest_;
    bool ok_ = true;
};

class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        WriteAll(std::span(&value, 1));
    }

    template <std::ranges::contiguous_range Range>
    requires PlainData<std::ranges::range_value_t<Range>>
    void WriteAll(const Range& values) {
        const auto bytes = std::as_bytes(std::span(values));
        const size_t at = bytes_.size();
        bytes_.resize(at + bytes.size());
        if (!bytes.empty()) std::memcpy(bytes_.data() + at, bytes.data(), bytes.size());
    }

    std::vector<uint8_t> Finish() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};
