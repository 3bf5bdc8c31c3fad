// Elvanor's line-scan trigger on both camera ports: the per-port trigger blocks of Process0 and Process1,
// the digital outputs and input status of the Process2 block both ports share.
#include "tarv/test_support/line_scan_trigger_suite.h"

namespace {

const tarv::test_support::LineScanTriggerApplet elvanor{"Elvanor", TARV_APPLET_PATH, 2,
                                                        "Device1_Process2_Trigger_"};

}  // namespace

TARV_LINE_SCAN_TRIGGER_SUITE(Elvanor, elvanor)
