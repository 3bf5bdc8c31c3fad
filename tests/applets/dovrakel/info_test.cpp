// Dovrakel's Info export, called without an applet object, as one table of queries and their answers.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"

namespace dovrakel_test {
namespace {

std::uint64_t fileSize(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}).size();
}

struct Query {
    const char* what;
    std::int32_t query, index, subIndex;
    const char* name;  // query 4352: the name held at value; else null
    std::int32_t result;
    const char* text;  // the text written to data; null: data left alone
};

const Query kQueries[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Dovrakel"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033201"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "8e15ba13-1946-4d40-8c65-af6dc2b710a0"},
    {"second GUID", 1044, 0, 0, nullptr, 0, "c4f6b344-d83d-4db9-8ec4-edb57f2e3aa3"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=Bayer,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
     "balancing and lookup table for two CoaXPress Bayer area scan cameras with 2 ports (12.5GB/s) and "
     "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"Bayer pixel format", 4352, 0, 0, "BayerBG8", 833, nullptr},
    {"Bayer pixel format in lower case", 4352, 0, 0, "bayerbg8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pulse generator", 4352, 0, 0, "PULSEGEN2", 2, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"another applet's name", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"bits of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 5, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than documented, a name matched in another
// letter case, and a per-port query that lets a port or sub-index beyond Dovrakel's two ports through.
TEST(DovrakelInfo, AnswersItsQueries) {
    const auto& exports = tarv::test_support::appletLibrary(TARV_APPLET_PATH)->exports();
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.what);
        const void* text = nullptr;
        std::string name = q.name != nullptr ? q.name : "";
        EXPECT_EQ(exports.Info(q.query, static_cast<std::uint32_t>(q.index),
                               static_cast<std::uint32_t>(q.subIndex), q.name != nullptr ? name.data() : nullptr,
                               &text),
                  q.result);
        if (q.text == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(static_cast<const char*>(text), q.text);
        }
    }
}

// Catches the icon's or image's size of another file than the one embedded, a null name read, and a null
// out pointer written through.
TEST(DovrakelInfo, EmbeddedFilesAndNullPointers) {
    const auto& exports = tarv::test_support::appletLibrary(TARV_APPLET_PATH)->exports();
    std::uint64_t size = 0;
    const void* data = nullptr;
    ASSERT_EQ(exports.Info(1041, 0, 0, &size, &data), FG_OK);
    EXPECT_EQ(size, fileSize(DOVRAKEL_ICON_PATH));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "\x89PNG", 4), 0);
    size = 0;
    EXPECT_EQ(exports.Info(1041, 0, 0, &size, nullptr), FG_OK);
    EXPECT_EQ(size, fileSize(DOVRAKEL_ICON_PATH));
    ASSERT_EQ(exports.Info(1042, 0, 0, &size, &data), FG_OK);
    EXPECT_EQ(size, fileSize(DOVRAKEL_IMAGE_PATH));
    EXPECT_EQ(exports.Info(4352, 0, 0, nullptr, nullptr), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace dovrakel_test
