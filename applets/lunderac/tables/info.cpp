/*
 * Builds Lunderac's 35 Info answers at compile time: an immediately invoked lambda fills the
 * facts, and the kit's standardInfoAnswers turns them into rows by query.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::lunderac {

// One Bayer camera on two links: one port, 8 bits per port; hardware-applet version 3.0.2.3.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Value-initialised, so any fact left unset keeps the value this gives it.
    kit::rows::InfoFacts f{};
    f.firstGuid = "6e0d5b29-a3c4-4f71-b8e2-91c7d4a06f18";
    f.secondGuid = "d2a7f640-8b1e-4c95-a3d0-5f62e9b1c847";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 12 bit image processing (per color component), white "
        "balancing and lookup table for one CoaXPress Bayer area scan camera with 2 ports (12.5GB/s) and "
        "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=Bayer,interface=cxp,lag=2";
    f.name = "Lunderac";
    f.fullVersion = "3.0.2.3.20170807.035257";
    f.bitsPerPort = 8;
    f.category = "Ostravine:Area";
    // Query 848 answers 0 and query 2816 answers 1, the reverse of the line-scan Nestrova's
    // answers.
    f.result848 = 0;
    f.result2816 = 1;
    f.version = "3.0.2.3";
    return f;
}());

}  // namespace tarv::lunderac
