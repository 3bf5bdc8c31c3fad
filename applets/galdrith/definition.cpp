// Galdrith.so: two gray line-scan CoaXPress cameras, one link each, 12 bits per pixel.
#include "definition.h"

#include "tarv/kit/gray_line_scan/definition.h"
#include "tarv/kit/rows/info.h"

namespace tarv::galdrith {
namespace {

// A line-scan design of the 3.0.2.3 release: its category is "Ostravine:Line"; queries 848 and 2816
// answer 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "552c6cf8-8cb2-449c-92dc-6250bd5ec24a";  // as the hardware applet records them
    f.secondGuid = "d601bfaa-34a7-48be-b7dd-dab8f4e46092";
    f.ports = 2;
    f.description =
        "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
        "CoaXPress grayscale line scan cameras with 1 port and supported transfer speed of CXP-1 (1.250 "
        "Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1";
    f.name = "Galdrith";
    f.fullVersion = "3.0.2.3.20170807.033123";
    f.bitsPerPort = 2;
    f.category = "Ostravine:Line";
    f.result848 = 0;
    f.result2816 = 0;
    f.version = "3.0.2.3";
    return f;
}());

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
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.minimumWidth = kMinimumWidth;
    a.info = infoAnswers;
    a.infoNames = infoNames;
    return a;
}

const kit::gray_line_scan::Applet galdrith = makeGaldrith();

}  // namespace

const kit::gray_line_scan::Applet& constants() {
    return galdrith;
}

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<galdrith>();
}

}  // namespace tarv::galdrith
