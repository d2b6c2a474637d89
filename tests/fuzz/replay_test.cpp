// Replays every kept input: those that once broke a reader, so that the mended readers stay mended without a fuzzer,
// and the saves, damaged in the ways a save can be, that a whole game has to resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/readers.h"

namespace {

namespace fs = std::filesystem;

class FuzzCases : public testing::Test {
protected:
    void TearDown() override { Fuzz::Release(); }
};

TEST_F(FuzzCases, EveryKeptInputReadsWithoutFault) {
    int replayed = 0;
    for (const auto& folder : fs::directory_iterator(QUORVATH_FUZZ_CASES)) {
        const Fuzz::Reader* reader = Fuzz::FindReader(folder.path().filename().string());
        ASSERT_NE(reader, nullptr) << "no reader for " << folder.path();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            reader->read(bytes);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

// The readers also meet empty and truncated files in the wild; each must shrug them off.
TEST_F(FuzzCases, EveryReaderTakesNothingAndNoise) {
    const std::vector<std::uint8_t> noise{0xff, 0xff, 0xff, 0x7f, 0x00, 0x80, '<', '{', '"', 0xfe, 0xff, 0xff, 0xff};
    for (const Fuzz::Reader& reader : Fuzz::Readers()) {
        SCOPED_TRACE(reader.name);
        reader.read({});
        for (std::size_t length = 1; length <= noise.size(); ++length) reader.read(std::span(noise).first(length));
    }
}

}  // namespace
