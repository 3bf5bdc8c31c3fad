// The white-balance gains of one port through the exports, as every colour applet with a gain per colour
// answers them (FG_SCALINGFACTOR_RED, _GREEN, _BLUE; 0 to 4095 / 1024).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host_session.h"
#include "port_test.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

// Each colour's gain at the ends of its range and beyond it (NaN too): an accepted gain is one write of
// the double as given (value type 5) to the coefficient register of its colour and port,
// "<coefficientPrefix><Colour>Coefficient" in the port's process, and reads back; a refused one writes
// nothing and the reading stays.
inline void expectWhiteBalanceGains(host::Applet& applet, int port, const std::string& coefficientPrefix) {
    using namespace kit::fg;
    const struct {
        std::int32_t id;
        const char* colour;
    } gains[] = {
        {FG_SCALINGFACTOR_RED, "Red"}, {FG_SCALINGFACTOR_GREEN, "Green"}, {FG_SCALINGFACTOR_BLUE, "Blue"}};
    const struct {
        double value;
        std::int32_t code;
    } cases[] = {{3.9990234375, 0}, {0.0, 0},        {3.99903, -6000}, {3.9990234376, -6000},
                 {4.0, -6000},      {-0.001, -6000}, {-0.0001, -6000}, {std::nan(""), -6000}};
    const auto gain = [&](std::int32_t id) {
        double value = -1.0;
        EXPECT_EQ(applet.get(id, &value, port), 0);
        return value;
    };
    for (const auto& g : gains) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(g.colour) + " " + std::to_string(c.value));
            const double before = gain(g.id);
            simulatedBoard().clearTrace();
            EXPECT_EQ(applet.set(g.id, c.value, port), c.code);
            const std::vector<host::TraceEntry> writes = simulatedBoard().writes();
            if (c.code != 0) {
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(gain(g.id), before);
                continue;
            }
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].name, process(port, coefficientPrefix + g.colour + "Coefficient"));
            EXPECT_EQ(writes[0].dma, port);
            EXPECT_EQ(writes[0].type, 5);
            EXPECT_EQ(writes[0].doubleValue, c.value);
            EXPECT_EQ(gain(g.id), c.value);
        }
    }
}

}  // namespace tarv::test_support
