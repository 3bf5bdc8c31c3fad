/*
 * Builds Pellucast's 35 Info answers at compile time: the kit fills the standard answers from the
 * facts below, then two queries are patched in place.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::pellucast {
namespace {

// The board's usual answers for one port of 2 bits; the icon only for index 0 without flags, and query
// 1045 answered 0.
constexpr std::array<kit::InfoRow, 35> pellucastInfo() {
    std::array<kit::InfoRow, 35> rows = kit::rows::standardInfoAnswers([] {
        kit::rows::InfoFacts f{};
        f.firstGuid = "4b8e2d17-6a3c-4f90-b5d2-8c1e7f4a9036";
        f.secondGuid = "d06f3a95-21b7-4e4c-9a88-3f5c6b1d72e0";
        f.ports = 1;
        f.description = "Pellucast Applet: DMA, RAM, Camera Interface, Trigger, IOs, LEDs, Events";
        f.tags = "class=standard,family=test,type=dual,sensortype=area,color=gray,interface=cxp,lag=1";
        f.name = "Pellucast";
        f.fullVersion = "3.0.2.1.20170807.041759";
        f.bitsPerPort = 2;
        f.category = "Vornique";
        f.result848 = 0;
        // Unlike Orlandry, query 2816 answers 1 here, while 848 stays 0.
        f.result2816 = 1;
        f.version = "3.0.2.1";
        return f;
    }());
    // Every row with a matching query is patched; if the standard answers hold neither query, the
    // array stays as built.
    for (kit::InfoRow& row : rows) {
        if (row.query == 1041) row.answer = kit::InfoAnswer::IconOfIndexZero;
        if (row.query == 1045) row.value = 0;
    }
    return rows;
}

}  // namespace

constexpr std::array<kit::InfoRow, 35> infoAnswers = pellucastInfo();

}  // namespace tarv::pellucast
