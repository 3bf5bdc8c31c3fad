// Brelmont under the conformance suite: its tables and what the suite needs to drive it.
#include "applet_under_test.h"
#include "brelmont/tables/cache.h"
#include "brelmont/tables/config_keys.h"
#include "brelmont/tables/defaults.h"
#include "brelmont/tables/dispatch.h"
#include "brelmont/tables/enumerations.h"
#include "brelmont/tables/info.h"
#include "brelmont/tables/parameter_ids.h"
#include "brelmont/tables/parameters.h"
#include "brelmont/tables/registers.h"
#include "brelmont/tables/tree.h"

namespace conformance {
namespace {

using namespace tarv::brelmont;

// Software trigger, active and queued (so that the busy flag is not asked).
const StateWrite kSoftwareTrigger[] = {
    {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERQUEUE_MODE, 1}};
const StateWrite kImageSelectPeriod[] = {{FG_IMG_SELECT_PERIOD, 4}};
const StateWrite kInputDownscale[] = {{FG_TRIGGERIN_DOWNSCALE, 4}};
const StateWrite kGenerator0Downscale[] = {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4}};
const StateWrite kGenerator1Downscale[] = {{FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 4}};
const StateWrite kPixelFrequencyMode[] = {{FG_CAMERASIMULATOR_SELECT_MODE, 0}};

const Prerequisite kPrerequisites[] = {
    {FG_SENDSOFTWARETRIGGER, kSoftwareTrigger},
    {FG_IMG_SELECT, kImageSelectPeriod},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, kInputDownscale},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, kGenerator0Downscale},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, kGenerator1Downscale},
    {FG_CAMERASIMULATOR_LINE_GAP, kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_FRAME_GAP, kPixelFrequencyMode},
};

const UpdaterReads kUpdaterReads[] = {
    {FG_CAMERASIMULATOR_WIDTH, 2},
    {FG_CAMERASIMULATOR_HEIGHT, 3},
    {FG_CAMERASIMULATOR_LINERATE, 2},
    {FG_CAMERASIMULATOR_FRAMERATE, 2},
};

const ReadBack kReadBacks[] = {
    {FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

const AppletUnderTest kBrelmont{
    "Brelmont",
    CONFORMANCE_LIBRARY_PATH,
    "Brelmont.hap",
    CONFORMANCE_IMAGE_PATH,
    CONFORMANCE_ICON_PATH,
    CONFORMANCE_GOLDEN_DIR,
    kPortCount,
    1,  // flag bit 0 skips the defaults
    registerList,
    parameterRegistry,
    eventAliases,
    cacheStartValues,
    treeRows,
    dispatchRows,
    defaultRows,
    configKeys,
    infoAnswers,
    enumerationTables,
    {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks},
};

}  // namespace

const std::vector<const AppletUnderTest*>& appletsUnderTest() {
    static const std::vector<const AppletUnderTest*> applets{&kBrelmont};
    return applets;
}

}  // namespace conformance
