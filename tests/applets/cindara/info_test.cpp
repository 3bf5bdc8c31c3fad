// Cindara's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>
#include <string>

#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/info_queries.h"

namespace cindara_test {
namespace {

// Catches the icon and image sizes of another file than the ones embedded, and two equal GUIDs.
TEST(CindaraInfo, EmbeddedFilesAndGuids) {
    tarv::test_support::expectEmbeddedFiles(*library(), CINDARA_ICON_PATH, CINDARA_IMAGE_PATH);
    const auto& exports = library()->exports();
    const void* first = nullptr;
    const void* second = nullptr;
    ASSERT_EQ(exports.Info(1043, 0, 0, nullptr, &first), FG_OK);
    ASSERT_EQ(exports.Info(1044, 0, 0, nullptr, &second), FG_OK);
    const std::string a = static_cast<const char*>(first), b = static_cast<const char*>(second);
    EXPECT_EQ(a.size(), 36u);
    EXPECT_EQ(b.size(), 36u);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace cindara_test
