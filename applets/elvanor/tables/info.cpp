#include "info.h"

namespace tarv::elvanor {

using A = kit::InfoAnswer;

// The icon and image sizes are those of the files embedded in the library; the two design GUIDs are
// also recorded in the image.
// clang-format off
const kit::InfoRow infoAnswers[] = {
    {848, A::Result, 1, nullptr},
    {1040, A::Result, 0, nullptr},
    {1041, A::Icon, 0, nullptr},
    {1042, A::HardwareAppletImage, 0, nullptr},
    {1043, A::Text, 0, "9771963f-4869-462f-ac59-8242cf4a3250"},
    {1044, A::Text, 0, "f5c8815c-f174-475c-8ebe-eaebd822bb94"},
    {1045, A::Result, 1, nullptr},
    {1792, A::Result, 2, nullptr},
    {1872, A::Result, 2, nullptr},
    {1888, A::Result, 2, nullptr},
    {2048, A::Result, 0x30000, nullptr},
    {2160, A::Result, 0, nullptr},
    {2176, A::Result, 2647, nullptr},  // the revision start-up passes to zolbin with a hardware-applet file
    {2192, A::Result, 0, nullptr},
    {2304, A::Value32, 0, nullptr},
    {2560, A::Result, 0, nullptr},
    {2816, A::Result, 0, nullptr},
    {3072, A::Result, 0, nullptr},
    {3328, A::Result, 0, nullptr},
    {4096, A::Text, 0, "Ostravial with support of Rushline technology, 8 bit image processing (per color component) and lookup table for two CoaXPress RGB line scan cameras with 2 ports and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {4112, A::Text, 0, "Ostravine:Line"},
    {4128, A::Text, 0, "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {4144, A::BoardHandle, 0, nullptr},
    {4160, A::HardwareAppletHandle, 0, nullptr},
    {4176, A::Text, 0, "Elvanor"},
    {4192, A::Text, 0, "3.0.2.4"},
    {4208, A::Text, 0, "3.0.2.4.20170807.033424"},
    {4352, A::EnumValueByName, 0, nullptr},
    {4608, A::Result, 2, nullptr},
    {4624, A::PerPortResult, 1, nullptr},
    {4640, A::PerPortResult, 1, nullptr},
    {4656, A::PerPortIndex, 0, nullptr},
    {4672, A::PerPortIndex, 0, nullptr},
    {4688, A::PerPortResult, 1, nullptr},
    {4704, A::PerPortResult, 8, nullptr},
};
// clang-format on

}  // namespace tarv::elvanor
