// A started Brelmont on the simulated board, with the trace cleared after start-up, and helpers to find
// a port's node through Fg_getParameterInfo.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brelmont_test_support.h"

namespace brelmont_parameters_test {

using brelmont_test::board;
using tarv::host::Applet;
using tarv::host::TraceEntry;

class BrelmontParameters : public brelmont_test::BrelmontTest {
  protected:
    void SetUp() override {
        brelmont_test::BrelmontTest::SetUp();
        applet = brelmont_test::start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }

    // The register and SDK-parameter writes since the last clear.
    std::vector<TraceEntry> writes() const { return board().writes(); }
    std::vector<TraceEntry> reads() const {
        std::vector<TraceEntry> gets;
        for (const TraceEntry& e : board().trace()) {
            if (e.isGet()) gets.push_back(e);
        }
        return gets;
    }

    std::int32_t setInt(std::int32_t id, std::int32_t value, std::int32_t port) {
        return applet->set(id, value, port);
    }
    std::int32_t getInt(std::int32_t id, std::int32_t port) {
        std::int32_t value = -12345;
        const std::int32_t code = applet->get(id, &value, port);
        EXPECT_EQ(code, 0) << "get of " << id << " on port " << port;
        return value;
    }

    // The node of an id in the port's tree as the SDK reads it; null when absent.
    const ParameterNode* node(std::int32_t port, std::int32_t id) {
        std::vector<const ParameterNode*> stack;
        for (const ParameterNode* r = applet->parameterInfo(port); r != nullptr; r = r->next)
            stack.push_back(r);
        while (!stack.empty()) {
            const ParameterNode* n = stack.back();
            stack.pop_back();
            if (n->kind != PARAMETER_NODE_CATEGORY) {
                if (n->id == id) return n;
                continue;
            }
            for (int i = 0; i < n->value.category.childCount; ++i)
                stack.push_back(n->value.category.children[i]);
        }
        return nullptr;
    }

    std::unique_ptr<Applet> applet;
};

}  // namespace brelmont_parameters_test
