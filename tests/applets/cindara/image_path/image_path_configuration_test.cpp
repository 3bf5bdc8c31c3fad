// Cindara's image-path component configurations (camera simulator, lookup table, region of interest) against
// the configurations the kit's suites run on.
#include <gtest/gtest.h>

#include "cindara/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than the kit's
// preset of 12 pixels per clock, a lookup table other than the kit's 8-bit gray table, and a region of
// another smallest size, step, extent, period, shading window or buffer layout than the frame buffer of
// regions from 32 x 2 pixels with one shading buffer of 16384 x 8192 pixels in x units of 8.
TEST(CindaraImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    constexpr kit::ShadingWindow kWindow[] = {{8, 16352, 8192, 8190}};
    kit::RegionOfInterestConfig region{};
    region.widthMin = 32;
    region.alignment = 16;
    region.xExtent = 16384;
    region.heightMin = 2;
    region.yExtent = 65535;
    region.periodMax = 256;
    region.shadingWindows = kWindow;
    region.frameBuffers = 1;
    test_support::expectComponents(
        cindara::definition(), {&kit::twelvePixelsPerClockSimulator(), &kit::grayLookupTable8(), &region});
}

}  // namespace
