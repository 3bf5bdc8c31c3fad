// A fresh SDK handle over the test image on a board of its own, with the SDK reached by name the way an
// applet reaches it, and the simulated board's controls through the host side.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "pelcore5_sim.h"
#include "tarv/abi/sdk_functions.h"
#include "tarv/host/simulated_board.h"
#include "zolbin_sim.h"

struct SdkFunctions {
#define SDK_FUNCTION_FIELD(name) PFN_##name name = nullptr;
    PELCORE5_SDK_FUNCTIONS(SDK_FUNCTION_FIELD)
#undef SDK_FUNCTION_FIELD
    // Looks every function up in `module`; absent ones stay null.
    static SdkFunctions resolve(void* module);
};

class SdkTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    int32_t id(const char* name) const { return sdk.Fg_getParameterIdByName(handle, name); }
    // The trace entry of the latest call.
    tarv::host::TraceEntry lastEntry() const { return board->trace().back(); }

    static char boardToken;
    std::unique_ptr<tarv::host::SimulatedBoard> board;
    SdkFunctions sdk;
    HardwareApplet* applet = nullptr;
    SdkHandle* handle = nullptr;
};
