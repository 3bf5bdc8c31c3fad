/*
 * Builds the test bench behind every simulator test: a register list with one row per simulator
 * role and port, a parameter cache seeded from kCache, a recording register double over that list,
 * per-port tree nodes with the limits in kNodes, and a dispatch table sending each simulator id to
 * its handler operation. The constructor must fill list_ before the register double and the
 * simulator are made, since both refer to it. The register double keeps one cell per slot and
 * port, logs each write by role, and can throw an int code at a chosen write or read.
 */
#include "simulator_fixture.h"

#include <cstring>

#include "tarv/abi/value_types.h"

namespace tarv::test {

using kit::CacheForm;
using kit::CacheRow;
using kit::Operation;

namespace {

// Each role gets one register per port, so the list holds 15 × 4 = 60 rows.
constexpr RegisterRole kSimRoles[] = {
    RegisterRole::SimImageWidth,
    RegisterRole::SimLineGap,
    RegisterRole::SimImageHeight,
    RegisterRole::SimFrameGap,
    RegisterRole::SimActivePixels,
    RegisterRole::SimSequenceLength,
    RegisterRole::SimEnable,
    RegisterRole::SimPatternEnableX,
    RegisterRole::SimPatternYDivisor,
    RegisterRole::SimPatternOffset,
    RegisterRole::SimRollDivisor,
    RegisterRole::SimPixelClockMode,
    RegisterRole::SimRepeatPatternDivisor,
    RegisterRole::SimFreeRunSelect,
    RegisterRole::SimTriggerValveMode,
};

// The simulator's cache rows with the start values of the four-camera applet.
constexpr CacheRow kCache[] = {
    {30099, CacheForm::Int32, 1, 0},         {30102, CacheForm::Int32, 1, 1024},
    {30105, CacheForm::Int32, 1, 0},         {200322, CacheForm::Int32, 1, 1024},
    {200325, CacheForm::Int32, 1, 0},        {200326, CacheForm::Int32, 1, 3},
    {200356, CacheForm::Int32, 1, 0},        {200327, CacheForm::Int32, 1, 1},
    {200328, CacheForm::Int32, 1, 2},        {30106, CacheForm::Double, 1, 40.0},
    {200329, CacheForm::Double, 1, 10240.0}, {200352, CacheForm::Double, 1, 10.0},
    {200355, CacheForm::Int32, 1, 0},
};

// Limits are held as doubles for both forms; int nodes cast them back in the constructor.
struct NodeRow {
    std::int32_t id;
    bool isDouble;
    double min, max;
};
// Width and height start at 1, the gaps at 0; 65536 is also the bound widest() rounds down from.
constexpr NodeRow kNodes[] = {
    {30102, false, 1, 65536}, {200322, false, 1, 65536}, {30105, false, 0, 65536}, {200325, false, 0, 65536},
    {30106, true, 0, 4000.0}, {200329, true, 0.1, 1e7},  {200352, true, 0.1, 1e7},
};

}  // namespace

// Prints the role as its integer so gtest can show a mismatched RegisterWrite.
std::ostream& operator<<(std::ostream& os, const RegisterWrite& w) {
    return os << "{role " << static_cast<int>(w.role) << ", port " << w.port << ", " << w.value << "}";
}

// The counter moves even when the write throws, and the throw comes before the cell and the log
// change, so a failed write leaves no trace. failWriteAt_ starts at -1, which the count never
// equals.
void SimulatorRegisterDouble::writeRegister(std::size_t slot, const void* data, int port,
                                            std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    std::uint32_t value;
    std::memcpy(&value, data, sizeof value);
    if (writeCount_++ == failWriteAt_) throw static_cast<int>(failCode_);
    cells_[{slot, port}] = value;
    writes.push_back({list_.at(slot).role, port, value});
}

// A cell never written reads as 0.
void SimulatorRegisterDouble::readRegister(std::size_t slot, void* value, int port, std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    ++reads;
    if (readCount_++ == failReadAt_) throw static_cast<int>(failCode_);
    const auto it = cells_.find({slot, port});
    const std::uint32_t v = it == cells_.end() ? 0 : it->second;
    std::memcpy(value, &v, sizeof v);
}

// Returns the first slot matching role and port; the constructor makes each pair unique.
std::uint32_t SimulatorRegisterDouble::cell(RegisterRole role, int port) const {
    for (std::size_t slot = 0; slot < list_.size(); ++slot) {
        if (list_[slot].role == role && list_[slot].port == port) {
            const auto it = cells_.find({slot, port});
            return it == cells_.end() ? 0 : it->second;
        }
    }
    ADD_FAILURE() << "no register of role " << static_cast<int>(role);
    return 0;
}

std::vector<RegisterWrite> SimulatorRegisterDouble::writesOf(int port) const {
    std::vector<RegisterWrite> out;
    for (const auto& w : writes) {
        if (w.port == port) out.push_back(w);
    }
    return out;
}

SimulatorFixture::SimulatorFixture() {
    // Roles interleaved by port, in an order unlike any applet's, so that a slot mix-up shows.
    names_.reserve(std::size(kSimRoles) * kPorts);
    // Ports run from 3 down to 0, so a role's slot is roleIndex × 4 + (3 − port): SimLineGap on
    // port 0 is slot 7.
    for (RegisterRole role : kSimRoles) {
        for (int p = kPorts - 1; p >= 0; --p) {
            names_.push_back("P" + std::to_string(p) + "_" + std::to_string(static_cast<int>(role)));
            // The row keeps names_.back().c_str(); reserving names_ up front keeps those pointers
            // from moving as names are added.
            list_.push_back(
                {names_.back().c_str(), role, static_cast<std::int8_t>(p), 0, kit::RegisterUse::Written});
        }
    }
    cache_ = std::make_unique<kit::ParameterCache>(kCache, kPorts);
    // The double holds a reference to list_, so list_ must be complete by now.
    registers_ = std::make_unique<SimulatorRegisterDouble>(list_);
    for (int p = 0; p < kPorts; ++p) {
        for (const NodeRow& row : kNodes) {
            auto n = std::make_unique<ParameterNode>();
            n->id = row.id;
            n->access = 7;
            if (row.isDouble) {
                n->value.doubleValue.min = row.min;
                n->value.doubleValue.max = row.max;
            } else {
                n->value.int32Value.min = static_cast<std::int32_t>(row.min);
                n->value.int32Value.max = static_cast<std::int32_t>(row.max);
            }
            // map_ keeps raw pointers; nodes_ owns the nodes and must outlive the simulator's use
            // of the tree.
            map_[p][row.id] = n.get();
            nodes_[p][row.id] = std::move(n);
        }
    }
    const auto row = [this](std::int32_t id, kit::ValueForm form, Operation operation) {
        dispatch_.push_back(
            {id, form, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler, operation, 0});
    };
    using F = kit::ValueForm;
    row(kSimIds.enable, F::Int32, Operation::SimEnable);
    row(kSimIds.width, F::Int32, Operation::SimWidth);
    row(kSimIds.lineGap, F::Int32, Operation::SimLineGap);
    row(kSimIds.height, F::Int32, Operation::SimHeight);
    row(kSimIds.frameGap, F::Int32, Operation::SimFrameGap);
    row(kSimIds.pattern, F::Int32, Operation::SimPattern);
    row(kSimIds.patternOffset, F::Int32, Operation::SimPatternOffset);
    row(kSimIds.roll, F::Int32, Operation::SimRoll);
    row(kSimIds.selectMode, F::Int32, Operation::SimSelectMode);
    row(kSimIds.pixelFrequency, F::Double, Operation::SimPixelFrequency);
    row(kSimIds.lineRate, F::Double, Operation::SimLineRate);
    row(kSimIds.frameRate, F::Double, Operation::SimFrameRate);
    row(kSimIds.triggerMode, F::Int32, Operation::SimTriggerMode);
    const kit::ComponentContext context{{list_.data(), list_.size()},         *registers_, *cache_, kPorts,
                                        {dispatch_.data(), dispatch_.size()}, {}};
    // Built last because the context refers to list_, registers_, cache_ and dispatch_.
    sim = std::make_unique<kit::CameraSimulator>(context, config());
    sim->attachTree(map_);
}

std::int32_t SimulatorFixture::cachedInt(std::int32_t id) {
    // require resolves the id with its form; the value is the port under test's.
    return cache_->int32(port(), cache_->require(id, CacheForm::Int32));
}

double SimulatorFixture::cachedReal(std::int32_t id) {
    return cache_->real(port(), cache_->require(id, CacheForm::Double));
}

void SimulatorFixture::selectMode(std::int32_t mode) {
    // ASSERT stops the test if the mode is refused; clearing afterwards leaves only the writes
    // made by what follows.
    ASSERT_EQ(sim->setSelectMode(port(), mode, true), FG_OK);
    registers_->writes.clear();
}

std::uint32_t SimulatorFixture::getUint(Operation op) {
    // A value the getter must overwrite, so a get that writes nothing shows in the result.
    std::uint32_t v = 0xDEADBEEF;
    sim->get(op, {port(), 0, &v, false});
    return v;
}

double SimulatorFixture::getReal(Operation op) {
    double v = -1.0;
    sim->get(op, {port(), 0, &v, false});
    return v;
}

std::string paramName(const ::testing::TestParamInfo<SimulatorParam>& info) {
    // Gives names such as "Brelmont_Port2", one per configuration and port.
    return std::get<0>(info.param).name + "_Port" + std::to_string(std::get<1>(info.param));
}

}  // namespace tarv::test
