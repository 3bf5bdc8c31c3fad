#include "tarv/kit/info_responder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/framework/sdk_binding.h"

namespace {

using tarv::kit::EnumerationEntry;
using tarv::kit::EnumerationTable;
using tarv::kit::InfoAnswer;
using tarv::kit::InfoInput;
using tarv::kit::InfoResponder;
using tarv::kit::InfoRow;

constexpr EnumerationEntry kModes[] = {{"Generator", 1, "ATM_GENERATOR"}, {"External", 2, "ATM_EXTERNAL"}};
constexpr EnumerationEntry kModesWithSync[] = {{"Generator", 1, "ATM_GENERATOR"},
                                               {"Synchronized", 3, "ATM_SYNCHRONIZED"}};
constexpr EnumerationEntry kFormats[] = {{"Mono8", 257, "Mono8"}};
const EnumerationTable kEnumerations[] = {kModes, kModesWithSync, kFormats};

constexpr InfoRow kRows[] = {
    {848, InfoAnswer::Result, 0, nullptr},
    {1041, InfoAnswer::Icon, 0, nullptr},
    {1042, InfoAnswer::HardwareAppletImage, 0, nullptr},
    {2048, InfoAnswer::Result, 0x30000, nullptr},
    {2304, InfoAnswer::Value32, 0, nullptr},
    {4112, InfoAnswer::Text, 0, "Category:Area"},
    {4144, InfoAnswer::BoardHandle, 0, nullptr},
    {4160, InfoAnswer::HardwareAppletHandle, 0, nullptr},
    {4352, InfoAnswer::EnumValueByName, 0, nullptr},
    {4624, InfoAnswer::PerPortResult, 1, nullptr},
    {4656, InfoAnswer::PerPortIndex, 0, nullptr},
    {4704, InfoAnswer::PerPortResult, 2, nullptr},
};

const unsigned char kImage[] = {'h', 'a', 'p', 0, 1};
const unsigned char kIcon[] = {0x89, 'P', 'N', 'G', 0, 0, 7};

InfoResponder makeResponder() {
    return InfoResponder(InfoInput{kRows, kEnumerations, 4, kImage, sizeof kImage, kIcon, sizeof kIcon});
}

constexpr std::uint64_t kUntouched = 0xDEADBEEFDEADBEEFull;

struct Answer {
    std::int32_t result;
    std::uint64_t value;
    const void* text;
};

Answer ask(const InfoResponder& info, std::int32_t query, std::uint32_t index = 0,
           std::uint32_t subIndex = 0) {
    Answer a{0, kUntouched, nullptr};
    a.result = info.answer(query, index, subIndex, &a.value, &a.text);
    return a;
}

// Catches a constant answered through the wrong channel (return, value or text) or an unknown query not
// refused with -2130.
TEST(InfoResponder, ConstantsAndTexts) {
    const InfoResponder info = makeResponder();
    EXPECT_EQ(ask(info, 848).result, 0);
    EXPECT_EQ(ask(info, 848).value, kUntouched);
    EXPECT_EQ(ask(info, 2048).result, 0x30000);
    const Answer text = ask(info, 4112);
    EXPECT_EQ(text.result, 0);
    EXPECT_STREQ(static_cast<const char*>(text.text), "Category:Area");
    const Answer value32 = ask(info, 2304);
    EXPECT_EQ(value32.result, 0);
    EXPECT_EQ(value32.value, 0xDEADBEEF00000000ull) << "only 32 bits are written";
    EXPECT_EQ(ask(info, 5).result, -2130);
}

// Catches blob sizes or addresses swapped, or a null output pointer written through.
TEST(InfoResponder, IconAndImage) {
    const InfoResponder info = makeResponder();
    const Answer icon = ask(info, 1041, 9, 9);
    EXPECT_EQ(icon.result, 0);
    EXPECT_EQ(icon.value, sizeof kIcon);
    EXPECT_EQ(icon.text, kIcon);
    const Answer image = ask(info, 1042);
    EXPECT_EQ(image.value, sizeof kImage);
    EXPECT_EQ(image.text, kImage);
    std::uint64_t size = 0;
    EXPECT_EQ(info.answer(1041, 0, 0, &size, nullptr), 0);
    EXPECT_EQ(size, sizeof kIcon);
    const void* data = nullptr;
    EXPECT_EQ(info.answer(1042, 0, 0, nullptr, &data), 0);
    EXPECT_EQ(data, kImage);
}

// Catches the icon of index 0 handed out for another index or with a sub-index, or the outputs left as they
// were then instead of null.
TEST(InfoResponder, IconOfIndexZero) {
    constexpr InfoRow kIconRow[] = {{1041, InfoAnswer::IconOfIndexZero, 0, nullptr}};
    const InfoResponder info(
        InfoInput{kIconRow, kEnumerations, 1, kImage, sizeof kImage, kIcon, sizeof kIcon});
    const Answer icon = ask(info, 1041);
    EXPECT_EQ(icon.result, 0);
    EXPECT_EQ(icon.value, sizeof kIcon);
    EXPECT_EQ(icon.text, kIcon);
    for (const auto& [index, subIndex] : {std::pair{1u, 0u}, std::pair{0u, 1u}}) {
        Answer none{0, kUntouched, kIcon};
        none.result = info.answer(1041, index, subIndex, &none.value, &none.text);
        EXPECT_EQ(none.result, 0);
        EXPECT_EQ(none.value, 0u);
        EXPECT_EQ(none.text, nullptr);
    }
}

struct PortCase {
    std::int32_t query;
    std::uint32_t index;
    std::uint32_t subIndex;
    std::int32_t expected;
};

// Catches per-port queries answering for a port the applet lacks or ignoring the sub-index rule.
TEST(InfoResponder, PerPortQueries) {
    const InfoResponder info = makeResponder();
    const PortCase cases[] = {
        {4624, 0, 0, 1}, {4624, 3, 5, 1},     {4624, 4, 0, -2070},
        {4656, 2, 0, 2}, {4656, 2, 1, -2070}, {4656, 4, 0, -2070},
        {4704, 3, 0, 2}, {4704, 4, 0, -2070}, {4656, 0xFFFFFFFFu, 0, -2070},
    };
    for (const PortCase& c : cases) {
        EXPECT_EQ(ask(info, c.query, c.index, c.subIndex).result, c.expected) << c.query << " " << c.index;
    }
}

// Catches enumeration names looked up without exact case, names of a later table missing, or a null name
// read.
TEST(InfoResponder, ValueOfEnumerationName) {
    const InfoResponder info = makeResponder();
    struct {
        const char* name;
        std::int32_t value;
    } const cases[] = {
        {"ATM_SYNCHRONIZED", 3}, {"ATM_GENERATOR", 1}, {"Mono8", 257}, {"mono8", -2070}, {"", -2070}};
    for (const auto& c : cases) {
        char name[32];
        std::strcpy(name, c.name);
        EXPECT_EQ(info.answer(4352, 0, 0, name, nullptr), c.value) << c.name;
    }
    EXPECT_EQ(info.answer(4352, 0, 0, nullptr, nullptr), -2070);
}

// Catches a name map built twice or read half-built when the first queries come from several threads.
TEST(InfoResponder, FirstNameQueriesFromManyThreads) {
    const InfoResponder info = makeResponder();
    std::vector<std::thread> threads;
    std::vector<std::int32_t> results(8, 0);
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&info, &results, i] {
            char name[] = "ATM_EXTERNAL";
            results[i] = info.answer(4352, 0, 0, name, nullptr);
        });
    }
    for (std::thread& t : threads) t.join();
    for (std::int32_t r : results) EXPECT_EQ(r, 2);
}

// Catches the handle queries answering something other than the handles of the last start-up.
TEST(InfoResponder, HandlesOfTheLastStartUp) {
    const InfoResponder info = makeResponder();
    int board = 0;
    tarv::framework::sharedBoardHandle(&board);
    EXPECT_EQ(ask(info, 4144).value, reinterpret_cast<std::uintptr_t>(&board));
    EXPECT_EQ(ask(info, 4160).value,
              reinterpret_cast<std::uintptr_t>(tarv::framework::sharedHardwareAppletHandle(nullptr)));
}

}  // namespace
