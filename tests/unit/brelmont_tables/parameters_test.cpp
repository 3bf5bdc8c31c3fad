/*
 * Checks the parameter registry by position: chosen indices must hold the expected fg name, id and
 * description, the seven empty descriptions must be exactly indices 22 to 28, and eventAliases
 * must pair each port's overflow event with its alias in port order.
 */
#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;

// Catches rows out of enumeration order or with a wrong id or description (indices are observable).
TEST(BrelmontParameters, SpotRowsInIndexOrder) {
    struct Case {
        int index;
        const char* name;
        int32_t id;
        const char* description;
    };
    // Indices 22 and 28 are the two ends of the run of empty descriptions that is checked below.
    const Case cases[] = {
        {0, "FG_PIXELFORMAT", 200368,
         "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
        {7, "FG_HAP_FILE", 24108,
         "The name of the Hardware-Applet (HAP) file on which this Ostravine is based."},
        {10, "FG_CAMSTATUS_EXTENDED", 2050,
         "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
         "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
         "BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {22, "FG_TRANSFER_LEN", 5210, ""},
        {28, "FG_APC_STOP_TIMEOUT", 601, ""},
        {29, "FG_WIDTH", 100, "Image width of the acquisition ROI."},
        {86, "FG_TRIGGER_MULTIPLY_PULSES", 300213,
         "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified "
         "by "
         "FG_TRIGGER_FRAMESPERSEC."},
        {112, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249,
         "Clear Missing Camera Frame Response Register."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // EXPECT_STREQ compares contents, so an expected empty string matches only a description
        // of zero length.
        EXPECT_STREQ(parameterRegistry[c.index].fgName, c.name);
        EXPECT_EQ(parameterRegistry[c.index].id, c.id);
        EXPECT_STREQ(parameterRegistry[c.index].description, c.description);
    }
    // Ties the FG_WIDTH constant to the id stored at index 29.
    EXPECT_EQ(FG_WIDTH, 100);
}

// Catches descriptions lost or given to the SDK-answered parameters (those have no node).
TEST(BrelmontParameters, SevenParametersWithoutDescription) {
    int empty = 0;
    // A description counts as empty when its first byte is the terminator.
    for (const auto& row : parameterRegistry) empty += row.description[0] == '\0';
    EXPECT_EQ(empty, 7);
    // Indices 22 to 28 inclusive are seven, so together with the total of seven every empty
    // description lies in this run.
    for (int i = 22; i <= 28; ++i) EXPECT_STREQ(parameterRegistry[i].description, "") << i;
}

// Catches an alias attached to another port's overflow event.
TEST(BrelmontParameters, OverflowAliasesFollowThePort) {
    int port = 0;
    for (const auto& row : eventAliases) {
        // Row k must name process k and camera k, so row 0 expects
        // Device1_Process0_Overflow_Overflow and FG_OVERFLOW_CAM0, and comparing with a
        // std::string checks the contents.
        EXPECT_EQ(row.eventName, "Device1_Process" + std::to_string(port) + "_Overflow_Overflow");
        EXPECT_EQ(row.alias, "FG_OVERFLOW_CAM" + std::to_string(port));
        ++port;
    }
    // There must be exactly one alias per port, with none missing and none extra.
    EXPECT_EQ(port, kPortCount);
}

}  // namespace
