// Elvanor's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_session.h"

namespace {

struct Query {
    const char* what;
    std::int32_t query, index, subIndex;
    const char* name;  // query 4352: the name held at value; else null
    std::int32_t result;
    const char* text;  // the text written to data; null: data left alone
};

const Query kQueries[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Elvanor"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033424"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "9771963f-4869-462f-ac59-8242cf4a3250"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "f5c8815c-f174-475c-8ebe-eaebd822bb94"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"pixel format", 4352, 0, 0, "RGB8", 1025, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"multi-buffer gated mode", 4352, 0, 0, "ASYNC_GATED_MULTIFRAME", 6, nullptr},
    {"gray pixel format", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
};

// Catches a constant, text or enumeration value answered other than documented, a name of another applet
// or another letter case found, a per-port query that lets a third port through, and design GUIDs other
// than the image's.
TEST(ElvanorInfo, AnswersItsQueries) {
    const auto& exports = tarv::test_support::appletUnderTest()->exports();
    std::ifstream in(ELVANOR_IMAGE_PATH, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.what);
        char nameBuffer[64] = {};
        if (q.name != nullptr) std::strncpy(nameBuffer, q.name, sizeof nameBuffer - 1);
        void* value = q.name != nullptr ? static_cast<void*>(nameBuffer) : nullptr;
        const void* text = nullptr;
        EXPECT_EQ(exports.Info(q.query, static_cast<std::uint32_t>(q.index),
                               static_cast<std::uint32_t>(q.subIndex), value, &text),
                  q.result);
        if (q.text != nullptr) {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(static_cast<const char*>(text), q.text);
            // The design's GUIDs are also recorded in the hardware-applet image.
            if (q.query == 1043 || q.query == 1044) {
                EXPECT_NE(image.find(q.text), std::string::npos);
            }
        }
    }
}

}  // namespace
