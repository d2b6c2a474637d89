// One fuzzer for the reader named by QUORVATH_FUZZ_READER.
#include <cstdlib>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::Reader* const reader = Fuzz::FindReader(QUORVATH_FUZZ_READER);
    if (!reader) std::abort();
    reader->read({data, size});
    // Registered once the first input has made what the reader shares, so that it goes first when the fuzzer exits.
    static const int released = std::atexit(Fuzz::Release);
    (void)released;
    return 0;
}
