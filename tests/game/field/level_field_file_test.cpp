/*
 * Checks the level field format by writing a field to bytes and reading it back. Read either
 * returns the field or returns nothing and fills in an error text. The tests begin with the yard
 * from the fixture, change a few values and go through Write, so validation is exercised on the
 * reading side.
 */
#include "game/field/level_field_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "field_fixture.h"

namespace FieldTesting {
namespace {

TEST(LevelFieldFile, ComesBackAsWritten) {
    LevelFieldFile file = YardFile();
    file.origin = {-3, 7};
    file.goalPosition = {125, 255, 4.5f};
    file.At({17, 200}) = {-2.25f, FieldRoad | FieldMarked | 5};
    const std::vector<std::uint8_t> bytes = file.Write();
    // The exact size is pinned because a round trip alone would still pass if Write and Read
    // changed their layout together.
    ASSERT_EQ(bytes.size(), 393252u);

    std::string error;
    const auto read = LevelFieldFile::Read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->origin, file.origin);
    EXPECT_EQ(read->cellSize, file.cellSize);
    EXPECT_EQ(read->goalPosition, file.goalPosition);
    for (int index = 0; index < kGridCellCount; ++index) {
        // A fatal check stops at the first differing cell instead of reporting each of the grid's
        // many cells.
        ASSERT_EQ(read->cells[index].flags, file.cells[index].flags) << index;
        ASSERT_EQ(read->cells[index].height, file.cells[index].height) << index;
    }
}

TEST(LevelFieldFile, RefusesWhatItCannotUse) {
    // A lambda with captures would not convert to the plain function pointer in the table, and
    // static constants need no capture.
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        void (*spoil)(LevelFieldFile&);
    } kCases[] = {
        {"no width", [](LevelFieldFile& f) { f.cellSize.x = 0; }},
        {"negative height", [](LevelFieldFile& f) { f.cellSize.y = -10; }},
        {"width not a number", [](LevelFieldFile& f) { f.cellSize.x = kNaN; }},
        {"infinite height", [](LevelFieldFile& f) { f.cellSize.y = kInfinity; }},
        {"goal left of the grid", [](LevelFieldFile& f) { f.goalPosition.x = -1; }},
        {"goal below the grid", [](LevelFieldFile& f) { f.goalPosition.y = 2560; }},
        {"goal not a number", [](LevelFieldFile& f) { f.goalPosition.x = kNaN; }},
        {"origin far away", [](LevelFieldFile& f) { f.origin.x = 2'000'000'000; }},
    };
    for (const auto& c : kCases) {
        // Each case starts from a fresh yard, so the one spoiled value is the sole cause of the
        // refusal. A goal y of 2560, for example, falls in row 2560 / 10 = 256, just past the
        // grid.
        LevelFieldFile file = YardFile();
        c.spoil(file);
        std::string error;
        EXPECT_FALSE(LevelFieldFile::Read(file.Write(), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    const std::vector<std::uint8_t> bytes = YardFile().Write();
    std::string error;
    // One missing byte is enough for a refusal, and the message must say that the data is short.
    EXPECT_FALSE(LevelFieldFile::Read(std::span(bytes).first(bytes.size() - 1), error));
    EXPECT_NE(error.find("short"), std::string::npos) << error;
    EXPECT_FALSE(LevelFieldFile::Read({}, error));
}

// Unlike a bad cell size or goal, a height that is infinite or not a number does not refuse the
// file but becomes 0. The neighbour with height 7 shows that good heights stay untouched.
TEST(LevelFieldFile, ReadsHeightsThatAreNotNumbersAsFlat) {
    LevelFieldFile file = YardFile();
    file.At({20, 20}).height = std::numeric_limits<float>::infinity();
    file.At({21, 20}).height = std::numeric_limits<float>::quiet_NaN();
    file.At({22, 20}).height = 7;
    std::string error;
    const auto read = LevelFieldFile::Read(file.Write(), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At({20, 20}).height, 0);
    EXPECT_EQ(read->At({21, 20}).height, 0);
    EXPECT_EQ(read->At({22, 20}).height, 7);
}

}  // namespace
}  // namespace FieldTesting
