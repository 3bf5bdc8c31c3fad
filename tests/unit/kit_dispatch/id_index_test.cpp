#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "four_port_rows.h"
#include "tarv/kit/id_index.h"

namespace {

using tarv::kit::IdIndex;

std::vector<std::int32_t> fourPortIds() {
    std::vector<std::int32_t> ids;
    for (const auto& row : kit_dispatch_test::kDispatchRows) ids.push_back(row.id);
    return ids;
}

// Catches a placement that loses or misplaces an id, or answers a position for an id not in the list.
TEST(IdIndex, FindsEveryListedIdAtItsPositionAndNothingElse) {
    const std::vector<std::int32_t> ids = fourPortIds();
    const IdIndex index(ids.data(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(index.find(ids[i]), i) << ids[i];
    for (std::int32_t other : {0, 5, 101, 199, 24115, 300250, -1, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(index.find(other), IdIndex::npos) << other;
    }
}

// Catches an index that silently keeps one of two rows of the same id.
TEST(IdIndex, RefusesAnIdListedTwice) {
    const std::int32_t ids[] = {100, 200, 100};
    EXPECT_THROW(IdIndex(ids, 3), std::invalid_argument);
}

// Catches an empty list that cannot be placed or answers a position.
TEST(IdIndex, EmptyListFindsNothing) {
    const IdIndex index(nullptr, 0);
    EXPECT_EQ(index.find(0), IdIndex::npos);
}

// Catches a shared index placed twice or differently for the same list when two threads ask at once, or
// one list's index handed out for another.
TEST(IdIndex, SharedIndexOfAListIsTheSameFromEveryThread) {
    const std::vector<std::int32_t> ids = fourPortIds();
    std::vector<IdIndex> made(8, IdIndex(nullptr, 0));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < made.size(); ++t)
        threads.emplace_back([&, t] { made[t] = IdIndex::shared(ids.data(), ids.size()); });
    for (std::thread& thread : threads) thread.join();
    for (const IdIndex& index : made) {
        for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(index.find(ids[i]), i);
        EXPECT_EQ(index.find(24115), IdIndex::npos);
    }
    const std::vector<std::int32_t> reversed(ids.rbegin(), ids.rend());
    const IdIndex other = IdIndex::shared(reversed.data(), reversed.size());
    EXPECT_EQ(other.find(reversed[0]), 0u);
    EXPECT_EQ(made[0].find(reversed[0]), ids.size() - 1);
}

}  // namespace
