/*
 * Keeps the entries sorted by id, so that both lookups are binary searches and an insertion goes
 * where the search ended.
 */
#include "core/property_bag.h"

namespace Model {

// A negative count would turn into a huge size_t and make reserve throw.
BasePropertyProcessor::BasePropertyProcessor(int reserve) { entries_.reserve(std::max(reserve, 0)); }

// Reserves four entries first, so that small copies have room to grow.
BasePropertyProcessor::BasePropertyProcessor(const BasePropertyProcessor& other) : BasePropertyProcessor(4) {
    entries_ = other.entries_;
}

BasePropertyProcessor& BasePropertyProcessor::operator=(const BasePropertyProcessor&) = default;

BasePropertyProcessor::~BasePropertyProcessor() = default;

bool BasePropertyProcessor::GetBoolProperty(unsigned id, bool& value) const {
    // Through a char, because the byte may have been written as part of another type.
    char firstByte = 0;
    if (!Get(id, firstByte)) return false;
    value = firstByte != 0;
    return true;
}

const BasePropertyProcessor::StorageType* BasePropertyProcessor::Find(unsigned id) const {
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::first);
    return entry != entries_.end() && entry->first == id ? &entry->second : nullptr;
}

BasePropertyProcessor::StorageType& BasePropertyProcessor::FindOrInsert(unsigned id) {
    auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::first);
    // A new value starts as zero bytes. The returned reference may dangle after the next
    // insertion.
    if (entry == entries_.end() || entry->first != id) entry = entries_.insert(entry, {id, {}});
    return entry->second;
}

}  // namespace Model
