// The host side for end-to-end tests: applet libraries loaded once per process, as the SDK loads them,
// and the simulated board of the SDK instance they load, attached once per process. Both throw (a test
// failure) when the library or the SDK cannot be loaded. And a text parameter read through the exports;
// the parameter nodes of a port come from parameter_nodes.h.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "parameter_nodes.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/host/simulated_board.h"

namespace tarv::test_support {

// The library of the applet a test program runs, for the sources several programs share (compiled once,
// with TARV_APPLET_PATH as a call of this): each such program defines it (tarv_program_applet()).
const char* programAppletPath();

inline std::shared_ptr<host::AppletLibrary> appletLibrary(const std::string& path) {
    static std::map<std::string, std::shared_ptr<host::AppletLibrary>> loaded;
    std::shared_ptr<host::AppletLibrary>& library = loaded[path];
    if (!library) {
        std::string error;
        library = host::AppletLibrary::load(path, &error);
        if (!library) throw std::runtime_error(error);
    }
    return library;
}

inline host::SimulatedBoard& simulatedBoard() {
    static const std::unique_ptr<host::SimulatedBoard> attached = [] {
        std::string error;
        auto board = host::SimulatedBoard::attach(&error);
        if (!board) throw std::runtime_error(error);
        return board;
    }();
    return *attached;
}

// Flag bit 0 of Std_entry: the defaults are skipped.
constexpr std::int32_t kSkipDefaults = 1;

// Starts every test on a board without trace, injected failures or handles of an earlier test.
class SimulatedBoardTest : public ::testing::Test {
  protected:
    void SetUp() override { simulatedBoard().reset(); }
};

// A text parameter of a port as its get answers it (the get must succeed).
inline std::string textOf(host::Applet& applet, std::int32_t id, std::int32_t port) {
    std::vector<char> buffer(4096, '\0');
    EXPECT_EQ(applet.getText(id, buffer.data(), port), 0) << id << " port " << port;
    return buffer.data();
}

// The names of the registry from index first to its end, in registry order.
inline std::vector<std::string> parameterNamesFrom(host::Applet& applet, std::int32_t first) {
    std::vector<std::string> names;
    for (std::int32_t i = first; i < applet.nrOfParameter(); ++i) names.emplace_back(applet.parameterName(i));
    return names;
}

// The registry holds `count` names after its `fixedCount` fixed ones, each a name of direct register access.
inline void expectDirectAccessNamesAfter(host::Applet& applet, std::int32_t fixedCount, std::size_t count) {
    const std::vector<std::string> names = parameterNamesFrom(applet, fixedCount);
    ASSERT_EQ(names.size(), count);
    for (const std::string& name : names) EXPECT_EQ(name.rfind("DRA_", 0), 0u) << name;
}

// The registry holds count parameters, the last of them lastName with lastId, and an index past its end
// answers no name and the error of an unknown parameter.
inline void expectRegistryEnds(host::Applet& applet, std::int32_t count, const char* lastName,
                               std::int32_t lastId) {
    EXPECT_EQ(applet.nrOfParameter(), count);
    EXPECT_STREQ(applet.parameterName(count - 1), lastName);
    EXPECT_EQ(applet.parameterId(count - 1), lastId);
    EXPECT_EQ(applet.parameterName(count), nullptr);
    EXPECT_EQ(applet.lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
}

// Ids the applet does not have: a set and a get of each answer -2070 (also as the last error), and nothing
// reaches the board.
inline void expectUnknownIds(host::Applet& applet, std::initializer_list<std::int32_t> ids) {
    simulatedBoard().clearTrace();
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        alignas(8) unsigned char value[64] = {};
        EXPECT_EQ(applet.setParameterWithType(id, value, 0, FG_PARAM_TYPE_INT32_T), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet.getParameterWithType(id, value, 0, FG_PARAM_TYPE_INT32_T), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet.lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    }
    EXPECT_TRUE(simulatedBoard().trace().empty());
}

// An event as an applet names it (an alias or the hardware applet's own name), the mask it answers and the
// name that mask answers in turn.
struct EventMaskRow {
    const char* name;
    std::uint64_t mask;
    const char* nameOfMask;
};

// Each name answers its mask without an error, and the mask answers its name.
inline void expectEventMasks(host::Applet& applet, std::initializer_list<EventMaskRow> rows) {
    for (const EventMaskRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(applet.eventMask(r.name), r.mask);
        EXPECT_EQ(applet.lastErrorNumber(), FG_OK);
        EXPECT_STREQ(applet.eventName(r.mask), r.nameOfMask);
    }
}

}  // namespace tarv::test_support
