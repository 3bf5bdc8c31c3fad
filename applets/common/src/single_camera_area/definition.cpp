/*
 * Turns a single-camera area applet description into its configs and its final definition.
 * bayerApplet switches an applet to colour paths, drops shading, lookup table and noise filter,
 * and points it at the Bayer tables. The config functions read the applet's output mode, shading
 * entries and pixel depth. keptComponents drops entries that have no make function. defineApplet
 * picks the applet's own image-path tables or the mono set and passes everything on to the kit's
 * defineApplet.
 */
#include "tarv/kit/single_camera_area/definition.h"

#include "tarv/kit/components/white_balance.h"
#include "tarv/kit/rows/shading.h"
#include "tarv/kit/single_camera_area/bayer_tables.h"

namespace tarv::kit::single_camera_area {

namespace {

// clang-format off
constexpr ValueWord kFormatWords[] = {{3, 1}, {1, 0}, {21, 2}};  // FG_GRAY, FG_GRAY16, FG_GRAY10
// clang-format on

// The output-format module of the one camera whose paths a design reports.
constexpr const char* kOutputFormatModules[] = {"Device1_Process0_OutputFormat"};

}  // namespace

Applet bayerApplet(Applet applet, Table<ComponentEntry> colourStages, unsigned leftOut) {
    applet.output = OutputSelect::ColourPaths;
    // Whatever the caller left out, these three are left out as well.
    applet.leftOut = leftOut | kShadingComponent | kLookupTableComponent | kNoiseFilterComponent;
    applet.imagePath = &bayerImagePathTables;
    applet.imagePathComponents = colourStages;
    return applet;
}

// Stages in order: Bayer phase, white balance at the gains from whiteBalanceGains4095, then lookup
// table.
BayerColourStages bayerColourStages(const BayerPhaseConfig& phase, const LookupTableConfig& tables) {
    return {component<BayerPhase>(phase), component<WhiteBalance>(whiteBalanceGains4095()),
            component<LookupTable>(tables)};
}

OutputFormatConfig outputFormatConfig(const Applet& applet) {
    // Colour paths come from the colour routine alone and skip the per-mode additions below.
    if (applet.output == OutputSelect::ColourPaths) {
        return colourOutputPaths(cxpTriggerPacketModeEntries, applet.tables.enumerations[kFormatTable],
                                 applet.bitAlignments);
    }
    // The other modes start from the common output format. Discovered-path mode then adds the
    // module list, and written mode adds the format words and the alignment write.
    OutputFormatConfig c =
        outputFormat(applet.tables.enumerations[kPixelFormatTable], cxpTriggerPacketModeEntries,
                     applet.tables.enumerations[kFormatTable], applet.bitAlignments);
    c.pixelFormatWords = applet.pixelFormatWords;
    if (applet.output == OutputSelect::DiscoveredPaths) {
        c.discoveredPathModules = kOutputFormatModules;
        c.pixelFormatRewritesWidth = true;  // the x window follows the buffer's parallelism
    }
    if (applet.output == OutputSelect::Written) {
        c.formatWords = kFormatWords;
        c.writesBitAlignment = true;
    }
    return c;
}

ShadingConfig shadingConfig(const Applet& applet) {
    if (applet.shadingEntries == ShadingEntries::EightBit)
        return eightBitShading(ShadingUploadLayout::EvenOddPairs);
    constexpr std::uint32_t kEntryBits = 16;
    const auto depth = static_cast<std::uint32_t>(applet.pixelDepth);
    ShadingConfig c{};
    c.bufferWidth = 16384;
    c.bufferLines = 8192;
    c.maxLine = 16384;
    c.entryBits = kEntryBits;
    c.offsetPixelBits = depth;
    // The 16-bit entry splits into pixel bits and fraction bits; e.g. depth 12 gives 12 offset
    // bits, 4 fraction bits and a normalisation scale of 4095.
    c.offsetFractionBits = kEntryBits - depth;
    c.gainFractionBits = 12;
    c.normalisationScale = static_cast<double>((1u << depth) - 1u);
    c.upload = ShadingUploadLayout::EvenOddPairs;
    c.onOff = onOffEntries;
    c.apply = applyEntries;
    c.gainCorrectionModes = gainCorrectionModeEntries;
    return c;
}

LookupTableConfig lookupTableConfig(const Applet& applet) {
    // Starts from the 8-bit gray table and widens input and output to the applet's pixel depth.
    LookupTableConfig c = grayLookupTable8();
    c.inBits = static_cast<std::uint32_t>(applet.pixelDepth);
    c.outBits = static_cast<std::uint32_t>(applet.pixelDepth);
    // 2 to the power of inBits, e.g. 256 for 8-bit pixels and 4096 for 12-bit.
    c.gainMax = static_cast<double>(1u << c.inBits);
    return c;
}

std::vector<ComponentEntry> keptComponents(Table<ComponentEntry> list) {
    std::vector<ComponentEntry> kept;
    for (const ComponentEntry& entry : list) {
        // Entries with no make function are dropped, and the rest keep their order.
        if (entry.make != nullptr) kept.push_back(entry);
    }
    return kept;
}

std::vector<ComponentEntry> keptComponents(Table<ComponentEntry> head, Table<ComponentEntry> own,
                                           Table<ComponentEntry> tail) {
    std::vector<ComponentEntry> kept = keptComponents(head);
    // Head first, then own, then tail, each filtered the same way.
    for (const Table<ComponentEntry>& part : {own, tail}) {
        const std::vector<ComponentEntry> more = keptComponents(part);
        kept.insert(kept.end(), more.begin(), more.end());
    }
    return kept;
}

AppletDefinition defineApplet(const AppletFacts& facts, const Applet& applet,
                              Table<ComponentEntry> components) {
    // A copy, so the applet's own tables stay unchanged.
    AppletTables tables = applet.tables;
    ImagePathTables set{};
    set.parameters = parameterRegistry;
    set.dispatch = dispatchRows;
    set.configKeys = configKeys;
    set.configurationClosing = rows::shadingConfigurationClosing;
    // An applet with its own image path, such as one from bayerApplet, replaces parameters,
    // dispatch, config keys and closing calls as one bundle. Otherwise the mono set with shading
    // closing calls is used.
    const ImagePathTables& own = applet.imagePath != nullptr ? *applet.imagePath : set;
    tables.parameters = own.parameters;
    // The event aliases come from the mono tables in either case.
    tables.eventAliases = eventAliases;
    tables.dispatch = own.dispatch;
    tables.configKeys = own.configKeys;
    tables.configurationClosing = own.configurationClosing;
    return kit::defineApplet(facts, tables, components);
}

}  // namespace tarv::kit::single_camera_area
