// Pellucast's enumeration tables, in the order Info fills its name table from them.
#include "tables.h"

namespace tarv::pellucast {

// RAM module k has its difference image at 16 k and its error image at 256 + 16 k.
constexpr kit::EnumerationEntry outputSelectEntries[] = {
    {"DMA Performance", 257, "FG_DMA_PERFORMANCE"}, {"Camera", 258, "FG_CAMERA"},
    {"RAM 0 Difference", 0, "FG_RAM0_DIFFERENCE"},  {"RAM 0 Errors", 256, "FG_RAM0_ERRORS"},
    {"RAM 1 Difference", 16, "FG_RAM1_DIFFERENCE"}, {"RAM 1 Errors", 272, "FG_RAM1_ERRORS"},
    {"RAM 2 Difference", 32, "FG_RAM2_DIFFERENCE"}, {"RAM 2 Errors", 288, "FG_RAM2_ERRORS"},
    {"RAM 3 Difference", 48, "FG_RAM3_DIFFERENCE"}, {"RAM 3 Errors", 304, "FG_RAM3_ERRORS"},
};
// FG_DMA_PERFORMANCE_OUTPUT_MODE picks one of these; its default and cache start value are both 1,
// maximum.
constexpr kit::EnumerationEntry dmaPerformanceEntries[] = {
    {"DMA Performance Off", 0, "FG_DMA_PERFORMANCE_OFF"},
    {"DMA Performance Maximum", 1, "FG_DMA_PERFORMANCE_MAXIMUM"},
    {"DMA Performance Custom Framerate", 2, "FG_DMA_PERFORMANCE_CUSTOM_FRAMERATE"},
};
// FG_TRIGGERCAMERA_OUT_SELECT's choices, listed On first though the parameter starts at 0, Off.
constexpr kit::EnumerationEntry onOffEntries[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}};
// The only format, so FG_FORMAT's default and cache start value of 3 name this entry.
constexpr kit::EnumerationEntry formatEntries[] = {{"Gray 8bit", 3, "FG_GRAY"}};
// Shared by the RAM enables and the error injections; a RAM enable writes 1 only when set to 1.
constexpr kit::EnumerationEntry yesNoEntries[] = {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}};
constexpr kit::EnumerationEntry ledModeEntries[] = {{"Manual", 0, "FG_MANUAL"}, {"Counter", 1, "FG_COUNTER"}};
// One entry: 1 is FG_GENERATE_TEST_EVENT's only choice.
constexpr kit::EnumerationEntry testEventEntries[] = {{"Apply", 1, "FG_APPLY"}};

// Info fills its name table in this order, so moving a table changes the names it reports.
constexpr std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables = {
    {outputSelectEntries, dmaPerformanceEntries, onOffEntries, formatEntries, yesNoEntries, ledModeEntries,
     testEventEntries}};

}  // namespace tarv::pellucast
