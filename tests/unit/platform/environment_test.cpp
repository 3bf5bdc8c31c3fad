#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

namespace tarv::platform {
namespace {

// Catches an empty variable taken for an absent one (or the reverse).
TEST(Environment, AbsentAndEmptyAreDistinct) {
    EXPECT_TRUE(setEnvironment("TARV_TEST_VARIABLE", std::nullopt));
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::nullopt);
    EXPECT_TRUE(setEnvironment("TARV_TEST_VARIABLE", ""));
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::optional<std::string>(""));
    EXPECT_TRUE(setEnvironment("TARV_TEST_VARIABLE", "a b"));
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::optional<std::string>("a b"));
    const std::string longValue(1000, 'v');  // longer than a first guess at the buffer
    EXPECT_TRUE(setEnvironment("TARV_TEST_VARIABLE", longValue));
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::optional<std::string>(longValue));
    EXPECT_TRUE(setEnvironment("TARV_TEST_VARIABLE", std::nullopt));
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::nullopt);
    EXPECT_FALSE(setEnvironment(nullptr, ""));
}

}  // namespace
}  // namespace tarv::platform
