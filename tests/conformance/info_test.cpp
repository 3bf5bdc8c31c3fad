// The Info export, called without an applet object: every row of the applet's Info table answers in its
// form, the icon and image blobs are the embedded files, the per-port queries stop at the port count, the
// enumeration names answer their values, and queries outside the table are unknown.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

using tarv::kit::InfoAnswer;
using tarv::kit::InfoRow;

constexpr std::uint64_t kUntouched = 0x5A5A5A5A5A5A5A5Aull;

class Info : public ConformanceTest {
  protected:
    std::int32_t info(std::int32_t query, std::uint32_t index, std::uint32_t subIndex, void* valueOut,
                      const void** textOut) const {
        return library()->exports().Info(query, index, subIndex, valueOut, textOut);
    }
    // The table's rows of one form.
    std::vector<InfoRow> rows(InfoAnswer answer) const {
        std::vector<InfoRow> out;
        for (const InfoRow& r : definition().info)
            if (r.answer == answer) out.push_back(r);
        return out;
    }
};

// Catches a constant or text answered through the wrong channel or with another value than its row, a
// 32-bit value written wider, outputs written that the form does not write, and null outputs written.
TEST_P(Info, ConstantRowsAnswerInTheirForm) {
    for (const InfoRow& row : definition().info) {
        SCOPED_TRACE(row.query);
        std::uint64_t value = kUntouched;
        const void* text = nullptr;
        switch (row.answer) {
            case InfoAnswer::Result:
                EXPECT_EQ(info(row.query, 0, 0, &value, &text), row.value);
                EXPECT_EQ(value, kUntouched);
                EXPECT_EQ(text, nullptr);
                break;
            case InfoAnswer::Text:
                EXPECT_EQ(info(row.query, 0, 0, &value, &text), FG_OK);
                EXPECT_EQ(value, kUntouched);
                ASSERT_NE(text, nullptr);
                EXPECT_STREQ(static_cast<const char*>(text), row.text);
                break;
            case InfoAnswer::Value32: {
                EXPECT_EQ(info(row.query, 0, 0, &value, &text), FG_OK);
                std::uint64_t expected = kUntouched;
                std::memcpy(&expected, &row.value, sizeof row.value);  // the low half on this target
                EXPECT_EQ(value, expected);
                EXPECT_EQ(text, nullptr);
                break;
            }
            default:
                continue;  // blobs, handles, names and per-port queries: the tests below
        }
        EXPECT_EQ(info(row.query, 0, 0, nullptr, nullptr), row.answer == InfoAnswer::Result ? row.value : 0)
            << "null outputs are not written";
    }
}

// Catches a blob size that is not the embedded file's real size, an address of other bytes, or the size
// not written when the address is not asked for.
TEST_P(Info, IconAndImageBlobsAreTheEmbeddedFiles) {
    for (const InfoAnswer form : {InfoAnswer::Icon, InfoAnswer::HardwareAppletImage}) {
        const std::string file = readFile(form == InfoAnswer::Icon ? under().iconPath : under().imagePath);
        ASSERT_FALSE(file.empty());
        for (const InfoRow& row : rows(form)) {
            SCOPED_TRACE(row.query);
            std::uint64_t size = 0;
            const void* data = nullptr;
            EXPECT_EQ(info(row.query, 7, 7, &size, &data), FG_OK);
            ASSERT_EQ(size, file.size());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(std::memcmp(data, file.data(), file.size()), 0);
            size = 0;
            EXPECT_EQ(info(row.query, 0, 0, &size, nullptr), FG_OK);
            EXPECT_EQ(size, file.size());
        }
    }
}

