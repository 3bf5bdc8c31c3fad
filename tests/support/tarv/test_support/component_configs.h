// An applet definition's component configurations as the kit makes its components from them: found in
// the component list by component type, and compared member by member with a configuration the test
// writes out (from literals or a kit preset), so that an applet's own constants are pinned where the
// kit's suites run on configurations of their own.
#pragma once

#include <gtest/gtest.h>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/region_of_interest.h"

namespace tarv::test_support {

// The configuration the definition's list hands to the component of this type (the first entry of
// it), or null.
template <class Component, class Config>
const Config* componentConfig(const kit::AppletDefinition& definition) {
    // The component type is recognised by its maker function. Each entry's make pointer is
    // compared with the address of this makeComponent<Component, Config> instantiation, so a
    // Config type that does not match the component's own finds no entry.
    const auto make = &kit::detail::makeComponent<Component, Config>;
    for (const kit::ComponentEntry& entry : definition.components) {
        // Only the first matching entry is returned. Its config pointer is cast back to the Config
        // type that its maker was instantiated with.
        if (entry.make == make) return static_cast<const Config*>(entry.config);
    }
    // Null means the list has no component of this type. expectComponent reports that as a fatal
    // failure of the component's check.
    return nullptr;
}

// Tables are compared by size and starting position, not row by row. The expected configuration
// must therefore point at the same table data the definition uses, such as a kit preset's tables,
// or the check fails even when the rows are equal.
template <class Row>
void expectSameTable(kit::Table<Row> actual, kit::Table<Row> expected, const char* what) {
    EXPECT_EQ(actual.size(), expected.size()) << what;
    EXPECT_EQ(actual.begin(), expected.begin()) << what;
}

// The three scalar settings are compared directly. The register roles are compared through an
// array of member pointers, so one loop covers every listed role.
inline void expectSameSimulator(const kit::CameraSimulatorConfig& actual,
                                const kit::CameraSimulatorConfig& expected) {
    EXPECT_EQ(actual.pixelsPerClock, expected.pixelsPerClock);
    EXPECT_EQ(actual.rateLimit, expected.rateLimit);
    EXPECT_EQ(actual.reportedPixelFrequency, expected.reportedPixelFrequency);
    const kit::CameraSimulatorRoles& a = actual.roles;
    const kit::CameraSimulatorRoles& e = expected.roles;
    // Fifteen roles are listed. A role added to CameraSimulatorRoles but not to this array is
    // never compared.
    const kit::RegisterRole kit::CameraSimulatorRoles::*const roles[] = {
        &kit::CameraSimulatorRoles::imageWidth,      &kit::CameraSimulatorRoles::lineGap,
        &kit::CameraSimulatorRoles::imageHeight,     &kit::CameraSimulatorRoles::frameGap,
        &kit::CameraSimulatorRoles::activePixels,    &kit::CameraSimulatorRoles::sequenceLength,
        &kit::CameraSimulatorRoles::repeatDivisor,   &kit::CameraSimulatorRoles::pixelClockMode,
        &kit::CameraSimulatorRoles::enable,          &kit::CameraSimulatorRoles::patternEnableX,
        &kit::CameraSimulatorRoles::patternYDivisor, &kit::CameraSimulatorRoles::patternOffset,
        &kit::CameraSimulatorRoles::rollDivisor,     &kit::CameraSimulatorRoles::freeRunSelect,
        &kit::CameraSimulatorRoles::triggerValveMode};
    for (const auto role : roles) EXPECT_EQ(a.*role, e.*role);
}

inline void expectSameLookupTable(const kit::LookupTableConfig& actual,
                                  const kit::LookupTableConfig& expected) {
    EXPECT_EQ(actual.inBits, expected.inBits);
    EXPECT_EQ(actual.outBits, expected.outBits);
    EXPECT_EQ(actual.processingType, expected.processingType);
    EXPECT_EQ(actual.fileType, expected.fileType);
    EXPECT_EQ(actual.implementationType, expected.implementationType);
    // ASSERT ends this comparison when the colour counts differ, because the loop below indexes
    // both lists up to the actual size.
    ASSERT_EQ(actual.colours.size(), expected.colours.size());
    for (std::size_t c = 0; c < actual.colours.size(); ++c) {
        // STREQ compares the section names as C strings, so equal text held at different addresses
        // passes.
        EXPECT_STREQ(actual.colours[c].fileSection, expected.colours[c].fileSection);
        EXPECT_EQ(actual.colours[c].fileTableId, expected.colours[c].fileTableId);
    }
    expectSameTable(actual.types, expected.types, "types");
    expectSameTable(actual.invertEntries, expected.invertEntries, "invert entries");
    EXPECT_EQ(actual.offsetMin, expected.offsetMin);
    EXPECT_EQ(actual.offsetMax, expected.offsetMax);
    EXPECT_EQ(actual.gainMin, expected.gainMin);
    EXPECT_EQ(actual.gainMax, expected.gainMax);
    EXPECT_EQ(actual.gammaMin, expected.gammaMin);
    EXPECT_EQ(actual.gammaMax, expected.gammaMax);
}

inline void expectSameRegion(const kit::RegionOfInterestConfig& actual,
                             const kit::RegionOfInterestConfig& expected) {
    EXPECT_EQ(actual.widthMin, expected.widthMin);
    EXPECT_EQ(actual.alignment, expected.alignment);
    EXPECT_EQ(actual.xExtent, expected.xExtent);
    EXPECT_EQ(actual.heightMin, expected.heightMin);
    EXPECT_EQ(actual.yExtent, expected.yExtent);
    EXPECT_EQ(actual.periodMax, expected.periodMax);
    // As with the colours, unequal window counts stop the comparison before the loop indexes past
    // the shorter list.
    ASSERT_EQ(actual.shadingWindows.size(), expected.shadingWindows.size());
    for (std::size_t w = 0; w < actual.shadingWindows.size(); ++w) {
        // Each failure inside the loop is labelled with the window's index, since the window
        // members have the same names in every iteration.
        SCOPED_TRACE(::testing::Message() << "shading window " << w);
        EXPECT_EQ(actual.shadingWindows[w].xUnit, expected.shadingWindows[w].xUnit);
        EXPECT_EQ(actual.shadingWindows[w].xOffsetMax, expected.shadingWindows[w].xOffsetMax);
        EXPECT_EQ(actual.shadingWindows[w].yExtent, expected.shadingWindows[w].yExtent);
        EXPECT_EQ(actual.shadingWindows[w].yOffsetMax, expected.shadingWindows[w].yOffsetMax);
    }
    EXPECT_EQ(actual.lineScan.dramBuffers, expected.lineScan.dramBuffers);
    EXPECT_EQ(actual.lineScan.mirrorMemories, expected.lineScan.mirrorMemories);
    EXPECT_EQ(actual.lineScan.yOffsetMax, expected.lineScan.yOffsetMax);
    EXPECT_EQ(actual.frameBuffers, expected.frameBuffers);
    EXPECT_EQ(actual.dramX.grid, expected.dramX.grid);
    EXPECT_EQ(actual.dramX.offsetRewritesLength, expected.dramX.offsetRewritesLength);
    expectSameTable(actual.dramX.parallelism, expected.dramX.parallelism, "parallelism");
}

// What an applet's definition hands its components; a null member is not checked.
struct ExpectedComponents {
    // Each member points at a configuration the test writes out and still owns; only the members
    // that are set are compared.
    const kit::CameraSimulatorConfig* simulator = nullptr;
    const kit::LookupTableConfig* lookupTable = nullptr;
    const kit::RegionOfInterestConfig* region = nullptr;
};

// compare is a plain function pointer, so each of the three expectSame functions passes through
// the same lookup and trace. The ASSERT on a missing component returns only from this helper, so
// the next component is still checked.
template <class Component, class Config>
void expectComponent(const kit::AppletDefinition& definition, const Config* expected,
                     void (*compare)(const Config&, const Config&), const char* what) {
    if (expected == nullptr) return;
    SCOPED_TRACE(what);
    const Config* actual = componentConfig<Component, Config>(definition);
    ASSERT_NE(actual, nullptr);
    compare(*actual, *expected);
}

// The components are checked in a fixed order and independently. A test that gives only the lookup
// table checks nothing else.
inline void expectComponents(const kit::AppletDefinition& definition, const ExpectedComponents& expected) {
    expectComponent<kit::CameraSimulator>(definition, expected.simulator, &expectSameSimulator,
                                          "camera simulator");
    expectComponent<kit::LookupTable>(definition, expected.lookupTable, &expectSameLookupTable,
                                      "lookup table");
    expectComponent<kit::RegionOfInterest>(definition, expected.region, &expectSameRegion,
                                           "region of interest");
}

// The kit's gray table with `bits` in and out and gains up to gainMax, written out.
inline kit::LookupTableConfig grayTableOfBits(std::uint32_t bits, double gainMax) {
    // The kit's 8-bit gray preset is the starting point, and only bits and gainMax are overridden.
    // The types and invert-entry tables therefore remain the preset's own data, which
    // expectSameTable needs. For example, grayTableOfBits(12, 4096.0) gives 12 bits in, 12 bits
    // out and a gainMax of 4096.
    kit::LookupTableConfig c = kit::grayLookupTable8();
    c.inBits = bits;
    c.outBits = bits;
    c.gainMax = gainMax;
    return c;
}

}  // namespace tarv::test_support
