// Dovrakel's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>

#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/info_queries.h"

namespace dovrakel_test {
namespace {

// Catches the icon's or image's size of another file than the one embedded, a null name read, and a null
// out pointer written through.
TEST(DovrakelInfo, EmbeddedFilesAndNullPointers) {
    tarv::test_support::expectEmbeddedFiles(*library(), DOVRAKEL_ICON_PATH, DOVRAKEL_IMAGE_PATH);
    const auto& exports = library()->exports();
    EXPECT_EQ(exports.Info(4352, 0, 0, nullptr, nullptr), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace dovrakel_test
