#include <cstring>
#include <string>
#include <vector>

#include "brelmont/tables/cache.h"
#include "brelmont/tables/registers.h"
#include "complete_fixture.h"

namespace brelmont_complete_test {
namespace {

// Catches a default missing, reordered or written with another value, a port left out, and writes the
// start-up makes beyond the defaults: every written register cell of every port after Std_entry.
TEST_F(BrelmontComplete, StartupRegisterStateMatchesGolden) {
    expectGolden("startup_registers.txt", board().dumpWritten(applet->board()));
}

// Catches defaults that run although bit 0 asks to skip them, and post-tree steps that write more or
// other registers than before: the writes after the last register look-up are postTreeInit's.
TEST_F(BrelmontComplete, FlagBit0TraceIsPostTreeInitOnly) {
    applet.reset();
    board().reset();
    std::unique_ptr<Applet> bare = brelmont_test::start(1);
    ASSERT_NE(bare, nullptr);
    const std::vector<tarv::host::TraceEntry> trace = board().trace();
    std::size_t lastLookup = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME) lastLookup = i;
    }
    std::string lines;
    for (std::size_t i = lastLookup + 1; i < trace.size(); ++i) {
        if (trace[i].isSet()) lines += trace[i].line + "\n";
    }
    expectGolden("startup_bit0_writes.txt", lines);
    // No lookup-table upload and no region of interest: only the trigger channels are brought to rest.
    for (std::size_t i = lastLookup + 1; i < trace.size(); ++i) {
        EXPECT_EQ(trace[i].name.find("LookupTable"), std::string::npos) << trace[i].line;
        EXPECT_EQ(trace[i].name.find("Buffer"), std::string::npos) << trace[i].line;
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
