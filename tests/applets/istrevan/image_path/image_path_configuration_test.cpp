// Istrevan's image-path component configurations (camera simulator, lookup table) against the configurations
// the kit's suites run on.
#include <gtest/gtest.h>

#include "istrevan/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than the kit's
// preset of 12 pixels per clock, and a gray table of other bits, gains, types, sections or ids than the kit's
// gray table with the 12 bits of the image path in and out and gains up to 4096.
TEST(IstrevanImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    EXPECT_EQ(istrevan::constants().pixelDepth, 12);
    const kit::LookupTableConfig grayTable = test_support::grayTableOfBits(12, 4096.0);
    test_support::expectComponents(istrevan::definition(),
                                   {&kit::twelvePixelsPerClockSimulator(), &grayTable, nullptr});
}

}  // namespace
