// The optional parameters of an operation: a few small values under 32-bit ids (see model/properties.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "core/static_allocator.h"

namespace Model {

// Values carry no type: the reader decides what the bits mean. A getter answers false for an absent id and leaves
// its output alone, so callers preset their default.
class BasePropertyProcessor {
public:
    using StorageType = std::array<std::byte, sizeof(void*)>;

    explicit BasePropertyProcessor(int reserve = 0);
    BasePropertyProcessor(const BasePropertyProcessor& other);
    BasePropertyProcessor& operator=(const BasePropertyProcessor& other);
    virtual ~BasePropertyProcessor();

    void SetIntProperty(unsigned id, int value) { Set(id, value); }
    void SetBoolProperty(unsigned id, bool value) { Set(id, value); }
    void SetCharProperty(unsigned id, char value) { Set(id, value); }
    void SetFloatProperty(unsigned id, float value) { Set(id, value); }
    void SetProperty(unsigned id, void* value) { Set(id, value); }

    bool GetIntProperty(unsigned id, int& value) const { return Get(id, value); }
    bool GetBoolProperty(unsigned id, bool& value) const;
    bool GetCharProperty(unsigned id, char& value) const { return Get(id, value); }
    bool GetFloatProperty(unsigned id, float& value) const { return Get(id, value); }
    bool GetProperty(unsigned id, void*& value) const { return Get(id, value); }

private:
    using Entry = std::pair<unsigned, StorageType>;
    static constexpr size_t kPooledEntries = 4096;

    template <class T>
    void Set(unsigned id, T value) {
        std::memcpy(FindOrInsert(id).data(), &value, sizeof value);
    }
    template <class T>
    bool Get(unsigned id, T& value) const {
        const StorageType* stored = Find(id);
        if (stored) std::memcpy(&value, stored->data(), sizeof value);
        return stored != nullptr;
    }
    const StorageType* Find(unsigned id) const;
    StorageType& FindOrInsert(unsigned id);

    std::vector<Entry, StaticAllocator<Entry, kPooledEntries>> entries_;  // sorted by id
};

}  // namespace Model
