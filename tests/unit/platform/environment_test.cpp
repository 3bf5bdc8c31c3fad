#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarv::platform {
namespace {

// Catches an empty variable taken for an absent one (or the reverse).
TEST(Environment, AbsentAndEmptyAreDistinct) {
    unsetenv("TARV_TEST_VARIABLE");
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::nullopt);
    setenv("TARV_TEST_VARIABLE", "", 1);
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::optional<std::string>(""));
    setenv("TARV_TEST_VARIABLE", "a b", 1);
    EXPECT_EQ(getEnvironment("TARV_TEST_VARIABLE"), std::optional<std::string>("a b"));
    unsetenv("TARV_TEST_VARIABLE");
}

}  // namespace
}  // namespace tarv::platform
