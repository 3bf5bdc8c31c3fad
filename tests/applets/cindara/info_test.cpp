// Cindara's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "cindara_test_support.h"
#include "tarv/abi/errors.h"

namespace cindara_test {
namespace {

std::size_t fileSize(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}).size();
}

struct Query {
    const char* what;
    std::int32_t query, index, subIndex;
    const char* name;  // query 4352: the name held at value; else null
    bool nullValue;    // query 4352: value is null
    std::int32_t result;
    const char* text;  // the text written to data; null: data left alone
};

const Query kQueries[] = {
    {"name", 4176, 0, 0, nullptr, false, 0, "Cindara"},
    {"version", 4192, 0, 0, nullptr, false, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, false, 0, "3.0.2.4.20170807.033252"},
    {"category", 4112, 0, 0, nullptr, false, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, false, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=2"},
    {"hardware applet id", 2048, 0, 0, nullptr, false, 196608, nullptr},
    {"file revision", 2176, 0, 0, nullptr, false, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, false, 2, nullptr},
    {"ports", 4608, 0, 0, nullptr, false, 2, nullptr},
    {"software trigger mode", 4352, 0, 0, "ATM_SOFTWARE", false, 4, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", false, 3, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", false, 257, nullptr},
    {"twelve output sources", 4352, 0, 0, "NOT_PULSEGEN3", false, 9, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", false, 3, nullptr},
    {"name in lower case", 4352, 0, 0, "atm_software", false, FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, true, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, false, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 1, nullptr, false, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 2", 4656, 2, 0, nullptr, false, FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, false, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, false, 2, nullptr},
    {"links of port -1", 4704, -1, 0, nullptr, false, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 1, 0, 0, nullptr, false, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than documented, a name matched in another
// letter case, and a per-port query that lets a port or sub-index beyond Cindara's two ports through.
TEST(CindaraInfo, AnswersItsQueries) {
    const auto& exports = library()->exports();
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.what);
        const void* text = nullptr;
        std::string name = q.name != nullptr ? q.name : "";
        void* value = q.nullValue ? nullptr : (q.name != nullptr ? name.data() : nullptr);
        EXPECT_EQ(exports.Info(q.query, static_cast<std::uint32_t>(q.index),
                               static_cast<std::uint32_t>(q.subIndex), value, &text),
                  q.result);
        if (q.text == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(static_cast<const char*>(text), q.text);
        }
    }
}

// Catches the icon and image sizes of another file than the ones embedded, and two equal GUIDs.
TEST(CindaraInfo, EmbeddedFilesAndGuids) {
    const auto& exports = library()->exports();
    std::uint64_t size = 0;
    const void* data = nullptr;
    ASSERT_EQ(exports.Info(1041, 0, 0, &size, &data), FG_OK);
    EXPECT_EQ(size, fileSize(CINDARA_ICON_PATH));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "\x89PNG", 4), 0);
    ASSERT_EQ(exports.Info(1042, 0, 0, &size, &data), FG_OK);
    EXPECT_EQ(size, fileSize(CINDARA_IMAGE_PATH));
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
