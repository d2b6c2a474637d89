/*
 * Checks the layout and lifetime of arena memory and the round trip of a byte stream. Arena nodes
 * go to the innermost live BlockAllocatorSetter, or to the heap when there is none, and may be
 * freed after that scope has ended.
 */
#include <gtest/gtest.h>

#include "core/block_allocator.h"
#include "core/byte_stream.h"

namespace {

TEST(Arena, PacksAlignedAllocationsAndGivesALargeOneItsOwnBlock) {
    block_allocator arena(1024);
    const auto* first = static_cast<char*>(arena.malloc(3));
    EXPECT_EQ(arena.malloc(10), first + alignof(std::max_align_t));
    EXPECT_EQ(arena.BlockCount(), 1u);
    // Writing every byte lets a sanitizer notice a block that is too short.
    std::memset(arena.malloc(2000), 0, 2000);
    EXPECT_EQ(arena.BlockCount(), 2u);
}

// The sanitizers judge the frees: none too early, and nothing left.
TEST(Arena, AnAllocationMayOutliveItsScopeAndScopesNest) {
    struct Node : BlockAllocator {
        int value = 7;
    };
    std::unique_ptr<Node> first, inner, second;
    {
        const BlockAllocatorSetter outerScope;
        first = std::make_unique<Node>();
        {
            const BlockAllocatorSetter innerScope;
            inner = std::make_unique<Node>();
        }
        second = std::make_unique<Node>();
    }
    const auto onHeap = std::make_unique<Node>();

    // inner was made between these two, yet takes no room between them, so the nested scope has an
    // arena of its own.
    EXPECT_EQ(reinterpret_cast<char*>(second.get()) - reinterpret_cast<char*>(first.get()),
              2 * alignof(std::max_align_t));
    first.reset();
    EXPECT_EQ(inner->value + second->value + onHeap->value, 21);
}

TEST(ByteStream, ReadsBackWhatWasWrittenAndFailsForGoodPastTheEnd) {
    ByteWriter writer;
    writer.Write(int16_t{-2});
    writer.WriteAll(std::vector{1.5f, 2.5f});
    const auto bytes = writer.Finish();

    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<int16_t>(), -2);
    EXPECT_EQ(reader.ReadVector<float>(1), std::vector{1.5f});
    EXPECT_TRUE(reader.Ok());
    // Of the ten bytes written, four are left and eight are needed. The failure then sticks, even
    // for a single byte that would still fit.
    EXPECT_EQ(reader.Read<int64_t>(), 0);
    EXPECT_EQ(reader.Read<uint8_t>(), 0);
    EXPECT_FALSE(reader.Ok());

    // Ten bytes hold only two floats, so 3 is too many. The byte size for INT32_MAX does not fit
    // in 32 bits, so the bounds check must not wrap.
    for (const int count : {-1, 3, INT32_MAX}) {
        ByteReader fresh(bytes);
        EXPECT_TRUE(fresh.ReadVector<float>(count).empty());
        EXPECT_FALSE(fresh.Ok());
    }
}

}  // namespace
