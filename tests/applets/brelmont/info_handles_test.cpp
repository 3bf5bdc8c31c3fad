// Info's module-wide handles, in a process of their own: nothing before the first start-up in the process,
// the board and hardware applet of the last successful start-up afterwards.
#include <cstdint>

#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"

namespace brelmont_test {
namespace {

std::uint64_t handleAnswer(std::int32_t query) {
    std::uint64_t value = 0x1234;
    EXPECT_EQ(library()->exports().Info(query, 0, 0, &value, nullptr), FG_OK);
    return value;
}

// Catches handles answered before any start-up, or not those of the last successful one.
TEST(BrelmontInfoHandles, HandlesOfTheLastStartUp) {
    EXPECT_EQ(handleAnswer(4144), 0u);
    EXPECT_EQ(handleAnswer(4160), 0u);
    char boardToken = 0;
    auto applet = Applet::start(library(), &boardToken);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(handleAnswer(4144), reinterpret_cast<std::uintptr_t>(&boardToken));
    const std::uint64_t hardwareApplet = handleAnswer(4160);
    EXPECT_NE(hardwareApplet, 0u);
    // A failed start-up leaves the handles of the last successful one.
    board().failInit(1, -7);
    char otherBoard = 0;
    EXPECT_EQ(Applet::start(library(), &otherBoard), nullptr);
    EXPECT_EQ(handleAnswer(4144), reinterpret_cast<std::uintptr_t>(&boardToken));
    EXPECT_EQ(handleAnswer(4160), hardwareApplet);
}

}  // namespace
}  // namespace brelmont_test
