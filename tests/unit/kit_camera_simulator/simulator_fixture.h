// A camera simulator over a recording register double, a parameter cache with the simulator's start
// values and one tree node per simulator parameter of every port; parameterised by the simulator
// configuration and the port under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "fake_register_io.h"
#include "simulator_configs.h"
#include "tarv/kit/components/camera_simulator.h"

namespace tarv::test {

using kit::RegisterRole;

// FG ids of the simulator parameters (the same in every applet).
struct SimIds {
    std::int32_t enable, width, lineGap, height, frameGap, pattern, patternOffset, roll, selectMode,
        pixelFrequency, lineRate, frameRate, triggerMode;
};
constexpr SimIds kSimIds{30099,  30102,  30105, 200322, 200325, 200326, 200356,
                         200327, 200328, 30106, 200329, 200352, 200355};
constexpr int kPorts = 4;
constexpr std::int32_t kSdkFailure = -4711;

// The int code a call throws, FG_OK when it returns.
inline int codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (int code) {
        return code;
    }
    return 0;
}

struct RegisterWrite {
    RegisterRole role;
    int port;
    std::uint32_t value;
    bool operator==(const RegisterWrite& o) const {
        return role == o.role && port == o.port && value == o.value;
    }
};
std::ostream& operator<<(std::ostream& os, const RegisterWrite& w);

// One cell per register and port; records writes by role. The nth write or read from now can fail.
class SimulatorRegisterDouble final : public FakeRegisterIo {
  public:
    explicit SimulatorRegisterDouble(const std::vector<kit::RegisterRow>& list) : list_(list) {}
    // 32-bit words (value type 2) only.
    void writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType) override;
    void readRegister(std::size_t slot, void* value, int port, std::int32_t valueType) override;

    std::uint32_t cell(RegisterRole role, int port) const;
    void failWrite(int nth, std::int32_t code) { failWriteAt_ = writeCount_ + nth, failCode_ = code; }
    void failRead(int nth, std::int32_t code) { failReadAt_ = readCount_ + nth, failCode_ = code; }
    // The writes of one port since the last clear.
    std::vector<RegisterWrite> writesOf(int port) const;

    std::vector<RegisterWrite> writes;
    int reads = 0;

  private:
    const std::vector<kit::RegisterRow>& list_;
    std::map<std::pair<std::size_t, int>, std::uint32_t> cells_;
    int writeCount_ = 0, readCount_ = 0, failWriteAt_ = -1, failReadAt_ = -1;
    std::int32_t failCode_ = 0;
};

using SimulatorParam = std::tuple<SimulatorCase, int>;

class SimulatorFixture : public ::testing::TestWithParam<SimulatorParam> {
  protected:
    SimulatorFixture();

    const kit::CameraSimulatorConfig& config() const { return std::get<0>(GetParam()).config; }
    int port() const { return std::get<1>(GetParam()); }
    std::uint32_t ppc() const { return config().pixelsPerClock; }
    // A length rounded up to whole clocks (a remainder adds the rest of a clock), and the widest line
    // that fits.
    std::uint32_t clocks(std::uint32_t v) const {
        const std::uint32_t rest = v % ppc();
        return rest == 0 ? v : v - rest + ppc();
    }
    std::uint32_t widest() const { return 65536 / ppc() * ppc(); }
    std::uint32_t widthInUse() const { return sim->state(port()).width; }
    ParameterNode& node(std::int32_t id) { return *nodes_.at(port()).at(id).get(); }
    ParameterNode& node(int port, std::int32_t id) { return *nodes_.at(port).at(id).get(); }
    std::int32_t cachedInt(std::int32_t id);
    double cachedReal(std::int32_t id);
    // Puts the port in a select mode through its handler (writes cleared afterwards).
    void selectMode(std::int32_t mode);
    // Getters through the operation interface.
    std::uint32_t getUint(kit::Operation op);
    double getReal(kit::Operation op);

    std::vector<kit::RegisterRow> list_;
    std::vector<kit::DispatchRow> dispatch_;
    std::vector<std::string> names_;
    std::unique_ptr<kit::ParameterCache> cache_;
    std::unique_ptr<SimulatorRegisterDouble> registers_;
    std::map<int, std::map<std::int32_t, std::unique_ptr<ParameterNode>>> nodes_;
    FgQmWrapper::ParameterMap map_;
    std::unique_ptr<kit::CameraSimulator> sim;
};

std::string paramName(const ::testing::TestParamInfo<SimulatorParam>& info);

}  // namespace tarv::test
