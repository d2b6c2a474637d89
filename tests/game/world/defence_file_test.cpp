/*
 * Checks that a defence file survives writing and reading, and that damaged bytes are refused with
 * an error text. The bytes are built by hand, apart from the writer, which holds both sides to one
 * layout: the gate's three floats, a count with the defenders' points, then a count with the
 * ruins' points.
 */
#include "game/world/defence_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the value as it lies in memory, so numbers take the byte order of the machine that runs
// the test.
void Append(Bytes& bytes, const void* value, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(value);
    bytes.insert(bytes.end(), first, first + size);
}

void AppendInt(Bytes& bytes, std::int32_t value) { Append(bytes, &value, sizeof value); }

void AppendPoint(Bytes& bytes, float x, float y, float z) {
    const float point[] = {x, y, z};
    Append(bytes, point, sizeof point);
}

// A gate, two defender positions and one ruin point.
Bytes SmallFile() {
    // 12 bytes of gate, 4 of count, 24 of defenders, 4 of count and 12 of ruin make 56. The cuts
    // in the refusal test are measured from these sizes.
    Bytes bytes;
    AppendPoint(bytes, 1, 2, 3);
    AppendInt(bytes, 2);
    AppendPoint(bytes, 4, 5, 6);
    AppendPoint(bytes, 7, 8, 9);
    AppendInt(bytes, 1);
    AppendPoint(bytes, 10, 11, 12);
    return bytes;
}

TEST(DefenceFile, ReadsTheGateTheDefendersAndTheRuinsInTheirOrder) {
    std::string error;
    const auto file = DefenceFile::Read(SmallFile(), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->gatePosition.x, 1);
    EXPECT_EQ(file->gatePosition.z, 3);
    ASSERT_EQ(file->defenderPositions.size(), 2u);
    EXPECT_EQ(file->defenderPositions[1].y, 8);
    ASSERT_EQ(file->ruinPoints.size(), 1u);
    EXPECT_EQ(file->ruinPoints[0].z, 12);
    EXPECT_EQ(file->Write(), SmallFile());
}

TEST(DefenceFile, WritesWhatItReadsBackWithEmptyLists) {
    DefenceFile file{.gatePosition = {-1.5f, 0.25f, 8}};
    const Bytes bytes = file.Write();
    // An empty list still writes its count.
    EXPECT_EQ(bytes.size(), 12u + 4 + 4);
    std::string error;
    const auto back = DefenceFile::Read(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->gatePosition.x, -1.5f);
    EXPECT_TRUE(back->defenderPositions.empty());
    EXPECT_TRUE(back->ruinPoints.empty());
}

TEST(DefenceFile, RefusesFilesThatEndEarlyOrCountWrongly) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Bytes whole = SmallFile();
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"gate cut short", Bytes(whole.begin(), whole.begin() + 8)});
    cases.push_back({"no defender count", Bytes(whole.begin(), whole.begin() + 12)});
    // 16 bytes come before the defenders, and 20 of their 24 leave the second with 8 of its 12.
    cases.push_back({"last defender cut short", Bytes(whole.begin(), whole.begin() + 16 + 20)});
    cases.push_back({"no ruin count", Bytes(whole.begin(), whole.begin() + 16 + 24)});
    // The start works out as end - 56, which is the beginning, so this is the file without its
    // last byte.
    cases.push_back({"ruin cut short", Bytes(whole.end() - 1 - (whole.size() - 1), whole.end() - 1)});
    Bytes negative;
    AppendPoint(negative, 0, 0, 0);
    AppendInt(negative, -1);
    // Completes the file, so that only the sign of the defender count is wrong.
    AppendInt(negative, 0);
    cases.push_back({"negative defender count", negative});
    Bytes huge;
    AppendPoint(huge, 0, 0, 0);
    // At 12 bytes a point, the size for this count does not fit in 32 bits.
    AppendInt(huge, 0x7fffffff);
    AppendInt(huge, 0);
    cases.push_back({"defender count past the end", huge});
    Bytes negativeRuins;
    AppendPoint(negativeRuins, 0, 0, 0);
    AppendInt(negativeRuins, 0);
    AppendInt(negativeRuins, -3);
    cases.push_back({"negative ruin count", negativeRuins});

    for (const Case& each : cases) {
        std::string error;
        EXPECT_FALSE(DefenceFile::Read(each.bytes, error)) << each.what;
        EXPECT_FALSE(error.empty()) << each.what;
    }
}

}  // namespace
