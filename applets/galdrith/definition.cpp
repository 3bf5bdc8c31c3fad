// Galdrith.so: two gray line-scan CoaXPress cameras, one link each, 12 bits per pixel.
#include "definition.h"

#include "tarv/kit/gray_line_scan/definition.h"
#include "tarv/kit/rows/info.h"

namespace tarv::galdrith {
namespace {

// A line-scan design of the 3.0.2.3 release: its category is "Ostravine:Line"; queries 848 and 2816
// answer 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers({
    "552c6cf8-8cb2-449c-92dc-6250bd5ec24a",  // GUIDs, as the hardware applet records them
    "d601bfaa-34a7-48be-b7dd-dab8f4e46092",
    2,  // ports
    "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
    "CoaXPress "
    "grayscale line scan cameras with 1 port and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 "
    "(6.250 "
    "Gbps).",
    "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1",
    "Galdrith",
    "3.0.2.3.20170807.033123",
    2,  // bits per port
    "Ostravine:Line",
    0,  // query 848
    0,  // query 2816
    "3.0.2.3",
});

// Info names every enumeration of the gray line-scan set but the last, the image trigger's sources: their
// trigger inputs are the trigger input's table, so only the software trigger ("TRGINSOFTWARE") goes, which
// FG_IMGTRIGGERINSRC still offers.
constexpr kit::Table<kit::EnumerationTable> infoNames(kit::gray_line_scan::enumerationTables,
                                                      kit::gray_line_scan::kEnumerationTableCount - 1);

// Widths from 16 pixels: the tree's X offset starts at 16368.
constexpr std::int32_t kMinimumWidth = 16;

kit::gray_line_scan::Applet makeGaldrith() {
    kit::gray_line_scan::Applet a;
    a.identity.typeName = "Galdrith";
    a.identity.version = "2.3";
    a.identity.hardwareAppletFile = "Galdrith.hap";
    a.minimumWidth = kMinimumWidth;
    a.info = infoAnswers;
    a.infoNames = infoNames;
    return a;
}

const kit::gray_line_scan::Applet galdrith = makeGaldrith();

}  // namespace

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<galdrith>();
}

}  // namespace tarv::galdrith
