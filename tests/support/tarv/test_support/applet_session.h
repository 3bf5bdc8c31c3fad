// The applet of an end-to-end test binary (TARV_APPLET_PATH, named by its CMake target) as the SDK loads
// it, started on the simulated board, and a fixture that starts every test with a clean board.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "tarv/host/applet.h"
#include "tarv/test_support/host_session.h"

namespace tarv::test_support {

inline std::shared_ptr<host::AppletLibrary> appletUnderTest() {
    return appletLibrary(TARV_APPLET_PATH);
}

inline std::unique_ptr<host::Applet> startApplet(
    std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
    std::shared_ptr<host::AppletLibrary> library = appletUnderTest()) {
    return host::Applet::start(std::move(library), nullptr, flags, errorWord);
}

// Flag bit 0 of Std_entry: the defaults are skipped.
constexpr std::int32_t kSkipDefaults = 1;

class OnCleanBoard : public ::testing::Test {
  protected:
    void SetUp() override { simulatedBoard().reset(); }
};

}  // namespace tarv::test_support
