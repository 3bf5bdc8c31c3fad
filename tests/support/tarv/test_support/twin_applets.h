// Two applets that share a set's tables, compared through their exports: the applet under test
// (TARV_APPLET_PATH) and its twin, each started on a board of its own (each image defines its registers on
// its board). What both answer the same is compared as text lines, so a failure shows the rows that differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "applet_session.h"
#include "parameter_nodes.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

// Both applets started: `mine` the applet under test, `twin` the library at twinPath.
class TwinAppletTest : public SimulatedBoardTest {
  protected:
    explicit TwinAppletTest(const char* twinPath) : twinPath_(twinPath) {}

    void SetUp() override {
        SimulatedBoardTest::SetUp();
        static char board;
        mine = startApplet();
        twin = host::Applet::start(twinLibrary(), &board);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(twin, nullptr);
    }

    std::shared_ptr<host::AppletLibrary> twinLibrary() const { return appletLibrary(twinPath_); }

    std::unique_ptr<host::Applet> mine;
    std::unique_ptr<host::Applet> twin;

  private:
    const char* twinPath_;
};

// Index, name, id, the id by name and the description query's text of every registered parameter.
inline std::vector<std::string> registryRows(host::Applet& applet) {
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        const char* name = applet.parameterName(i);
        char description[1024] = {};
        std::strcpy(description, name);
        const std::int32_t code =
            applet.getParameterWithType(kit::fg::kDescriptionQueryId, description, 0, FG_PARAM_TYPE_CHAR_PTR);
        rows.push_back(std::to_string(i) + " " + name + " " + std::to_string(applet.parameterId(i)) + " " +
                       std::to_string(applet.parameterIdByName(name)) + " " + std::to_string(code) + " \"" +
                       description + "\"");
    }
    return rows;
}

// The registered ids whose set is refused as read-only (a get works), and those whose get the SDK answers
// with the caller's id, DMA index and value type; read on the board whose trace shows the SDK's calls.
struct Routes {
    std::set<std::int32_t> readOnly, forwarded;
};

inline Routes routes(host::Applet& applet) {
    Routes r;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        const std::int32_t id = applet.parameterId(i);
        alignas(8) unsigned char value[4096] = {};
        simulatedBoard().clearTrace();
        const std::int32_t got = applet.getParameterWithType(id, value, 0, FG_PARAM_TYPE_UINT64_T);
        for (const auto& e : simulatedBoard().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE)) {
            if (e.id == id && e.dma == 0 && e.type == FG_PARAM_TYPE_UINT64_T) r.forwarded.insert(id);
        }
        std::memset(value, 0, sizeof value);
        if (got != FG_ERR_NOT_AVAILABLE &&
            applet.setParameterWithType(id, value, 0, FG_PARAM_TYPE_UINT32_T) == FG_ERR_NOT_AVAILABLE)
            r.readOnly.insert(id);
    }
    return r;
}

// The lines of treeDifferences(a, b) but those that hold one of `moved` (such as " FG_XOFFSET max: ": a
// field that start-up moves differently in the two applets, checked by each applet's own tests).
inline std::vector<std::string> treeDifferencesBut(const ParameterNode* firstRootA,
                                                   const ParameterNode* firstRootB,
                                                   std::initializer_list<const char*> moved) {
    std::vector<std::string> out;
    for (const std::string& line : treeDifferences(firstRootA, firstRootB)) {
        bool skip = false;
        for (const char* m : moved) skip = skip || line.find(m) != std::string::npos;
        if (!skip) out.push_back(line);
    }
    return out;
}

}  // namespace tarv::test_support
