// Lets a test decide what the next draws from the shared random tables are, and puts the tables back afterwards.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/random.h"

namespace Testing {

class ScriptedRandom {
public:
    ScriptedRandom() {
        Math::SetRandomSeed(11);
        Math::InitStatictic();
    }
    // Undoes the writes from the last to the first. When two calls script the same slot, the
    // second has saved the first one's value, so the original comes back only if the oldest entry
    // is restored last.
    ~ScriptedRandom() {
        for (auto it = savedFloats_.rbegin(); it != savedFloats_.rend(); ++it) Data::rand_table[it->index] = it->value;
        for (auto it = savedInts_.rbegin(); it != savedInts_.rend(); ++it) Data::rand_table_int[it->index] = it->value;
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The next RandomFloat() calls answer these, in order.
    void NextFloats(std::initializer_list<float> values) {
        // A local copy moves on while the shared cursor stays where it is. With the cursor at 5,
        // two values land in slots 6 and 7, and the modulo carries a run round the end of the
        // table. A second call before any draw writes over the same slots.
        unsigned cursor = Data::current_rand_table;
        for (const float value : values) {
            const unsigned index = ++cursor % Data::table_rand_size;
            savedFloats_.push_back({index, Data::rand_table[index]});
            Data::rand_table[index] = value;
        }
    }
    void NextInts(std::initializer_list<int> values) {
        unsigned cursor = Data::current_rand_table_int;
        for (const int value : values) {
            const unsigned index = ++cursor % Data::table_rand_size;
            savedInts_.push_back({index, Data::rand_table_int[index]});
            Data::rand_table_int[index] = value;
        }
    }

private:
    using Data = Math::MathDataPrivate;
    template <class T>
    struct Saved {
        unsigned index;
        T value;
    };

    std::vector<Saved<float>> savedFloats_;
    std::vector<Saved<int>> savedInts_;
};

}  // namespace Testing
