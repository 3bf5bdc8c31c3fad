// The single-camera gray area-scan applets with shading: the shared tables (tables.h) and one component
// list, configured by the applet's constants. An applet folder gives its constants and its own tables
// and takes its definition from here, its constants set member by member:
//
//     const Applet helmsary = [] {
//         Applet a;
//         a.identity.typeName = "Helmsary";
//         ...
//         return a;
//     }();
//     const AppletDefinition& definition() { return single_camera_area::definition<helmsary>(); }
//
// One camera on DMA port 0 only: every other DMA index is refused with -2070 before the id is looked at.
// Bit 0 of Std_entry's flags is refused with -2070 before anything is created; "inspect.conf" keeps the
// case of its sections and keys.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/noise_filter.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/shading.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/single_camera_area/tables.h"

namespace tarv::kit::single_camera_area {

// The region's shape beside the shared extents: the smallest width, the step of width and x offset, and
// the x unit of the two shading windows. A window's x offset is kept to the last place the smallest region
// fits in the 16384-pixel buffer.
struct RegionShape {
    std::uint32_t widthMin = 32;
    std::uint32_t step = 16;
    std::uint32_t shadingXUnit = 8;
};

// How the design takes the output format and bit alignment: through its select registers (the format's
// word and the alignment written), or not at all (both only kept, the design has no such registers), or as
// the Bayer applets' colour output paths (each format's row of four words, the alignment written; the
// pixel format is then the Bayer phase's), or through the output paths the design reports at start-up
// (with DynamicShift and the custom shift; the pixel format then writes the region's width again).
enum class OutputSelect { Written, Kept, ColourPaths, DiscoveredPaths };

// Where the one camera's DRAM buffers report their parallelism, for buffers that keep whole lines of it
// (DramXWindow::parallelism).
inline constexpr const char* kBufferParallelism[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_ParallelismAtBuffer"};

// DRAM buffers that take the region on a 25-pixel grid in x, cut to it by the region stage: the x offset
// writes the buffers' x lengths first.
constexpr DramXWindow twentyFivePixelGrid() {
    DramXWindow window;
    window.grid = 25;
    window.offsetRewritesLength = true;
    return window;
}

// The entries of the shading coefficient buffers, each buffer uploaded as an even/odd pair of byte files.
enum class ShadingEntries : std::uint8_t {
    // 16 bits: offsets in levels of the image path's bits with the rest of the 16 bits as fraction (65535
    // marks a dead pixel), gains with 12 fraction bits, normalisation up to the path's full scale; an entry
    // goes as two samples, so each file is as wide as the buffer.
    Wide,
    // The 8-bit format (eightBitShading): one sample per entry, files of half the buffer's width.
    EightBit,
};

// Components of the set's list an applet can leave out while its design takes another form of them
// (bits of Applet::leftOut); their operations then answer as no component serves them.
enum AreaComponent : unsigned {
    kOutputFormatComponent = 1u << 0,
    kRegionOfInterestComponent = 1u << 1,
    kShadingComponent = 1u << 2,
    kLookupTableComponent = 1u << 3,  // the gray table
    kNoiseFilterComponent = 1u << 4,
};

// The identity every applet of the set shares: one camera port, "inspect.conf" as written, bit 0 of
// Std_entry's flags refused. The applet adds its type name, version and hardware-applet file.
inline AppletIdentity setIdentity() {
    AppletIdentity identity;
    identity.portCount = kPortCount;
    identity.settingsKeys = SettingsKeys::AsWritten;
    identity.flagBit0 = tarv::framework::FlagBit0Policy::Refuse;
    return identity;
}

// What one applet of the set is beside the shared tables: its identity, the bits of its image path and its
// own tables (made from the functions of tables.h where they follow the constants).
struct Applet {
    AppletIdentity identity = setIdentity();
    std::int32_t pixelDepth = 0;  // bits per pixel of the image path: FG_PIXELDEPTH, the lookup table's bits
    // The applet's register list, cache, tree, defaults, Info answers and enumerations (enumerationTables():
    // row 0 holds the pixel formats); its registry, dispatch rows, keys and closing calls are the set's or
    // its image path's.
    AppletTables tables{};
    std::uint32_t regionXExtent = 0;    // width + x offset at most
    DramXWindow dramX{};                // the DRAM buffers' x window beside the region's
    CameraSimulatorConfig simulator{};  // pixels per clock, rate limit, reported pixel frequency
    RegionShape region{};
    OutputSelect output = OutputSelect::Written;
    ShadingEntries shadingEntries = ShadingEntries::Wide;
    unsigned leftOut = 0;                 // AreaComponent bits: none, the whole list
    Table<ValueWord> pixelFormatWords{};  // the pixel-depth selector's word per pixel format (none: kept)
    // The registry, dispatch rows and configuration keys of an image path other than the gray shading one
    // (bayer_tables.h); none: the set's.
    const ImagePathTables* imagePath = nullptr;
    // Components of the applet's own image path (its colour stages), in the list before the trigger.
    Table<ComponentEntry> imagePathComponents{};
    // FG_BITALIGNMENT's entries (the applet's enumeration table of them).
    EnumerationTable bitAlignments = bitAlignmentEntries;
};

// An applet of the set's Bayer form (Kalmirot, Lunderac): the colour output paths, the Bayer registry,
// dispatch rows and configuration keys (bayer_tables.h), neither gray table nor noise filter nor shading;
// its colour stages in the list before the trigger, and the components `leftOut` names left out as well.
Applet bayerApplet(Applet applet, Table<ComponentEntry> colourStages, unsigned leftOut = 0);

// The colour stages of a Bayer applet in list order: the Bayer phase of the applet's formats (which serves
// the pixel format and follows the region's offsets), the white balance (gains to 4095/1024) and the
// applet's three colour tables. The list points at both configurations, which outlive it.
using BayerColourStages = std::array<ComponentEntry, 3>;
BayerColourStages bayerColourStages(const BayerPhaseConfig& phase, const LookupTableConfig& tables);

// The pixel formats are written as the applet's words to its pixel-depth selector, or only kept when it
// has none (the design takes one depth); the formats are the applet's FG_FORMAT table. Where the design
// selects them, gray 8, 16 and 10 bits out are written as select codes 1, 0 and 2 and the bit alignment as it
// is; otherwise both are only kept. The timeout is the SDK's own.
OutputFormatConfig outputFormatConfig(const Applet& applet);

// The two shading buffers of 16384 x 8192 pixels, x counted in the applet's unit; offsets kept to the
// last place of the smallest region and the last two lines.
using ShadingBufferWindows = std::array<ShadingWindow, 2>;
constexpr ShadingBufferWindows shadingBufferWindows(const RegionShape& shape) {
    ShadingWindow buffer{};
    buffer.xUnit = shape.shadingXUnit;
    buffer.xOffsetMax = 16384 - shape.widthMin;
    buffer.yExtent = 8192;
    buffer.yOffsetMax = 8190;
    return {buffer, buffer};
}

// Regions from the applet's smallest width and 2 lines, width and x in the applet's steps, into the two
// DRAM buffers A_0 and A_1, each followed by the two shading windows where the applet keeps its shading;
// the applet's x extent and DRAM x window.
constexpr RegionOfInterestConfig regionOfInterestConfig(const Applet& applet,
                                                        const ShadingBufferWindows& windows) {
    const bool shading = (applet.leftOut & kShadingComponent) == 0;
    return twoDramBufferRegionOfInterest(applet.region.widthMin, applet.region.step, applet.regionXExtent,
                                         applet.dramX,
                                         shading ? Table<ShadingWindow>(windows) : Table<ShadingWindow>());
}

// Version 3.0 of the hardware applet, the image path's bits, four CoaXPress channels on the board; the
// fill level is the fuller of the two DRAM buffers.
constexpr StatusValuesConfig statusValuesConfig(const Applet& applet) {
    StatusValuesConfig c = version3Status8Bit(applet.identity.hardwareAppletFile, 2);
    c.pixelDepth = applet.pixelDepth;
    return c;
}

// Shading of the one camera: 16384 x 8192 entries in the applet's entry format (the dead-pixel threshold
// up to the normalisation scale), each buffer uploaded as an even/odd pair of byte files.
ShadingConfig shadingConfig(const Applet& applet);

// One gray table of 2^bits entries, bits in and out, gains up to 2^bits; files with a "[gray]" section
// of table id 3.
LookupTableConfig lookupTableConfig(const Applet& applet);

// The median noise filter, On (1) or Off (0).
constexpr NoiseFilterConfig noiseFilterConfig() {
    return {onOffEntries};
}

// The definition of an applet of these constants: its facts (with the image and icon its library
// embeds), the shared and its own tables, and the component list.
AppletDefinition defineApplet(const AppletFacts& facts, const Applet& applet,
                              Table<ComponentEntry> components);

// A list entry the applet keeps unless its leftOut names the component; a left-out entry has no factory.
inline ComponentEntry unlessLeftOut(const Applet& applet, AreaComponent which, ComponentEntry entry) {
    return (applet.leftOut & which) != 0 ? ComponentEntry{nullptr, nullptr} : entry;
}

// The entries of a list that have a factory, in list order.
std::vector<ComponentEntry> keptComponents(Table<ComponentEntry> list);
// The same for the set's list before the trigger, the applet's own image-path components, then the rest.
std::vector<ComponentEntry> keptComponents(Table<ComponentEntry> head, Table<ComponentEntry> own,
                                           Table<ComponentEntry> tail);

// One definition per applet, made on first use. The component list's order is each port's post-tree
// start-up order: the simulator's start values, the shading normalisation node made read-only (or the
// applet's own image-path steps), then the trigger brought to rest.
template <const Applet& applet>
const AppletDefinition& definition() {
    static const OutputFormatConfig outputFormat = outputFormatConfig(applet);
    static const ShadingBufferWindows windows = shadingBufferWindows(applet.region);
    static const RegionOfInterestConfig region = regionOfInterestConfig(applet, windows);
    static const StatusValuesConfig status = statusValuesConfig(applet);
    static const ShadingConfig shading = shadingConfig(applet);
    static const LookupTableConfig lookupTable = lookupTableConfig(applet);
    static const NoiseFilterConfig noiseFilter = noiseFilterConfig();
    static const TriggerConfig& trigger = eightOutputTrigger();
    // clang-format off
    static const ComponentEntry head[] = {
        unlessLeftOut(applet, kOutputFormatComponent, component<OutputFormat>(outputFormat)),
        unlessLeftOut(applet, kRegionOfInterestComponent, component<RegionOfInterest>(region)),
        component<StatusValues>(status),
        component<CameraSimulator>(applet.simulator),
        unlessLeftOut(applet, kShadingComponent, component<Shading>(shading)),
    };
    static const ComponentEntry tail[] = {
        component<AreaTrigger>(trigger),
        unlessLeftOut(applet, kLookupTableComponent, component<LookupTable>(lookupTable)),
        unlessLeftOut(applet, kNoiseFilterComponent, component<NoiseFilter>(noiseFilter)),
    };
    // clang-format on
    static const std::vector<ComponentEntry> components =
        keptComponents(head, applet.imagePathComponents, tail);
    static const AppletDefinition d =
        defineApplet(factsOf(applet.identity), applet, {components.data(), components.size()});
    return d;
}

}  // namespace tarv::kit::single_camera_area
