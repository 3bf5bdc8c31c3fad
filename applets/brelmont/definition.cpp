// Brelmont.so: four gray area-scan CoaXPress cameras, one link each, 8 bit.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/multi_camera_area/definition.h"

namespace tarv::brelmont {
namespace {

// Mono8 only, gray 8-bit output; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config = kit::outputFormat(
        pixelFormatEntries, cxpTriggerPacketModeEntries, formatEntries, bitAlignmentEntries);
    return config;
}

// The kit's frame buffer; regions of at least 16 x 1 pixels.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config =
        kit::multi_camera_area::regionOfInterest(kSmallestRegion);
    return config;
}

// Two pulse-form generators and two trigger outputs per port, the eight-row output-source table; port 0
// has no slave mode, so it cannot follow another port. The transitions are the kit's.
const kit::TriggerConfig& triggerConfig() {
    static const kit::TriggerConfig config = [] {
        kit::TriggerConfig c{};
        c.generatorCount = 2;
        c.triggerOutputCount = 2;
        c.widthRounds[0] = true;  // generator 0's width rounds to the nearest tick, generator 1's truncates
        c.widthRounds[1] = false;
        c.outputSources = outputSources;
        c.constantLevelCode = kConstantLevelCode;
        c.sourceCodeBits = 2;  // source codes 0 to 3
        c.enumerations = kit::sharedTriggerEnumerations(pulseGeneratorEntries);
        c.accessNodes = kit::triggerAccessNodes(c.generatorCount, c.triggerOutputCount);
        c.transitions = kit::defaultTriggerTransitions();
        return c;
    }();
    return config;
}

// 8 pixels per 8 ns clock, so at most 10^9 pixels per second, reported as 999.9999999999999 MHz. The rate
// limit is the largest double below 10^9: the pixel rate must stay below the clock's 10^9.
const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    static const kit::CameraSimulatorConfig config = [] {
        kit::CameraSimulatorConfig c{};
        c.pixelsPerClock = 8;
        c.rateLimit = 999999999.9999999;
        c.reportedPixelFrequency = 999.9999999999999;
        return c;
    }();
    return config;
}

// The one gray table of each port, after the trigger.
const kit::ComponentEntry kAfterTrigger[] = {
    kit::component<kit::LookupTable>(kit::grayLookupTable8()),
};

kit::multi_camera_area::Applet makeBrelmont() {
    kit::multi_camera_area::Applet a;
    a.identity.typeName = "Brelmont";
    a.identity.version = "2.4";
    a.identity.portCount = kPortCount;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys =
        kit::SettingsKeys::AsWritten;  // the section is the library's file name as written
    a.tables = kit::tablesOf(registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows,
                             dispatchRows, infoAnswers, enumerationTables, defaultRows, configKeys);
    a.outputFormat = &outputFormatConfig();
    a.regionOfInterest = &regionOfInterestConfig();
    a.trigger = &triggerConfig();
    a.simulator = &cameraSimulatorConfig();
    a.afterTrigger = kAfterTrigger;
    return a;
}

const kit::multi_camera_area::Applet brelmont = makeBrelmont();

}  // namespace

const kit::multi_camera_area::Applet& constants() {
    return brelmont;
}

// Start-up after the tree runs in list order on each port: the simulator's start values before the
// trigger channel is brought to rest.
const kit::AppletDefinition& definition() {
    return kit::multi_camera_area::definition<brelmont>();
}

}  // namespace tarv::brelmont
