// The sorted id map that holds each port's tree nodes by id.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tarv/framework/flat_id_map.h"

namespace {

using tarv::framework::FlatIdMap;

// Catches ids inserted out of order that are then missed by the binary search, a second insertion of an
// id that adds an entry instead of finding it, or iteration out of id order.
TEST(FlatIdMap, FindsEveryIdInsertedInAnyOrderOnceInIdOrder) {
    FlatIdMap<int> map;
    const std::vector<std::int32_t> ids = {500, -3, 2000001, 7, 0, 499, 501, 8};
    for (std::size_t i = 0; i < ids.size(); ++i) map[ids[i]] = static_cast<int>(i);
    map[7] = 42;  // an id already there: its value changes, no entry is added
    EXPECT_EQ(map.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto found = map.find(ids[i]);
        ASSERT_NE(found, map.end()) << ids[i];
        EXPECT_EQ(found->second, ids[i] == 7 ? 42 : static_cast<int>(i));
        EXPECT_EQ(map.count(ids[i]), 1u);
    }
    std::vector<std::int32_t> order;
    for (const auto& [id, value] : map) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{-3, 0, 7, 8, 499, 500, 501, 2000001}));
}

// Catches an absent id answered with a neighbour's value instead of end(), 0 and out_of_range.
TEST(FlatIdMap, AnAbsentIdIsNotFound) {
    FlatIdMap<int> map;
    EXPECT_EQ(map.find(1), map.end());
    map[10] = 1;
    map[30] = 3;
    const FlatIdMap<int>& constant = map;
    for (const std::int32_t absent : {9, 11, 20, 31}) {
        EXPECT_EQ(map.find(absent), map.end()) << absent;
        EXPECT_EQ(constant.find(absent), constant.end()) << absent;
        EXPECT_EQ(map.count(absent), 0u) << absent;
        EXPECT_THROW(constant.at(absent), std::out_of_range) << absent;
    }
    EXPECT_EQ(constant.at(30), 3);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(10), map.end());
}

}  // namespace
