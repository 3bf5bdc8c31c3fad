#include <cstring>
#include <string>
#include <vector>

#include "brelmont/tables/tables.h"
#include "complete_fixture.h"

namespace brelmont_complete_test {
namespace {

// Catches a start-up without defaults that uploads a lookup table or sets a region of interest: only the
// trigger channels are brought to rest.
TEST_F(BrelmontComplete, FlagBit0WritesNoTableAndNoRegion) {
    applet.reset();
    board().reset();
    std::unique_ptr<Applet> bare = brelmont_test::start(1);
    ASSERT_NE(bare, nullptr);
    const std::vector<tarv::host::TraceEntry> writes = board().writes();
    EXPECT_FALSE(writes.empty());
    for (const tarv::host::TraceEntry& w : writes) {
        EXPECT_EQ(w.name.find("LookupTable"), std::string::npos) << w.line;
        EXPECT_EQ(w.name.find("Buffer"), std::string::npos) << w.line;
    }
}

// Catches a cache that does not start at the constructor's values when the defaults are skipped (the
// values read back are the cache table's start values, port by port).
TEST_F(BrelmontComplete, FlagBit0KeepsTheStartValues) {
    applet.reset();
    board().reset();
    std::unique_ptr<Applet> bare = brelmont_test::start(1);
    ASSERT_NE(bare, nullptr);
    const std::int32_t cachedOnly[] = {100,    200,    300,    400,    600,    110017, 300004, 300002,
                                       300003, 300005, 300200, 300201, 200338, 300232, 300233, 8800};
    for (std::int32_t port = 0; port < 4; ++port) {
        for (const tarv::kit::CacheRow& row : tarv::brelmont::cacheStartValues) {
            bool listed = false;
            for (std::int32_t id : cachedOnly) listed = listed || id == row.id;
            if (!listed) continue;
            if (row.form == tarv::kit::CacheForm::Double) {
                double v = -1;
                ASSERT_EQ(bare->get(row.id, &v, port), 0) << row.id;
                EXPECT_EQ(v, row.start) << row.id << " port " << port;
            } else {
                std::int32_t v = -1;
                ASSERT_EQ(bare->get(row.id, &v, port), 0) << row.id;
                EXPECT_EQ(v, static_cast<std::int32_t>(row.start)) << row.id << " port " << port;
            }
        }
        // The table was neither computed nor uploaded.
        std::vector<std::uint32_t> values(256, 7);
        BlockAccess block{2, 0, 256, values.data()};
        ASSERT_EQ(bare->getParameterWithType(300001, &block, port, 4096), 0);
        EXPECT_EQ(values, std::vector<std::uint32_t>(256, 0));
    }
}

}  // namespace
}  // namespace brelmont_complete_test
