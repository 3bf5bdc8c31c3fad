// Helmsary's Info answers without an applet object (its status values are the set's suite's).
#include <cstdint>

#include "helmsary_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/info_queries.h"

namespace helmsary_test {
namespace {

using namespace tarv::kit::fg;

const tarv::test_support::InfoQuery kQueries[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Helmsary"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035459"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "70690e33-657c-42f7-8800-47c54a92d8b5"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"gray 10 format", 4352, 0, 0, "FG_GRAY10", 21, nullptr},
    {"pixel format", 4352, 0, 0, "Mono10", 258, nullptr},
    {"8-bit pixels are not Helmsary's", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 9, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"unknown query", 5000, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than Helmsary's, a name matched in another
// letter case, and a per-port query that lets a port or flag beyond Helmsary's one camera through.
TEST(HelmsaryInfo, AnswersItsQueries) {
    tarv::test_support::expectInfoAnswers(*library(), kQueries, HELMSARY_IMAGE_PATH);
}

}  // namespace
}  // namespace helmsary_test
