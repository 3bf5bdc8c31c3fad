#include "tarv/kit/switch_words.h"

#include <gtest/gtest.h>
#include <tarv/platform/platform.h>

#include <cstdlib>

namespace {

struct SwitchCase {
    const char* text;
    bool on;
};

// Catches a word list or case rule that differs from "yes/true/on/1, any case, whole text".
TEST(SwitchWords, WholeWordInAnyCase) {
    const SwitchCase cases[] = {
        {"yes", true},  {"YES", true},   {"Yes", true},   {"true", true},     {"TRUE", true}, {"True", true},
        {"on", true},   {"ON", true},    {"On", true},    {"1", true},        {"", false},    {"y", false},
        {"2", false},   {"yes ", false}, {" yes", false}, {"enabled", false}, {"no", false},  {"0", false},
        {"onn", false}, {"tru", false},  {"01", false},
    };
    for (const SwitchCase& c : cases)
        EXPECT_EQ(tarv::kit::isSwitchOnWord(c.text), c.on) << '"' << c.text << '"';
}

// Catches an absent variable read as on, or a present value not judged by the word rule.
TEST(SwitchWords, EnvironmentVariable) {
    constexpr char kVariable[] = "TARV_KIT_TEST_SWITCH";
    tarv::platform::setEnvironment(kVariable, std::nullopt);
    EXPECT_FALSE(tarv::kit::environmentSwitchOn(kVariable));
    tarv::platform::setEnvironment(kVariable, "On");
    EXPECT_TRUE(tarv::kit::environmentSwitchOn(kVariable));
    tarv::platform::setEnvironment(kVariable, "");
    EXPECT_FALSE(tarv::kit::environmentSwitchOn(kVariable));
    tarv::platform::setEnvironment(kVariable, std::nullopt);
}

}  // namespace
