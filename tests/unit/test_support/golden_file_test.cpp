// The golden-file helper in its three modes: compare, rewrite (a developer's run) and rewrite refused
// (CI set).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <tarv/test_support/golden_file.h>
#include <tarv/test_support/scoped_environment.h>
#include <tarv/test_support/scratch_dir.h>

namespace {

using tarv::test_support::expectGoldenFile;
using tarv::test_support::readFile;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScratchDir;

struct Outcome {
    std::vector<std::string> failures;  // the messages of the failures the helper reported
    std::string output;                 // what it printed
};

Outcome goldenCheck(const std::string& path, const std::string& actual) {
    Outcome outcome;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ::testing::internal::CaptureStdout();
        expectGoldenFile(path, actual);
        outcome.output = ::testing::internal::GetCapturedStdout();
    }
    for (int i = 0; i < results.size(); ++i)
        outcome.failures.emplace_back(results.GetTestPartResult(i).message());
    return outcome;
}

bool anyContains(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

struct Case {
    const char* what;
    std::optional<std::string> update;     // TARV_UPDATE_GOLDEN
    std::optional<std::string> ci;         // CI
    std::optional<std::string> committed;  // the golden file before the check (nullopt: none)
    const char* actual;
    std::vector<const char*> failures;  // a part of each failure's message, in order
    bool rewritten;                     // the file holds `actual` afterwards and the test noted it
};

// Catches a comparison that passes on a difference or a missing file, an update mode that passes in
// CI (every golden check silently true), a rewrite the test does not note, and a rewrite or note of a
// file that did not change.
TEST(GoldenFile, ComparesRewritesOnlyOutsideCiAndNotesEveryRewrite) {
    const std::vector<Case> cases = {
        {"same text", std::nullopt, std::nullopt, "a\nb\n", "a\nb\n", {}, false},
        {"other text", std::nullopt, std::nullopt, "a\nb\n", "a\nc\n", {"differs from"}, false},
        {"no file", std::nullopt, std::nullopt, std::nullopt, "a\n", {"missing golden file"}, false},
        {"update off", "0", std::nullopt, "a\n", "b\n", {"differs from"}, false},
        {"update off in CI", "0", "true", "a\n", "a\n", {}, false},
        {"rewrite", "1", std::nullopt, "a\n", "b\n", {}, true},
        {"rewrite to empty", "1", std::nullopt, "a\n", "", {}, true},
        {"rewrite of no file", "1", std::nullopt, std::nullopt, "b\n", {}, true},
        {"rewrite unchanged", "1", std::nullopt, "a\n", "a\n", {}, false},
        {"update in CI, other text", "1", "true", "a\n", "b\n", {"CI set", "differs from"}, false},
        {"update in CI, same text", "1", "true", "a\n", "a\n", {"CI set"}, false},
        {"update in CI (empty value)", "1", "", "a\n", "a\n", {"CI set"}, false},
        {"update in CI, no file", "1", "1", std::nullopt, "a\n", {"CI set", "missing golden file"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchDir dir;
        const std::string path = dir.file("golden.txt");
        if (c.committed) dir.write("golden.txt", *c.committed);
        const ScopedEnvironment update("TARV_UPDATE_GOLDEN", c.update);
        const ScopedEnvironment ci("CI", c.ci);

        const Outcome outcome = goldenCheck(path, c.actual);

        ASSERT_EQ(outcome.failures.size(), c.failures.size()) << ::testing::PrintToString(outcome.failures);
        for (std::size_t i = 0; i < c.failures.size(); ++i)
            EXPECT_NE(outcome.failures[i].find(c.failures[i]), std::string::npos) << outcome.failures[i];
        if (c.rewritten) {
            EXPECT_EQ(readFile(path), c.actual);
            EXPECT_EQ(outcome.output, "golden file rewritten: " + path + "\n");
        } else {
            EXPECT_EQ(std::filesystem::exists(path), c.committed.has_value());
            if (c.committed) {
                EXPECT_EQ(readFile(path), *c.committed);
            }
            EXPECT_EQ(outcome.output, "");
        }
        if (c.ci && c.update == std::optional<std::string>("1")) {
            EXPECT_TRUE(anyContains(outcome.failures, path));
        }
    }
}

}  // namespace
