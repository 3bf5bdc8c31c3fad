/*
 * Describes the two-camera gray line-scan form. twoCameraForm builds, once, a Form holding the
 * register list, geometry counts, 12-bit depth and pointers to the 12-bit output-format,
 * lookup-table and simulator configs. treeForm derives the parameter-tree limits from any such
 * form. The output-format and lookup-table configs are function statics, so the pointers stored in
 * the form stay valid for the life of the program.
 */
#include "tarv/kit/gray_line_scan/form.h"

#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit::gray_line_scan {

namespace {

// clang-format off
constexpr ValueWord kPixelFormatWords[] = {{257, 0}, {258, 1}, {259, 2}};        // Mono8, Mono10, Mono12
constexpr ValueWord kFormatWords[] = {{1, 0}, {3, 1}, {21, 2}, {22, 3}};  // FG_GRAY16, FG_GRAY, FG_GRAY10, FG_GRAY12
// clang-format on

const OutputFormatConfig& twelveBitOutputFormat() {
    static const OutputFormatConfig config = [] {
        OutputFormatConfig c = outputFormat(pixelFormatMonoEntries, cxpTriggerPacketModeEntries,
                                            grayOutputFormatEntries, bitAlignmentEntries);
        c.pixelFormatWords = kPixelFormatWords;
        c.formatWords = kFormatWords;
        c.writesBitAlignment = true;
        return c;
    }();
    return config;
}

const LookupTableConfig& twelveBitLookupTable() {
    static const LookupTableConfig config = [] {
        LookupTableConfig c = grayLookupTable8();
        c.inBits = 12;
        c.outBits = 12;
        c.gainMax = 4096.0;
        return c;
    }();
    return config;
}

}  // namespace

const Form& twoCameraForm() {
    static const Form form = [] {
        Form f;
        f.registers = registerList;
        f.pixelStep = 16;
        f.dramBuffers = 2;
        f.mirrorMemories = 4;
        f.pixelDepth = 12;
        // The address is taken from a static object, not a temporary, so the form may keep it.
        f.outputFormat = &twelveBitOutputFormat();
        f.lookupTable = &twelveBitLookupTable();
        f.simulator = &twelvePixelsPerClockSimulator();
        return f;
    }();
    return form;
}

TreeForm treeForm(const Form& form, std::int32_t minimumWidth) {
    // treeForm dereferences lookupTable and outputFormat without checking them, so both must be
    // set on the form it is given.
    const LookupTableConfig& lut = *form.lookupTable;
    TreeForm t{};
    t.pixelFormats = form.outputFormat->pixelFormats;
    t.formats = form.outputFormat->formats;
    t.minimumWidth = minimumWidth;
    t.pixelStep = form.pixelStep;
    // For this form, inBits 12 gives 1 << 12 = 4096 entries, and outBits 12 gives a maximum value
    // of 4096 - 1 = 4095.
    t.lutEntries = std::int32_t{1} << lut.inBits;
    t.lutMax = (std::int32_t{1} << lut.outBits) - 1;
    t.gainMax = lut.gainMax;
    return t;
}

}  // namespace tarv::kit::gray_line_scan
