/*
 * Compares two readings of the process figures and reports, as one string, each figure that grew
 * past its allowance. An empty answer means a run of library loads left no trace. The TLS index is
 * reported on any change, up or down. Handles are reported only when they rise, and the heap only
 * when it grows by the bound or more.
 */
#include "process_figures.h"

namespace library_cycles {

std::string whatGrew(const ProcessFigures& before, const ProcessFigures& after) {
    // Slack for heap growth. For example, 100000 to 362143 bytes (a rise of 262143) stays silent,
    // while 100000 to 362144 bytes is reported.
    constexpr std::uint64_t kHeapGrowthBound = 256 * 1024;
    std::string grew;
    if (after.nextTlsIndex != before.nextTlsIndex)
        grew += "the next TLS index moved from " + std::to_string(before.nextTlsIndex) + " to " +
                std::to_string(after.nextTlsIndex) + "; ";
    if (after.heapBytes >= before.heapBytes + kHeapGrowthBound)
        grew += "the heap grew from " + std::to_string(before.heapBytes) + " to " +
                std::to_string(after.heapBytes) + " bytes; ";
    if (after.handles > before.handles)
        grew += "the handles went from " + std::to_string(before.handles) + " to " +
                std::to_string(after.handles) + "; ";
    return grew;
}

}  // namespace library_cycles
