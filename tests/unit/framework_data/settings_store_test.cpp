/*
 * Tests a store of settings read from text files of key=value lines, where optional [section]
 * headers turn each key into "section::key" and an option upper-cases names so lookups ignore
 * case. A table of file contents checks what load keeps from each kind of line; further tests
 * cover keysOfSection, how a second load merges with entries already held, and the key rules of
 * set. get returns a copy and, given a flag, reports whether the key exists; an absent key reads
 * as "".
 */
#include <tarv/framework/settings_store.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tarv/test_support/scratch_dir.h"

using tarv::framework::SettingsStore;
using tarv::test_support::ScratchDir;

namespace {

// sections and caseSensitive are the two constructor options; absent lists keys that must not be
// found.
struct LoadCase {
    const char* what;
    bool sections;
    bool caseSensitive;
    const char* file;
    std::vector<std::pair<const char*, const char*>> found;  // key as asked -> value
    std::vector<const char*> absent;
};

class SettingsLoadTest : public ::testing::TestWithParam<LoadCase> {};

}  // namespace

// Catches line-parsing faults: comments kept, "=" inside a value cut, sections or case handled wrongly,
// keys before the first section taken.
TEST_P(SettingsLoadTest, StoresWhatTheFileSays) {
    const LoadCase& c = GetParam();
    ScratchDir dir;
    SettingsStore store(c.sections, c.caseSensitive);
    // A first load into an empty store, with keepExisting and overwrite both off.
    ASSERT_TRUE(store.load(dir.write("inspect.conf", c.file), false, false));
    for (const auto& [key, value] : c.found) {
        bool found = false;
        EXPECT_EQ(store.get(key, &found), value) << key;
        EXPECT_TRUE(found) << key;
    }
    for (const char* key : c.absent) {
        // The flag starts true, so the check shows that get clears it for an absent key.
        bool found = true;
        EXPECT_EQ(store.get(key, &found), "") << key;
        EXPECT_FALSE(found) << key;
    }
}

