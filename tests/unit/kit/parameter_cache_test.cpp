#include "tarv/kit/parameter_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using tarv::kit::CacheForm;
using tarv::kit::CacheRow;
using tarv::kit::ParameterCache;

constexpr CacheRow kRows[] = {
    {100, CacheForm::Int32, 1, 1024}, {90, CacheForm::Double, 1, 8.0},
    {300000, CacheForm::Text, 1, 0},  {300001, CacheForm::UInt32Array, 256, 0},
    {200, CacheForm::Int32, 1, -7},
};

// Catches a start value, form or array length taken from the wrong row, or a port that starts differently.
TEST(ParameterCache, EveryPortStartsWithTheTableValues) {
    const ParameterCache cache(kRows, 4);
    ASSERT_EQ(cache.portCount(), 4);
    const auto width = cache.require(100, CacheForm::Int32);
    const auto height = cache.require(200, CacheForm::Int32);
    const auto rate = cache.require(90, CacheForm::Double);
    const auto file = cache.require(300000, CacheForm::Text);
    const auto lut = cache.require(300001, CacheForm::UInt32Array);
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(cache.int32(port, width), 1024);
        EXPECT_EQ(cache.int32(port, height), -7);
        EXPECT_EQ(cache.real(port, rate), 8.0);
        EXPECT_EQ(cache.text(port, file), "");
        ASSERT_EQ(cache.array(port, lut).size(), 256u);
        EXPECT_EQ(cache.array(port, lut)[255], 0u);
    }
}

// Catches ports sharing storage, a snapshot that aliases the live values, or a port index not checked.
TEST(ParameterCache, PortsAreIndependentAndRestorable) {
    ParameterCache cache(kRows, 2);
    const auto width = cache.require(100, CacheForm::Int32);
    const auto lut = cache.require(300001, CacheForm::UInt32Array);
    const tarv::kit::PortCache snapshot = cache.port(1);
    cache.int32(1, width) = 64;
    cache.array(1, lut)[3] = 9;
    EXPECT_EQ(cache.int32(0, width), 1024);
    EXPECT_EQ(cache.array(0, lut)[3], 0u);
    cache.restore(1, snapshot);
    EXPECT_EQ(cache.int32(1, width), 1024);
    EXPECT_EQ(cache.array(1, lut)[3], 0u);
    EXPECT_THROW(cache.int32(2, width), std::out_of_range);
    EXPECT_THROW(cache.int32(-1, width), std::out_of_range);
}

// Catches a handler wired to a missing or differently typed parameter going unnoticed, and a table with
// an id twice silently keeping one of them.
TEST(ParameterCache, RefusesWiringFaults) {
    const ParameterCache cache(kRows, 1);
    EXPECT_TRUE(cache.holds(90));
    EXPECT_FALSE(cache.holds(91));
    EXPECT_THROW(cache.require(91, CacheForm::Int32), std::logic_error);
    EXPECT_THROW(cache.require(90, CacheForm::Int32), std::logic_error);
    constexpr CacheRow kTwice[] = {{1, CacheForm::Int32, 1, 0}, {1, CacheForm::Double, 1, 0}};
    EXPECT_THROW(ParameterCache(kTwice, 1), std::invalid_argument);
    constexpr CacheRow kEmptyArray[] = {{1, CacheForm::UInt32Array, 0, 0}};
    EXPECT_THROW(ParameterCache(kEmptyArray, 1), std::invalid_argument);
}

}  // namespace
