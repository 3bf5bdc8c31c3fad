// Jorvesse's image-path component configurations (camera simulator, lookup table) against the configurations
// the kit's suites run on.
#include <gtest/gtest.h>

#include "jorvesse/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than the kit's
// preset of 20 pixels per clock, and a gray table of other bits, gains, types, sections or ids than the kit's
// gray table with the 8 bits of the image path in and out and gains up to 256.
TEST(JorvesseImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    EXPECT_EQ(jorvesse::constants().pixelDepth, 8);
    const kit::LookupTableConfig grayTable = test_support::grayTableOfBits(8, 256.0);
    test_support::expectComponents(jorvesse::definition(),
                                   {&kit::kTwentyPixelsPerClockSimulator, &grayTable, nullptr});
}

}  // namespace
