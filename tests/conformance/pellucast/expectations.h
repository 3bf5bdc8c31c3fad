// Pellucast's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"848", 848, 0, 0, nullptr, 0, nullptr},
    {"1045", 1045, 0, 0, nullptr, 0, nullptr},
    {"2816", 2816, 0, 0, nullptr, 1, nullptr},
    {"4608", 4608, 0, 0, nullptr, 1, nullptr},
    {"4352 FG_CAMERA", 4352, 0, 0, "FG_CAMERA", 258, nullptr},
    {"4352 FG_APPLY", 4352, 0, 0, "FG_APPLY", 1, nullptr},
    {"4352 lower case", 4352, 0, 0, "fg_camera", FG_ERR_INVALID_PARAMETER, nullptr},
    {"4624 index 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"4704", 4704, 0, 0, nullptr, 2, nullptr},
    {"4112", 4112, 0, 0, nullptr, 0, "Vornique"},
    {"9999", 9999, 0, 0, nullptr, -2130, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
