// Runs once per library variant, with the variant's directory first on the library path: the SDK
// loaded by name must be the variant and must lack exactly the exports the build left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "pelcore5_sim.h"
#include "tarv/host/elf_symbols.h"
#include "tarv/host/simulated_board.h"
#include "tarv/platform/platform.h"

namespace {

std::set<std::string> expectedOmissions() {
    std::set<std::string> names;
    std::istringstream in(std::getenv("PELCORE5_VARIANT_OMITS") ? std::getenv("PELCORE5_VARIANT_OMITS") : "");
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) names.insert(name);
    return names;
}

// Catches a variant that leaves out too much or too little, or a loader that finds the full library.
TEST(Pelcore5Variant, LacksExactlyItsLeftOutExports) {
    const std::string variant = std::getenv("PELCORE5_VARIANT") ? std::getenv("PELCORE5_VARIANT") : "";
    const std::set<std::string> omitted = expectedOmissions();
    std::string error;
    auto board = tarv::host::SimulatedBoard::attach(&error);
    ASSERT_TRUE(board) << error;

    const std::optional<tarv::platform::ModulePath> loaded =
        tarv::platform::modulePathOf(tarv::platform::findFunction(board->module(), "pelcore5_sim_reset"));
    ASSERT_TRUE(loaded.has_value());
    const std::string path = tarv::platform::joinPath(loaded->directory, loaded->fileName);
    EXPECT_EQ(loaded->fileName, tarv::platform::kSdkLibraryName);
    if (!variant.empty()) {
        const std::filesystem::path directory(loaded->directory);
        EXPECT_EQ(directory.filename().string(), variant) << path;
        EXPECT_EQ(directory.parent_path().filename().string(), "variants") << path;
    }

    const auto exported = tarv::host::definedDynamicSymbols(path, &error);
    ASSERT_FALSE(exported.empty()) << error;
    const std::set<std::string> symbols(exported.begin(), exported.end());
    int checked = 0;
#define CHECK_EXPORT(name)                                                                            \
    ++checked;                                                                                        \
    EXPECT_EQ(tarv::platform::findFunction(board->module(), #name) != nullptr, !omitted.count(#name)) \
        << #name;                                                                                     \
    EXPECT_EQ(symbols.count(#name) == 1, !omitted.count(#name)) << #name;
    PELCORE5_SDK_FUNCTIONS(CHECK_EXPORT)
#undef CHECK_EXPORT
    EXPECT_EQ(checked, 29);
    for (const std::string& name : omitted)
        EXPECT_TRUE(name.rfind("Fg_", 0) == 0 || name.rfind("Shad_", 0) == 0);
}

}  // namespace
