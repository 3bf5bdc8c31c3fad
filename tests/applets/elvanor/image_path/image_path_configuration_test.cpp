// Elvanor's image-path component configurations (camera simulator, line-scan region) against the
// configurations the kit's suites run on.
#include <gtest/gtest.h>

#include "elvanor/definition.h"
#include "tarv/test_support/component_configs.h"

namespace {

using namespace tarv;

// Catches a simulator of another clock width, rate limit, reported frequency or register roles than 4 pixels
// per 8 ns clock with R and the reported frequency the largest doubles below 5e8 and 500, and a region other
// than lines from 8 pixels in steps of 4 into one DRAM buffer and a line mirror of two memories.
TEST(ElvanorImagePathConfiguration, ComponentsAreTheKitSuitesConfigurations) {
    const kit::CameraSimulatorConfig simulator{4, 499999999.99999994, 499.99999999999994, {}};
    kit::RegionOfInterestConfig region{};
    region.widthMin = 8;
    region.alignment = 4;
    region.xExtent = 16384;
    region.heightMin = 8;
    region.yExtent = 65535;
    region.periodMax = 256;
    region.lineScan.dramBuffers = 1;
    region.lineScan.mirrorMemories = 2;
    region.lineScan.yOffsetMax = 16777216;
    region.frameBuffers = 1;
    test_support::expectComponents(elvanor::definition(), {&simulator, nullptr, &region});
}

}  // namespace
