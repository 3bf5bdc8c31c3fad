// Jorvesse's Info answers through the export, without an applet object: its texts, the one camera port
// with the 2 of query 4704, and its 60 enumeration names by value.
#include <cstdint>

#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/info_queries.h"

namespace {

using tarv::test_support::InfoQuery;

// Catches a name query that dereferences a null name, and the icon's size or pointer tied to the index
// and sub-index (any is answered).
TEST(JorvesseInfo, NullNameAndIconWithAnyIndex) {
    const auto& exports = tarv::test_support::applet_suite::library()->exports();
    const void* text = nullptr;
    EXPECT_EQ(exports.Info(4352, 0, 0, nullptr, &text), FG_ERR_INVALID_PARAMETER);
    std::uint64_t size = 0;
    const void* icon = nullptr;
    EXPECT_EQ(exports.Info(1041, 5, 7, &size, &icon), 0);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(size, tarv::test_support::readFile(JORVESSE_ICON_PATH).size());
}

}  // namespace
