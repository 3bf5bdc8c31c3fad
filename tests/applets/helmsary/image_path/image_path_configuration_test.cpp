// Helmsary's image-path component configurations (camera simulator, lookup table) against the configurations
// the kit's suites run on.
#include <gtest/gtest.h>

#include "helmsary/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than the kit's
// preset of 16 pixels per clock, and a gray table of other bits, gains, types, sections or ids than the kit's
// gray table with the 10 bits of the image path in and out and gains up to 1024.
TEST(HelmsaryImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    EXPECT_EQ(helmsary::constants().pixelDepth, 10);
    const kit::LookupTableConfig grayTable = test_support::grayTableOfBits(10, 1024.0);
    test_support::expectComponents(helmsary::definition(),
                                   {&kit::kSixteenPixelsPerClockSimulator, &grayTable, nullptr});
}

}  // namespace
