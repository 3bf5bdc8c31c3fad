// Cindara's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>
#include <string>

#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/info_queries.h"

namespace cindara_test {
namespace {

const tarv::test_support::InfoQuery kQueries[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Cindara"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033252"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=2"},
    {"hardware applet id", 2048, 0, 0, nullptr, 196608, nullptr},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 2, nullptr},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"software trigger mode", 4352, 0, 0, "ATM_SOFTWARE", 4, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"twelve output sources", 4352, 0, 0, "NOT_PULSEGEN3", 9, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"name in lower case", 4352, 0, 0, "atm_software", FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 2", 4656, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 2, nullptr},
    {"links of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 1, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than documented, a name matched in another
// letter case, and a per-port query that lets a port or sub-index beyond Cindara's two ports through.
TEST(CindaraInfo, AnswersItsQueries) {
    tarv::test_support::expectInfoAnswers(*library(), kQueries,
                                          nullptr);  // the image holds the first GUID alone
}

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