// In the fifth case "[  Sec  ]" names section Sec, "noequals" and "[x" are skipped as lines
// without "=", and "[]" is skipped as too short, so k2 still lands in Sec.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"comment after the value",
                 true,
                 true,
                 "[S]\n  key = value  # note = x\n",
                 {{"S::key", "value"}},
                 {}},
        LoadCase{"second equals stays in the value", true, true, "[S]\na=b=c\n", {{"S::a", "b=c"}}, {}},
        LoadCase{"line starting with equals is the empty key", true, true, "[S]\n= v\n", {{"S::", "v"}}, {}},
        LoadCase{"keys before the first section are ignored",
                 true,
                 true,
                 "early=1\n[S]\nlate=2\n",
                 {{"S::late", "2"}},
                 {"early", "::early", "S::early"}},
        LoadCase{
            "section name trimmed, whole-line comment, short bracket lines and lines without equals skipped",
            true,
            true,
            "# top\n[  Sec  ]\nnoequals\n[x\nk=v\n[]\nk2=w\n",
            {{"Sec::k", "v"}, {"Sec::k2", "w"}},
            {"Sec::noequals", "Sec::[x"}},
        LoadCase{"unclosed bracket is a key line inside a section",
                 true,
                 true,
                 "[S]\n[half=1\n",
                 {{"S::[half", "1"}},
                 {}},
        LoadCase{"case off: names upper-cased, values keep case, any case finds",
                 true,
                 false,
                 "[MySec]\nMyKey=MixedValue\n",
                 {{"mysec::mykey", "MixedValue"}, {"MYSEC::MYKEY", "MixedValue"}},
                 {}},
        LoadCase{"case on: exact spelling only",
                 true,
                 true,
                 "[MySec]\nMyKey=v\n",
                 {{"MySec::MyKey", "v"}},
                 {"MYSEC::MYKEY", "mysec::mykey"}},
        LoadCase{"sections off: brackets are no headers, keys alone",
                 false,
                 true,
                 "[S]\nk=v\n",
                 {{"k", "v"}},
                 {"S::k"}},
        LoadCase{
            "first occurrence wins without overwrite", true, true, "[S]\nk=1\nk=2\n", {{"S::k", "1"}}, {}},
        LoadCase{"CRLF line ends are trimmed", true, true, "[S]\r\nk=v\r\n", {{"S::k", "v"}}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Catches a keysOfSection that splits at the last "::", mixes sections that share a prefix, or ignores the
// case option.
TEST(SettingsStore, KeysOfSectionSplitsAtTheFirstSeparatorOnly) {
    // The two sections share the prefix "Brelmont.so", and "B::C" is a key inside the first,
    // stored as "Brelmont.so::B::C".
    ScratchDir dir;
    const std::string path = dir.write("inspect.conf", "[Brelmont.so]\nA=1\nB::C=2\n[Brelmont.sox]\nD=3\n");
    SettingsStore store(true, false);
    ASSERT_TRUE(store.load(path, false, false));
    // With case off, a lower-case section name still matches; splitting at the first "::" keeps
    // "B::C" whole and leaves out D from the longer section.
    EXPECT_EQ(store.keysOfSection("brelmont.so"), (std::set<std::string>{"A", "B::C"}));
    EXPECT_EQ(store.keysOfSection("other"), std::set<std::string>{});

    SettingsStore exact(true, true);
    ASSERT_TRUE(exact.load(path, false, false));
    EXPECT_EQ(exact.keysOfSection("Brelmont.so"), (std::set<std::string>{"A", "B::C"}));
    EXPECT_TRUE(exact.keysOfSection("BRELMONT.SO").empty());

    // Without sections no key has a section part, so no keys are returned.
    SettingsStore flat(false, true);
    ASSERT_TRUE(flat.load(path, false, false));
    EXPECT_TRUE(flat.keysOfSection("Brelmont.so").empty());
}

// Catches loads that ignore keepExisting or overwrite, and a failed open that clears the store.
TEST(SettingsStore, SecondLoadHonoursKeepAndOverwrite) {
    ScratchDir dir;
    const std::string first = dir.write("a.conf", "[S]\nk=1\nonlyA=a\n");
    const std::string second = dir.write("b.conf", "[S]\nk=2\nonlyB=b\n");
    // Each row is keep, overwrite and the expected k and onlyA after b.conf is loaded over a.conf:
    // keep with overwrite off leaves k at 1, and keep off drops onlyA whatever overwrite says.
    struct Case {
        bool keep, overwrite;
        const char *k, *onlyA;
    } cases[] = {
        {true, true, "2", "a"}, {true, false, "1", "a"}, {false, false, "2", ""}, {false, true, "2", ""}};
    for (const Case& c : cases) {
        SettingsStore store(true, true);
        ASSERT_TRUE(store.load(first, false, false));
        ASSERT_TRUE(store.load(second, c.keep, c.overwrite));
        EXPECT_EQ(store.get("S::k"), c.k) << c.keep << c.overwrite;
        EXPECT_EQ(store.get("S::onlyA"), c.onlyA) << c.keep << c.overwrite;
        EXPECT_EQ(store.get("S::onlyB"), "b");
        // A missing file makes load return false, even with overwrite on, and the entries already
        // held stay.
        EXPECT_FALSE(store.load(dir.file("missing.conf"), false, true));
        EXPECT_EQ(store.get("S::onlyB"), "b") << "a failed load must leave the entries";
    }
}

// Catches set accepting keys without a proper section separator, and get returning a reference that a
// later set changes under the caller.
TEST(SettingsStore, SetValidatesKeysAndGetCopies) {
    // Refused: an empty key, one with no "::", an empty section and an empty name.
    SettingsStore store(true, false);
    for (const char* bad : {"", "noseparator", "::name", "section::"})
        EXPECT_FALSE(store.set(bad, "x")) << bad;
    ASSERT_TRUE(store.set("Sec::Name", "first"));
    // The copy is taken before the second set, which must not change it.
    const std::string copy = store.get("SEC::NAME");
    // With case off, "sec::name" is the same key as "Sec::Name" and replaces its value.
    ASSERT_TRUE(store.set("sec::name", "second"));
    EXPECT_EQ(copy, "first");
    EXPECT_EQ(store.get("Sec::Name"), "second");

    // A store without sections takes a plain key but still refuses an empty one.
    SettingsStore flat(false, true);
    EXPECT_TRUE(flat.set("plain", "v"));
    EXPECT_FALSE(flat.set("", "v"));
    // Turning case on affects later lookups only: the stored key keeps its upper-cased form, so
    // "SEC::NAME" still matches and "Sec::Name" no longer does.
    store.setOptions(true, true);
    EXPECT_EQ(store.get("SEC::NAME"), "second") << "stored keys keep their form after setOptions";
    EXPECT_EQ(store.get("Sec::Name"), "");
}
