// Brelmont's image-path component configurations (camera simulator, lookup table, region of interest) against
// the configurations the kit's suites run on.
#include <gtest/gtest.h>

#include "brelmont/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than 8 pixels
// per 8 ns clock with R and the reported frequency the largest doubles below 1e9 and 1000, a lookup table
// other than the kit's 8-bit gray table, and a region other than the frame buffer of regions from 16 x 1
// pixels without shading windows.
TEST(BrelmontImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    const kit::CameraSimulatorConfig simulator{8, 999999999.9999999, 999.9999999999999, {}};
    kit::RegionOfInterestConfig region{};
    region.widthMin = 16;
    region.alignment = 16;
    region.xExtent = 16384;
    region.heightMin = 1;
    region.yExtent = 65535;
    region.periodMax = 256;
    region.frameBuffers = 1;
    test_support::expectComponents(brelmont::definition(), {&simulator, &kit::grayLookupTable8(), &region});
}

}  // namespace