// Catches per-port queries answering for the port after the last or for a wrapped index, or ignoring the
// sub-index where it must be 0.
TEST_P(Info, PerPortQueriesStopAtThePortCount) {
    const auto ports = static_cast<std::uint32_t>(definition().portCount);
    for (const InfoRow& row : rows(InfoAnswer::PerPortResult)) {
        for (std::uint32_t port = 0; port < ports; ++port) {
            EXPECT_EQ(info(row.query, port, 0, nullptr, nullptr), row.value) << row.query << " " << port;
            EXPECT_EQ(info(row.query, port, 9, nullptr, nullptr), row.value) << row.query << " " << port;
        }
        EXPECT_EQ(info(row.query, ports, 0, nullptr, nullptr), -2070) << row.query;
        EXPECT_EQ(info(row.query, 0xFFFFFFFFu, 0, nullptr, nullptr), -2070) << row.query;
    }
    for (const InfoRow& row : rows(InfoAnswer::PerPortIndex)) {
        for (std::uint32_t port = 0; port < ports; ++port) {
            EXPECT_EQ(info(row.query, port, 0, nullptr, nullptr), static_cast<std::int32_t>(port))
                << row.query;
            EXPECT_EQ(info(row.query, port, 1, nullptr, nullptr), -2070) << row.query;
        }
        EXPECT_EQ(info(row.query, ports, 0, nullptr, nullptr), -2070) << row.query;
        EXPECT_EQ(info(row.query, 0xFFFFFFFFu, 0, nullptr, nullptr), -2070) << row.query;
    }
}

// Catches enumeration names missing from the lookup (every table Info names counts), looked up without
// exact case, a value from the wrong table, a name that is no listed table's answered (an enumeration's an
// explicit list leaves out included), or a null name read.
TEST_P(Info, EveryEnumerationNameAnswersItsValue) {
    std::set<std::string> listed;
    for (const tarv::kit::EnumerationTable& table : tarv::kit::infoNameTables(definition())) {
        for (const tarv::kit::EnumerationEntry& entry : table) listed.insert(entry.fgName);
    }
    for (const InfoRow& row : rows(InfoAnswer::EnumValueByName)) {
        for (const tarv::kit::EnumerationTable& table : definition().enumerations) {
            for (const tarv::kit::EnumerationEntry& entry : table) {
                if (listed.count(entry.fgName) != 0) continue;
                std::string name = entry.fgName;
                EXPECT_EQ(info(row.query, 0, 0, name.data(), nullptr), -2070) << name;
            }
        }
        for (const tarv::kit::EnumerationTable& table : tarv::kit::infoNameTables(definition())) {
            for (const tarv::kit::EnumerationEntry& entry : table) {
                std::string name = entry.fgName;
                EXPECT_EQ(info(row.query, 0, 0, name.data(), nullptr), entry.value) << entry.fgName;
                for (char& c : name) {
                    if (std::isalpha(static_cast<unsigned char>(c)))
                        c = static_cast<char>(c ^ 0x20);  // other case
                }
                if (name != entry.fgName) {
                    EXPECT_EQ(info(row.query, 0, 0, name.data(), nullptr), -2070) << name;
                }
            }
        }
        for (const tarv::kit::ParameterRow& p : definition().parameters) {
            std::string name = p.fgName;
            EXPECT_EQ(info(row.query, 0, 0, name.data(), nullptr), -2070) << name;
        }
        for (const tarv::kit::EventAliasRow& alias : definition().eventAliases) {
            std::string name = alias.alias;
            EXPECT_EQ(info(row.query, 0, 0, name.data(), nullptr), -2070) << name;
        }
        char empty[1] = "";
        EXPECT_EQ(info(row.query, 0, 0, empty, nullptr), -2070);
        EXPECT_EQ(info(row.query, 0, 0, nullptr, nullptr), -2070);
    }
}

// Catches a query outside the table answered as anything but unknown (-2130).
TEST_P(Info, QueriesOutsideTheTableAreUnknown) {
    std::set<std::int32_t> listed;
    for (const InfoRow& row : definition().info) listed.insert(row.query);
    for (std::int32_t query : {0, -1, 5, *listed.begin() - 1, *listed.rbegin() + 1, 0x7FFFFFFF}) {
        if (listed.count(query) != 0) continue;
        std::uint64_t value = kUntouched;
        EXPECT_EQ(info(query, 0, 0, &value, nullptr), tarv::kit::kInfoUnknownQuery) << query;
        EXPECT_EQ(value, kUntouched);
    }
    for (const InfoRow& row : definition().info) {
        if (listed.count(row.query + 1) == 0) {
            EXPECT_EQ(info(row.query + 1, 0, 0, nullptr, nullptr), tarv::kit::kInfoUnknownQuery)
                << row.query + 1;
        }
    }
}

CONFORMANCE_INSTANTIATE(Info);

}  // namespace
}  // namespace conformance
