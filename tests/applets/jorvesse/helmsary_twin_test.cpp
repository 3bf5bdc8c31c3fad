// Jorvesse shares Helmsary's registry, dispatch rows and tree: both libraries, started side by side on the
// simulated board, answer the same through their exports but for the rows Jorvesse's 8-bit design
// overrides.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "helmsary/tables/tables.h"
#include "jorvesse/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/twin_applets.h"

namespace {

using namespace tarv::kit::fg;

// Helmsary on a board of its own: its 1024-entry lookup table would not fit Jorvesse's 256 entries.
class JorvesseAsHelmsary : public tarv::test_support::TwinAppletTest {
  protected:
    JorvesseAsHelmsary() : TwinAppletTest(HELMSARY_LIBRARY_PATH) {}
};

// Catches a registry row of Jorvesse's (index, name, id, description byte for byte) that is not Helmsary's
// (its length is the conformance instance's row).
TEST_F(JorvesseAsHelmsary, RegistryAndDescriptions) {
    const std::vector<std::string> rows = tarv::test_support::registryRows(*mine);
    EXPECT_EQ(rows, tarv::test_support::registryRows(*twin));
}

// Catches a read-only id of Helmsary's that Jorvesse lets be written (or the reverse), and an id the SDK
// answers for one applet but not the other (which ids, the conformance instance's rows).
TEST_F(JorvesseAsHelmsary, ReadOnlyAndForwardedIds) {
    // One at a time on the board whose trace shows the SDK's calls.
    const tarv::test_support::Routes jorvesse = tarv::test_support::routes(*mine);
    mine.reset();
    twin = tarv::test_support::startApplet(0, nullptr, twinLibrary());
    ASSERT_NE(twin, nullptr);
    const tarv::test_support::Routes theirs = tarv::test_support::routes(*twin);
    EXPECT_EQ(jorvesse.readOnly, theirs.readOnly);
    EXPECT_EQ(jorvesse.forwarded, theirs.forwarded);
    EXPECT_FALSE(jorvesse.forwarded.empty());
    EXPECT_FALSE(jorvesse.readOnly.empty());
}

// Whether a difference line is a limit that a handler's limit updater moves at start-up (the region's and
// the camera simulator's, whose rates and region components differ between the two).
bool movedAtStartUp(const std::string& line) {
    for (const char* fgName :
         {"FG_XOFFSET", "FG_HEIGHT", "FG_YOFFSET", "FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_LINE_GAP",
          "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_FRAME_GAP", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
          "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_FRAMERATE"}) {
        for (const char* field : {" min: ", " max: "}) {
            if (line.find(std::string(" ") + fgName + field) != std::string::npos) return true;
        }
    }
    return false;
}

// Catches a node of Jorvesse's tree that is not Helmsary's (missing, moved, another name, unit, access,
// attribute or entry) outside the overridden rows, and an overridden row left at Helmsary's value.
TEST_F(JorvesseAsHelmsary, TreeDiffersInTheOverriddenRowsOnly) {
    std::vector<std::string> differences;
    for (const std::string& line :
         tarv::test_support::treeDifferences(twin->parameterInfo(0), mine->parameterInfo(0))) {
        if (!movedAtStartUp(line)) differences.push_back(line);
    }
    EXPECT_EQ(differences,
              (std::vector<std::string>{
                  "/Output Format/Output Format FG_FORMAT entryCount: 3 / 1",
                  "/Processing/Gain FG_PROCESSING_GAIN max: 1024 / 256",
                  "/Lookup Table/LUT Values FG_LUT_VALUE max: 1023 / 255",
                  "/Lookup Table/LUT Values FG_LUT_VALUE count: 1024 / 256",
                  "/Shading Correction/Auto Shading Correction/Gain Normalization Value "
                  "FG_SHADING_GAIN_NORMALIZATION_VALUE max: 1023 / 255",
                  "/Shading Correction/Auto Shading Correction/Gain Normalization Value "
                  "FG_SHADING_GAIN_NORMALIZATION_VALUE inc: 0.000244141 / 0.015625",
                  "/Shading Correction/Auto Shading Correction/Dead Pixel Interpolation Threshold "
                  "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD max: 1023 / 255",
                  "/ROI/Width FG_WIDTH min: 32 / 64",
                  "/ROI/Width FG_WIDTH max: 16288 / 16384",
                  "/ROI/Width FG_WIDTH inc: 16 / 32",
                  "/ROI/XOffset FG_XOFFSET inc: 16 / 32",
                  "/CoaXPress/Pixel Format FG_PIXELFORMAT entry 0 name: \"Mono10\" / \"Mono8\"",
                  "/CoaXPress/Pixel Format FG_PIXELFORMAT entry 0 fgName: \"Mono10\" / \"Mono8\"",
                  "/CoaXPress/Pixel Format FG_PIXELFORMAT entry 0 value: 258 / 257",
              }));
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(mine->parameterInfo(port), nullptr);
}

}  // namespace
