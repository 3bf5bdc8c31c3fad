// Cindara.so: two gray area-scan CoaXPress cameras, two links each, 8 bit.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/noise_filter.h"
#include "tarv/kit/components/shading.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::cindara {
namespace {

// Mono8 only, gray 8-bit output; the timeout is the SDK's own, handed on for the port's DMA channel.
constexpr kit::OutputFormatConfig kOutputFormat =
    kit::outputFormat(kit::pixelFormatMono8Entries, kit::cxpTriggerPacketModeEntries, kit::grayFormatEntries,
                      kit::bitAlignmentEntries);

// The shading buffer of each camera covers 16384 x 8192 pixels, its x values in units of 8 pixels; the
// window's offsets stop where a narrowest region (32 x 2) still fits.
constexpr kit::ShadingWindow kShadingWindow = [] {
    kit::ShadingWindow w{};
    w.xUnit = 8;
    w.xOffsetMax = 16352;
    w.yExtent = 8192;
    w.yOffsetMax = 8190;
    return w;
}();
constexpr kit::ShadingWindow kShadingWindows[] = {kShadingWindow};

// Two links per camera: the kit's frame buffer with regions of at least 32 x 2 pixels. The part of the
// region inside the shading buffer follows every region value.
constexpr kit::RegionOfInterestConfig kRegionOfInterest =
    kit::multi_camera_area::regionOfInterest(kSmallestRegion, kShadingWindows);

// Shading: 16384 x 8192 entries of 8 bits per port; offsets in 8-bit levels (255 marks a dead pixel), gains
// with 6 fraction bits (64 = 1.0); normalisation values 0..255; one file per buffer, loaded together.
const kit::ShadingConfig kShading = kit::eightBitShading(kit::ShadingUploadLayout::OneFilePerBuffer);

// The median noise filter of each port, switched On (1) or Off (0).
kit::NoiseFilterConfig makeNoiseFilter() {
    kit::NoiseFilterConfig c{};
    c.entries = kit::onOffEntries;
    return c;
}
const kit::NoiseFilterConfig kNoiseFilter = makeNoiseFilter();

// The shading before the trigger; the gray table and the noise filter after it.
const kit::ComponentEntry kBeforeTrigger[] = {
    kit::component<kit::Shading>(kShading),
};
const kit::ComponentEntry kAfterTrigger[] = {
    kit::component<kit::LookupTable>(kit::grayLookupTable8()),
    kit::component<kit::NoiseFilter>(kNoiseFilter),
};

// Four pulse-form generators and four trigger outputs per port over the twelve-row output-source table
// (port 0 has no slave mode, so it cannot follow port 1), and 12 pixels per 8 ns clock: the set's.
kit::multi_camera_area::Applet makeCindara() {
    kit::multi_camera_area::Applet a;
    a.identity.typeName = "Cindara";
    a.identity.version = "2.4";
    a.identity.portCount = kPortCount;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys = kit::SettingsKeys::UpperCased;
    a.tables = kit::tablesOf(registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows,
                             dispatchRows, infoAnswers, enumerationTables, defaultRows, configKeys);
    a.tables.configurationClosing = kit::rows::shadingConfigurationClosing;
    a.outputFormat = &kOutputFormat;
    a.regionOfInterest = &kRegionOfInterest;
    a.beforeTrigger = kBeforeTrigger;
    a.afterTrigger = kAfterTrigger;
    return a;
}

const kit::multi_camera_area::Applet cindara = makeCindara();

}  // namespace

const kit::multi_camera_area::Applet& constants() {
    return cindara;
}

// Start-up after the tree runs in list order on each port: the simulator's start values, then the shading
// gain normalisation node made read-only (the shading component's place in the list), then the trigger
// channel brought to rest.
const kit::AppletDefinition& definition() {
    return kit::multi_camera_area::definition<cindara>();
}

}  // namespace tarv::cindara
