#include "tarv/kit/components/trigger_line_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "role_registers.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using Role = kit::RegisterRole;

constexpr std::int32_t kAsyncHeightId = kit::fg::FG_IMGTRIGGER_ASYNC_HEIGHT;
constexpr std::int32_t kSdkFailure = -4711;
constexpr int kPorts = 2;

constexpr kit::CacheRow kCache[] = {{kAsyncHeightId, CacheForm::Int32, 1, 1024}};
constexpr kit::DispatchRow kDispatch[] = {{kAsyncHeightId, kit::ValueForm::Int32, kit::DispatchRoute::Handler,
                                           kit::DispatchRoute::Handler, Operation::ImageTriggerAsyncHeight,
                                           0}};

class TriggerLineWindowTest : public ::testing::Test {
  protected:
    TriggerLineWindowTest() : cache_(kCache, kPorts), registers_(list_) {
        for (Role role :
             {Role::TriggerWindowYOffset, Role::TriggerWindowYLength, Role::TriggerWindowImageHeight})
            list_.add(role, kPorts);
        const kit::ComponentContext context{list_.table(), registers_, cache_, kPorts, kDispatch, {}};
        window_ = std::make_unique<kit::TriggerLineWindow>(context);
    }

    std::int32_t write(int port, std::int32_t mode, std::uint32_t height, std::uint32_t yOffset) {
        return thrownCode([&] { window_->write(port, mode, height, yOffset); });
    }

    RoleRegisterList list_;
    kit::ParameterCache cache_;
    RoleRecordingRegisters registers_;
    std::unique_ptr<kit::TriggerLineWindow> window_;
};

// Catches a wrong line count for a mode (the height where a multi-frame window is meant, the async height
// of another port), the writes out of their order, the y offset written without first going to 0, and
// another port's registers.
TEST_F(TriggerLineWindowTest, LinesPerImageFollowTheImageTriggerMode) {
    cache_.int32(0, cache_.require(kAsyncHeightId, CacheForm::Int32)) = 500;
    cache_.int32(1, cache_.require(kAsyncHeightId, CacheForm::Int32)) = 3000;
    struct Case {
        std::int32_t mode;
        std::uint32_t lines[kPorts];
    };
    const Case cases[] = {
        {0, {700, 700}}, {2, {700, 700}}, {5, {700, 700}}, {6, {65535, 65535}}, {8, {500, 3000}}};
    for (const Case& c : cases) {
        for (int port = 0; port < kPorts; ++port) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " port " + std::to_string(port));
            registers_.writes.clear();
            ASSERT_EQ(write(port, c.mode, 700, 12), FG_OK);
            EXPECT_EQ(registers_.writes, lineWindowWrites(port, c.lines[port], 12, 700));
        }
    }
}

// Catches an unknown mode that writes part of the window before it is refused, or is taken as free run.
TEST_F(TriggerLineWindowTest, UnknownModesAreRefusedBeforeAnyWrite) {
    for (std::int32_t mode : {-1, 1, 3, 4, 7, 9, 0x7FFFFFFF}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(write(1, mode, 1024, 0), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_TRUE(registers_.writes.empty());
    }
    EXPECT_EQ(write(kPorts, 0, 1024, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_TRUE(registers_.writes.empty());
}

// Catches a failed write that is swallowed or followed by the remaining writes.
TEST_F(TriggerLineWindowTest, FirstFailedWriteEndsTheWindow) {
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        registers_.writes.clear();
        registers_.failWrite(failing, kSdkFailure);
        EXPECT_EQ(write(1, 0, 2048, 64), kSdkFailure);
        const std::vector<RoleWrite> all = lineWindowWrites(1, 2048, 64, 2048);
        EXPECT_EQ(registers_.writes, std::vector<RoleWrite>(all.begin(), all.begin() + failing));
    }
}

}  // namespace
}  // namespace tarv::test
