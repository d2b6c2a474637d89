// Creates the singletons that a test needs in the order given, and releases them in the opposite one.
#pragma once

#include <iterator>

namespace Testing {

template <class... Singletons>
struct Services {
    static void Initialize() { (Singletons::Initialize(), ...); }
    static void Terminate() {
        void (*const terminate[])() = {Singletons::Terminate...};
        for (auto each = std::rbegin(terminate); each != std::rend(terminate); ++each) (*each)();
    }
};

}  // namespace Testing
