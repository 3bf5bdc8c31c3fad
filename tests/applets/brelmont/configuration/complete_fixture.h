// A started Brelmont (defaults applied) on the simulated board and typed access to parameters through the
// exports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "parameters_fixture.h"

namespace brelmont_complete_test {

using brelmont_test::board;
using brelmont_test::readFile;
using tarv::host::Applet;

class BrelmontComplete : public brelmont_parameters_test::BrelmontParameters {
  protected:
    double getDouble(std::int32_t id, std::int32_t port) {
        double value = -12345;
        EXPECT_EQ(applet->get(id, &value, port), 0) << id << " port " << port;
        return value;
    }
    std::string getText(std::int32_t id, std::int32_t port) {
        std::vector<char> buffer(4096, '\0');
        EXPECT_EQ(applet->getText(id, buffer.data(), port), 0) << id << " port " << port;
        return buffer.data();
    }
    // The port's table as the get handler reports it.
    std::vector<std::uint32_t> table(std::int32_t port) {
        std::vector<std::uint32_t> values(256, 0xFFFFFFFF);
        BlockAccess block{2, 0, 256, values.data()};
        EXPECT_EQ(applet->getParameterWithType(300001, &block, port, 4096), 0);
        return values;
    }
    // The port's table as the hardware holds it.
    std::vector<std::uint32_t> hardwareTable(std::int32_t port) {
        std::vector<std::uint32_t> values(256, 0xFFFFFFFF);
        BlockAccess block{2, 0, 256, values.data()};
        const std::string name =
            "Device1_Process" + std::to_string(port) + "_LookupTable_LookupTable_LUTcontent";
        EXPECT_EQ(board().readRegister(name, port, 4096, &block), 0);
        return values;
    }
};

inline std::vector<std::uint32_t> identity() {
    std::vector<std::uint32_t> t(256);
    for (std::uint32_t i = 0; i < 256; ++i) t[i] = i;
    return t;
}

}  // namespace brelmont_complete_test
