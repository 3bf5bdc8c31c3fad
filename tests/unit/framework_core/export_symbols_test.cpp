// The applet library's dynamic symbol table holds exactly the 31 exports: nothing of the framework, the
// kit or the C++ runtime is visible to bind against the SDK's same-named functions or another applet's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tarv/host/applet_library.h"
#include "tarv/host/elf_symbols.h"

// Catches a symbol leaking out of an applet (visibility or version script lost) or an export missing.
TEST(ExportSymbols, MinimalAppletsExportExactlyTheThirtyOneNames) {
    std::vector<std::string> expected(tarv::host::appletExportNames().begin(),
                                      tarv::host::appletExportNames().end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 31u);
    for (const char* path : {MINIMAL_APPLET_PATH, MINIMAL_REFUSE_APPLET_PATH}) {
        std::string error;
        const std::vector<std::string> symbols = tarv::host::definedDynamicSymbols(path, &error);
        EXPECT_EQ(symbols, expected) << path << " " << error;
    }
}
