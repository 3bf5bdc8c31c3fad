// Splitting a command line into commands and words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"

namespace applet_shell {
namespace {

// Catches separators or blanks inside quotes splitting a value, escapes kept literally, empty quoted
// values dropped, and comments or empty commands turning into commands.
TEST(SplitLine, CommandsAndWords) {
    struct Case {
        const char* line;
        std::vector<Command> commands;
    };
    const Case cases[] = {
        {"list 0", {{"list", "0"}}},
        {"  get  FG_WIDTH\t1 ", {{"get", "FG_WIDTH", "1"}}},
        {"set A 1; get A", {{"set", "A", "1"}, {"get", "A"}}},
        {"set A 1;get A;", {{"set", "A", "1"}, {"get", "A"}}},
        {"a ;; ; b", {{"a"}, {"b"}}},
        {"lut \"my lut.txt\" 2", {{"lut", "my lut.txt", "2"}}},
        {"set T 'a;b \"c\"'", {{"set", "T", "a;b \"c\""}}},
        {"set T \"a\\\"b\\\\c\\n\"", {{"set", "T", "a\"b\\c\\n"}}},
        {"set T \"\"", {{"set", "T", ""}}},
        {"set T pre\"fix ed\"", {{"set", "T", "prefix ed"}}},
        {"# a comment; list", {}},
        {"list # the ports", {{"list"}}},
        {"set T a#b", {{"set", "T", "a#b"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<Command> commands;
        std::string error;
        EXPECT_TRUE(splitLine(c.line, commands, error)) << c.line;
        EXPECT_EQ(commands, c.commands) << c.line;
    }
}

// Catches an unterminated quote silently taking the rest of the line as a value.
TEST(SplitLine, UnterminatedQuoteIsRefused) {
    std::vector<Command> commands;
    std::string error;
    EXPECT_FALSE(splitLine("set T \"abc; list", commands, error));
    EXPECT_EQ(error, "unterminated double quote");
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(splitLine("set T 'abc", commands, error));
    EXPECT_EQ(error, "unterminated single quote");
}

}  // namespace
}  // namespace applet_shell
