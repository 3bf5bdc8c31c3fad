// Dovrakel's image-path component configurations (camera simulator) against the configurations the kit's
// suites run on.
#include <gtest/gtest.h>

#include "dovrakel/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than the kit's
// preset of 12 pixels per clock.
TEST(DovrakelImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    test_support::expectComponents(dovrakel::definition(),
                                   {&kit::twelvePixelsPerClockSimulator(), nullptr, nullptr});
}

}  // namespace
