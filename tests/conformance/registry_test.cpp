// The parameter registry through the exports: FG_ names and ids both ways, failed look-ups and the last
// error, the DRA_ and DQMA_ names the switches add, and the event aliases.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

constexpr char kDirectRegisterAccess[] = "TARV_ENABLE_DRA";
constexpr char kExportDesignParameters[] = "TARV_ENABLE_DQMA";

// A register of the applet's hardware-applet image, as zolbin describes it.
struct ImageRegister {
    std::string name;
    std::int32_t id;
    bool scalar;
};

std::vector<ImageRegister> imageRegisters(const AppletUnderTest& under) {
    HardwareApplet* image = zolbin_load_file(under.imagePath, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    if (image == nullptr) throw std::runtime_error("cannot read the hardware-applet image");
    std::vector<ImageRegister> registers;
    for (std::int32_t n = 1; n <= zolbin_register_count(image); ++n) {
        ZolbinSimRegister r{};
        if (zolbin_sim_register(image, n, &r) != 0) throw std::runtime_error("register description");
        registers.push_back({r.name, r.id, r.elementCount == 1});
    }
    zolbin_release(image);
    return registers;
}

std::vector<std::string> namesFrom(Applet& applet, std::int32_t first) {
    std::vector<std::string> names;
    for (std::int32_t i = first; i < applet.nrOfParameter(); ++i) names.emplace_back(applet.parameterName(i));
    return names;
}

struct SwitchCase {
    std::optional<std::string> value;
    bool on;
};

const SwitchCase kSwitchCases[] = {
    {"YES", true},   {"On", true}, {"1", true},  {"true", true},     {"yes ", false},
    {" yes", false}, {"y", false}, {"2", false}, {"enabled", false}, {std::nullopt, false},
};

class Registry : public ConformanceTest {
  protected:
    std::int32_t fixedCount() const { return static_cast<std::int32_t>(definition().parameters.size()); }
};

// Catches FG_ names, ids and indices that disagree in either direction, or a lookup that leaves an
// earlier failure in the last error.
TEST_P(Registry, FixedNamesAgreeBothWays) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->nrOfParameter(), fixedCount());
    for (std::int32_t i = 0; i < fixedCount(); ++i) {
        const tarv::kit::ParameterRow& row = definition().parameters[static_cast<std::size_t>(i)];
        EXPECT_STREQ(applet->parameterName(i), row.fgName);
        EXPECT_EQ(applet->parameterId(i), row.id);
        applet->parameterIdByName("no such name");
        EXPECT_EQ(applet->parameterIdByName(row.fgName), row.id);
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
    }
}

// Catches a failed lookup that answers anything but its failure value with last error -2070, a lookup by
// name that is not exact, or a parameter count that touches the last error.
TEST_P(Registry, FailedLookupsSetTheLastError) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const tarv::kit::ParameterRow& first = definition().parameters[0];
    std::string lower = first.fgName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(applet->parameterIdByName(lower.c_str()), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->nrOfParameter(), fixedCount());
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER) << "the count leaves the last error";

    const std::string blank = std::string(first.fgName) + " ";
    const std::int32_t count = fixedCount();
    const struct {
        const char* what;
        std::function<bool(Applet&)> call;
    } failures[] = {
        {"name with a blank", [&](Applet& a) { return a.parameterIdByName(blank.c_str()) == -2070; }},
        {"empty name", [](Applet& a) { return a.parameterIdByName("") == -2070; }},
        {"null name", [](Applet& a) { return a.parameterIdByName(nullptr) == -2070; }},
        {"name past the end", [&](Applet& a) { return a.parameterName(count) == nullptr; }},
        {"negative index", [](Applet& a) { return a.parameterName(-1) == nullptr; }},
        {"id past the end", [&](Applet& a) { return a.parameterId(count) == -2070; }},
        {"null event name", [](Applet& a) { return a.eventMask(nullptr) == 0; }},
        {"unknown event", [](Applet& a) { return a.eventMask("FG_NO_SUCH_EVENT") == 0; }},
        {"mask 0", [](Applet& a) { return a.eventName(0) == nullptr; }},
        {"mask of two bits", [](Applet& a) { return a.eventName(3) == nullptr; }},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(applet->parameterIdByName(first.fgName), first.id);
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
        EXPECT_TRUE(f.call(*applet)) << f.what;
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER) << f.what;
    }
}

// Catches the DRA_ switch read with other words than yes/true/on/1 in any case, DRA_ names out of
// register order, and names and ids that disagree in either direction.
TEST_P(Registry, DirectRegisterAccessNames) {
    const std::vector<ImageRegister> registers = imageRegisters(under());
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        ScopedEnvironment dra(kDirectRegisterAccess, c.value);
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        if (!c.on) {
            EXPECT_EQ(applet->nrOfParameter(), fixedCount());
            continue;
        }
        ASSERT_EQ(applet->nrOfParameter(), fixedCount() + static_cast<std::int32_t>(registers.size()));
        for (std::size_t k = 0; k < registers.size(); ++k) {
            const std::int32_t index = fixedCount() + static_cast<std::int32_t>(k);
            const std::string name = "DRA_" + registers[k].name;
            ASSERT_EQ(applet->parameterName(index), name);
            EXPECT_EQ(applet->parameterId(index), registers[k].id + 1000000);
            EXPECT_EQ(applet->parameterIdByName(name.c_str()), registers[k].id + 1000000);
        }
    }
}

// Catches the environment export switched by other words, missing a scalar design parameter of the SDK's
// tree, exporting an array, ordering the names other than by bytes, answering their ids by lookup, or
// names in another letter case than the applet's settings keep (upper case unless they keep the case).
TEST_P(Registry, EnvironmentExportsEveryScalarDesignParameter) {
    std::vector<std::string> expected;
    for (const ImageRegister& r : imageRegisters(under())) {
        if (!r.scalar) continue;
        std::string name = r.name;
        if (!definition().settingsKeepCase) {
            for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        expected.push_back("DQMA_" + name);
    }
    std::sort(expected.begin(), expected.end());
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        ScopedEnvironment dqma(kExportDesignParameters, c.value);
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        const std::vector<std::string> names = namesFrom(*applet, fixedCount());
        if (!c.on) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        EXPECT_EQ(names, expected);
        for (std::int32_t i = fixedCount(); i < applet->nrOfParameter(); ++i) {
            EXPECT_EQ(applet->parameterId(i), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->parameterIdByName(applet->parameterName(i)), FG_ERR_INVALID_PARAMETER);
        }
    }
}

// Catches an event alias with another mask than its event, or an aliased event without a mask.
TEST_P(Registry, EventAliasesHaveTheirEventsMask) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (const tarv::kit::EventAliasRow& alias : definition().eventAliases) {
        const std::uint64_t mask = applet->eventMask(alias.eventName);
        EXPECT_NE(mask, 0u) << alias.eventName;
        EXPECT_EQ(applet->eventMask(alias.alias), mask) << alias.alias;
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
    }
}

CONFORMANCE_INSTANTIATE(Registry);

}  // namespace
}  // namespace conformance
