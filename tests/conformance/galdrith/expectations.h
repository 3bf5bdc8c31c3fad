// Galdrith's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"no applet object needed", 848, 0, 0, nullptr, 0, nullptr},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "552c6cf8-8cb2-449c-92dc-6250bd5ec24a"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "d601bfaa-34a7-48be-b7dd-dab8f4e46092"},
    {"2304 without a value pointer", 2304, 0, 0, nullptr, 0, nullptr},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
     "CoaXPress "
     "grayscale line scan cameras with 1 port and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 "
     "(6.250 "
     "Gbps)."},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1"},
    {"name", 4176, 0, 0, nullptr, 0, "Galdrith"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.3"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.3.20170807.033123"},
    {"12-bit pixel format", 4352, 0, 0, "Mono12", 259, nullptr},
    {"multi-buffer trigger mode", 4352, 0, 0, "ASYNC_TRIGGER_MULTIFRAME", 8, nullptr},
    {"name in lower case", 4352, 0, 0, "mono12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 4720, 0, 0, nullptr, -2130, nullptr},
    {"1040/0/0", 1040, 0, 0, nullptr, 0, nullptr},
    {"2160/0/0", 2160, 0, 0, nullptr, 0, nullptr},
    {"2192/0/0", 2192, 0, 0, nullptr, 0, nullptr},
    {"2560/0/0", 2560, 0, 0, nullptr, 0, nullptr},
    {"2816/0/0", 2816, 0, 0, nullptr, 0, nullptr},
    {"3072/0/0", 3072, 0, 0, nullptr, 0, nullptr},
    {"3328/0/0", 3328, 0, 0, nullptr, 0, nullptr},
    {"1045/0/0", 1045, 0, 0, nullptr, 1, nullptr},
    {"1792/0/0", 1792, 0, 0, nullptr, 2, nullptr},
    {"1872/0/0", 1872, 0, 0, nullptr, 2, nullptr},
    {"1888/0/0", 1888, 0, 0, nullptr, 2, nullptr},
    {"4608/0/0", 4608, 0, 0, nullptr, 2, nullptr},
    {"2048/0/0", 2048, 0, 0, nullptr, 196608, nullptr},
    {"2176/0/0", 2176, 0, 0, nullptr, 2647, nullptr},
    {"4624/1/0", 4624, 1, 0, nullptr, 1, nullptr},
    {"4624/2/0", 4624, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4640/0/0", 4640, 0, 0, nullptr, 1, nullptr},
    {"4640/2/0", 4640, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4688/1/0", 4688, 1, 0, nullptr, 1, nullptr},
    {"4688/2/0", 4688, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4656/0/0", 4656, 0, 0, nullptr, 0, nullptr},
    {"4656/1/0", 4656, 1, 0, nullptr, 1, nullptr},
    {"4656/1/1", 4656, 1, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4672/1/0", 4672, 1, 0, nullptr, 1, nullptr},
    {"4672/1/1", 4672, 1, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4672/2/0", 4672, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4704/0/0", 4704, 0, 0, nullptr, 2, nullptr},
    {"4704/1/0", 4704, 1, 0, nullptr, 2, nullptr},
    {"4704/2/0", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
};

// The gray line-scan tree with Galdrith's smallest width (16, Farrowin's 32) in the width and X offset,
// the 12-bit gain limit and a 4096-entry lookup table.
const TableCount kCounts[] = {
    {CountedTable::TreeIds, 92},
};
// Each row names a tree id, one field of it and the value that field must hold; the X offset's
// maximum is the width's maximum less its minimum, 16384 - 16 = 16368, so a 16-pixel region at the
// last offset ends exactly at 16384, and the lookup table's 4096 entries take the values 0 to
// 4095.
const RowValue kTreeRows[] = {
    {FG_WIDTH, RowField::IntMin, 16},
    {FG_WIDTH, RowField::IntMax, 16384},
    {FG_WIDTH, RowField::IntInc, 16},
    {FG_XOFFSET, RowField::IntMax, 16384 - 16},
    {FG_XOFFSET, RowField::IntInc, 16},
    {FG_PROCESSING_GAIN, RowField::Max, 4096.0},
    {FG_LUT_VALUE, RowField::ElementCount, 4096},
    {FG_LUT_VALUE, RowField::IntMax, 4095},
};

// Builds a fresh AppletExpectations on each call from the arrays above; since those arrays are
// const at namespace scope in a header, each translation unit that includes it gets its own copy
// of them.
inline AppletExpectations expectations() {
    AppletExpectations e;
    // A single count: the tree reports 92 parameter ids.
    e.counts = kCounts;
    // Only the fields listed in kTreeRows are named here, so the width, X offset, gain and
    // lookup-table rows are the ones given values.
    e.treeRows = kTreeRows;
    // Each kInfo row starts with a label and a query number, followed by two numbers that the
    // labels write after slashes (4624/1/0 has 1 and 0), an optional text, the expected answer and
    // an optional expected text; for example, query 4352 answers 259 for "Mono12" but
    // FG_ERR_INVALID_PARAMETER for "mono12".
    e.info = kInfo;
    // Set to match kInfo, whose rows 1043 and 1044 expect the two GUID texts with no applet
    // object.
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
