// Jorvesse shares Helmsary's registry, dispatch rows and tree: both libraries, started side by side on the
// simulated board, answer the same through their exports but for the rows Jorvesse's 8-bit design
// overrides.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "helmsary/tables/tables.h"
#include "jorvesse/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::host::Applet;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;

std::shared_ptr<tarv::host::AppletLibrary> helmsaryLibrary() {
    return tarv::test_support::appletLibrary(HELMSARY_LIBRARY_PATH);
}

// Both applets started, Helmsary on a board of its own: each applet's image defines its registers on its
// board (Helmsary's 1024-entry lookup table would not fit Jorvesse's 256 entries).
class JorvesseAsHelmsary : public tarv::test_support::SimulatedBoardTest {
  protected:
    void SetUp() override {
        SimulatedBoardTest::SetUp();
        static char board;
        jorvesse_ = startApplet();
        helmsary_ = Applet::start(helmsaryLibrary(), &board);
        ASSERT_NE(jorvesse_, nullptr);
        ASSERT_NE(helmsary_, nullptr);
    }

    std::unique_ptr<Applet> jorvesse_;
    std::unique_ptr<Applet> helmsary_;
};

// Index, name, id, the id by name and the description query's text of every registered parameter.
std::vector<std::string> registry(Applet& applet) {
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        const char* name = applet.parameterName(i);
        char description[1024] = {};
        std::strcpy(description, name);
        const std::int32_t code =
            applet.getParameterWithType(kDescriptionQueryId, description, 0, FG_PARAM_TYPE_CHAR_PTR);
        rows.push_back(std::to_string(i) + " " + name + " " + std::to_string(applet.parameterId(i)) + " " +
                       std::to_string(applet.parameterIdByName(name)) + " " + std::to_string(code) + " \"" +
                       description + "\"");
    }
    return rows;
}

// Catches a registry row of Jorvesse's (index, name, id, description byte for byte) that is not Helmsary's,
// and another count.
TEST_F(JorvesseAsHelmsary, RegistryAndDescriptions) {
    const std::vector<std::string> rows = registry(*jorvesse_);
    EXPECT_EQ(rows.size(), 139u);
    EXPECT_EQ(rows, registry(*helmsary_));
}

// The registered ids whose set is refused as read-only (a get works), and those whose get the SDK answers
// with the caller's id, DMA index and value type.
struct Routes {
    std::set<std::int32_t> readOnly, forwarded;
};

Routes routes(Applet& applet) {
    Routes r;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        const std::int32_t id = applet.parameterId(i);
        alignas(8) unsigned char value[4096] = {};
        simulatedBoard().clearTrace();
        const std::int32_t got = applet.getParameterWithType(id, value, 0, FG_PARAM_TYPE_UINT64_T);
        for (const auto& e : simulatedBoard().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE)) {
            if (e.id == id && e.dma == 0 && e.type == FG_PARAM_TYPE_UINT64_T) r.forwarded.insert(id);
        }
        std::memset(value, 0, sizeof value);
        if (got != FG_ERR_NOT_AVAILABLE &&
            applet.setParameterWithType(id, value, 0, FG_PARAM_TYPE_UINT32_T) == FG_ERR_NOT_AVAILABLE)
            r.readOnly.insert(id);
    }
    return r;
}

// Catches a read-only id of Helmsary's that Jorvesse lets be written (or the reverse), and an id the SDK
// answers for one applet but not the other.
TEST_F(JorvesseAsHelmsary, ReadOnlyAndForwardedIds) {
    // One at a time on the board whose trace shows the SDK's calls.
    const Routes mine = routes(*jorvesse_);
    jorvesse_.reset();
    helmsary_ = startApplet(0, nullptr, helmsaryLibrary());
    ASSERT_NE(helmsary_, nullptr);
    const Routes theirs = routes(*helmsary_);
    EXPECT_EQ(mine.readOnly, theirs.readOnly);
    EXPECT_EQ(mine.forwarded, theirs.forwarded);
    EXPECT_EQ(mine.forwarded, (std::set<std::int32_t>{601, 3050, 3060, 3070, 3080, 3090, 5210}));
    EXPECT_EQ(mine.readOnly.size(), 47u);  // the 48 read-only rows but the unregistered 24114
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
         tarv::test_support::treeDifferences(helmsary_->parameterInfo(0), jorvesse_->parameterInfo(0))) {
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
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(jorvesse_->parameterInfo(port), nullptr);
}

}  // namespace
