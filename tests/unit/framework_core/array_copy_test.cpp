#include "tarv/framework/array_copy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

#include "tarv/abi/value_types.h"

using tarv::framework::loadBlock;
using tarv::framework::loadElement32;
using tarv::framework::storeBlock;
using tarv::framework::storeElement32;

namespace {

constexpr std::uint8_t kUntouched = 0xAA;

struct Bytes {
    std::array<std::uint8_t, 32> data;
    Bytes() { data.fill(kUntouched); }
};

}  // namespace

// Catches 8-byte element types copied as 4-byte ones (or placed at a 4-byte stride).
TEST(ArrayCopy, ElementType4WithCountThreeCopies24BytesAtItsOwnStride) {
    Bytes destination;
    const std::array<std::uint64_t, 3> source{0x1111111111111111, 0x2222222222222222, 0x3333333333333333};
    BlockAccess record{BLOCK_ELEMENT_UINT64, 1, 3, const_cast<std::uint64_t*>(source.data())};
    ASSERT_TRUE(storeBlock(destination.data.data(), destination.data.size(), &record));
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(destination.data[i], kUntouched) << i;
    EXPECT_EQ(std::memcmp(destination.data.data() + 8, source.data(), 24), 0);

    std::array<std::uint64_t, 3> back{};
    record.values = back.data();
    ASSERT_TRUE(loadBlock(destination.data.data(), destination.data.size(), &record));
    EXPECT_EQ(back, source);
}

// Catches a copy that runs past the applet's array (including index arithmetic that wraps around, and
// 8-byte elements checked as if they were 4 bytes wide).
TEST(ArrayCopy, CopiesThatWouldOverrunAreRefusedAndTouchNothing) {
    struct Case {
        const char* what;
        std::int32_t elementType;
        std::uint32_t first;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"count past the end", BLOCK_ELEMENT_UINT32, 2, 3},
        {"first past the end", BLOCK_ELEMENT_UINT32, 5, 0},
        {"wrapping first plus count", BLOCK_ELEMENT_UINT32, std::numeric_limits<std::uint32_t>::max(), 2},
        {"wrapping count", BLOCK_ELEMENT_UINT32, 1, std::numeric_limits<std::uint32_t>::max()},
        {"8-byte elements against a 4-entry uint32 table", BLOCK_ELEMENT_DOUBLE, 0, 3},
        {"8-byte elements from the middle", BLOCK_ELEMENT_INT64, 1, 2},
    };
    std::array<std::uint64_t, 8> source{};
    for (const Case& c : cases) {
        std::array<std::uint32_t, 4> table{};
        table.fill(0xAAAAAAAA);
        BlockAccess record{c.elementType, c.first, c.count, source.data()};
        EXPECT_FALSE(storeBlock(table, &record)) << c.what;
        EXPECT_FALSE(loadBlock(table, &record)) << c.what;
        for (std::uint32_t v : table) EXPECT_EQ(v, 0xAAAAAAAAu) << c.what;
    }
}

// Catches an off-by-one at the end of the array: the last elements and an empty copy at the end fit.
TEST(ArrayCopy, CopiesUpToTheLastElementAreAccepted) {
    std::array<std::uint32_t, 4> table{};
    std::array<std::uint32_t, 2> source{5, 6};
    BlockAccess record{BLOCK_ELEMENT_UINT32, 2, 2, source.data()};
    ASSERT_TRUE(storeBlock(table, &record));
    EXPECT_EQ(table, (std::array<std::uint32_t, 4>{0, 0, 5, 6}));
    BlockAccess empty{BLOCK_ELEMENT_UINT32, 4, 0, source.data()};
    EXPECT_TRUE(storeBlock(table, &empty));
    BlockAccess wide{BLOCK_ELEMENT_DOUBLE, 1, 1, source.data()};
    EXPECT_TRUE(storeBlock(table, &wide));
}

// Catches an unknown element type copying with some guessed width.
TEST(ArrayCopy, UnknownElementTypeCopiesNothing) {
    std::array<std::uint32_t, 4> table{1, 2, 3, 4};
    std::array<std::uint32_t, 4> source{9, 9, 9, 9};
    BlockAccess record{7, 0, 4, source.data()};
    EXPECT_TRUE(storeBlock(table, &record));
    EXPECT_EQ(table, (std::array<std::uint32_t, 4>{1, 2, 3, 4}));
}

// Catches element access at or past the array length, and a null record dereferenced.
TEST(ArrayCopy, ElementAccessIsBoundedByTheArray) {
    std::array<std::uint32_t, 4> table{};
    ElementAccess32 last{77, 3};
    ASSERT_TRUE(storeElement32(table, &last));
    EXPECT_EQ(table[3], 77u);
    ElementAccess32 read{0, 3};
    ASSERT_TRUE(loadElement32(table, &read));
    EXPECT_EQ(read.value, 77u);

    ElementAccess32 past{1, 4};
    EXPECT_FALSE(storeElement32(table, &past));
    EXPECT_FALSE(loadElement32(table, &past));
    EXPECT_FALSE(storeElement32(table, nullptr));
    EXPECT_FALSE(storeBlock(table, nullptr));
}
