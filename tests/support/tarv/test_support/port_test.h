// An end-to-end test of one camera port: the applet library started on a clean simulated board (trace
// cleared after start-up), parameterised by the port (or by a record whose `port` names it), with the
// design-parameter names of a port's process and reads and writes through the exports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "board_writes.h"
#include "host_session.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

// A design parameter of a port's process: "Device1_Process<port>_" + rest.
inline std::string process(int port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

// Writes of a port's process, by the rest of their names, and their values.
using ProcessWrites = std::vector<std::pair<std::string, std::uint32_t>>;

template <class Param>
class PortTestOf : public testing::TestWithParam<Param> {
  protected:
    // The library of the applet under test; the ports 0 and 1 of a two-camera applet are each other's
    // other port.
    explicit PortTestOf(std::string libraryPath) : libraryPath_(std::move(libraryPath)) {}

    void SetUp() override {
        simulatedBoard().reset();
        applet = host::Applet::start(appletLibrary(libraryPath_), nullptr, 0, nullptr);
        ASSERT_NE(applet, nullptr);
        simulatedBoard().clearTrace();
    }
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }
    // A fresh start on a clean board, as each test begins.
    void restart() {
        applet.reset();
        SetUp();
    }

    int port() const {
        if constexpr (std::is_same_v<Param, int>) {
            return this->GetParam();
        } else {
            return this->GetParam().port;
        }
    }
    int otherPort() const { return 1 - port(); }
    std::int32_t setInt(std::int32_t id, std::int32_t v, int onPort = -1) {
        return applet->set(id, v, onPort < 0 ? port() : onPort);
    }
    std::int32_t setReal(std::int32_t id, double v) { return applet->set(id, v, port()); }
    template <class T>
    T get(std::int32_t id, int onPort = -1) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, onPort < 0 ? port() : onPort), 0) << "get " << id;
        return value;
    }
    // A write of the port's process with the port as DMA index.
    Write w(const std::string& rest, std::uint64_t value) const {
        return {process(port(), rest), port(), value};
    }
    std::vector<Write> expected(const ProcessWrites& writes) const {
        std::vector<Write> out;
        for (const auto& [rest, value] : writes) out.push_back(w(rest, value));
        return out;
    }
    // A register of the port's process as the board holds it at the port's DMA index.
    std::uint32_t reg(const std::string& rest) {
        const auto v = simulatedBoard().read<std::uint32_t>(process(port(), rest), port());
        EXPECT_TRUE(v.has_value()) << rest;
        return v.value_or(0xFFFFFFFF);
    }
    ParameterNode& node(std::int32_t id, int onPort = -1) {
        ParameterNode* n = findNode(applet->parameterInfo(onPort < 0 ? port() : onPort), id);
        if (n == nullptr) throw std::runtime_error("no node " + std::to_string(id));
        return *n;
    }

    std::unique_ptr<host::Applet> applet;

  private:
    std::string libraryPath_;
};

// Parameterised by the port alone.
class PortTest : public PortTestOf<int> {
  protected:
    using PortTestOf::PortTestOf;
};

// What the applets' port suites share under short names: the FG ids, the board's trace entries, the writes
// it accepted, a port's design-parameter names, and the code the board answers for an injected failure
// (none of the applets' own). A suite's namespace takes them with a using-directive.
namespace port_suite {

using namespace tarv::kit::fg;
using host::TraceEntry;
using test_support::accepted;
using test_support::process;
using test_support::Write;

constexpr std::int32_t kInjected = -4711;

}  // namespace port_suite

}  // namespace tarv::test_support
