// Kalmirot shares the single-camera set's registry, dispatch routes and tree with Jorvesse: both libraries,
// started side by side on the simulated board, answer the same through their exports for every parameter
// they both have, and differ only in Kalmirot's own rows.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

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

std::shared_ptr<tarv::host::AppletLibrary> jorvesseLibrary() {
    return tarv::test_support::appletLibrary(JORVESSE_LIBRARY_PATH);
}

// The registry rows of one applet alone: Kalmirot's colour tables and white balance, Jorvesse's noise
// filter, gray table and shading.
const std::set<std::string> kOwnNames = {"FG_LUT_VALUE_RED",
                                         "FG_LUT_VALUE_GREEN",
                                         "FG_LUT_VALUE_BLUE",
                                         "FG_SCALINGFACTOR_GREEN",
                                         "FG_SCALINGFACTOR_RED",
                                         "FG_SCALINGFACTOR_BLUE",
                                         "FG_NOISEFILTER",
                                         "FG_LUT_VALUE",
                                         "FG_SHADING_ENABLE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                                         "FG_SHADING_BLACK_FILENAME",
                                         "FG_SHADING_GRAY_FILENAME",
                                         "FG_SHADING_GAIN_CORRECTION_MODE",
                                         "FG_SHADING_GAIN_NORMALIZATION_VALUE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD",
                                         "FG_SHADING_APPLY_SETTINGS"};

// Name, id, the id by name and the description query's text of every registered parameter both have, in
// registry order; and the count of the applet's own.
struct Registry {
    std::vector<std::string> shared;
    std::size_t own = 0;
};

Registry registry(Applet& applet) {
    Registry r;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        const char* name = applet.parameterName(i);
        if (kOwnNames.count(name) != 0) {
            ++r.own;
            continue;
        }
        char description[1024] = {};
        std::strcpy(description, name);
        const std::int32_t code =
            applet.getParameterWithType(kDescriptionQueryId, description, 0, FG_PARAM_TYPE_CHAR_PTR);
        r.shared.push_back(std::string(name) + " " + std::to_string(applet.parameterId(i)) + " " +
                           std::to_string(applet.parameterIdByName(name)) + " " + std::to_string(code) +
                           " \"" + description + "\"");
    }
    return r;
}

// Both applets started, Jorvesse on a board of its own (each image defines its registers on its board).
class KalmirotAsJorvesse : public tarv::test_support::SimulatedBoardTest {
  protected:
    void SetUp() override {
        SimulatedBoardTest::SetUp();
        static char board;
        kalmirot_ = startApplet();
        jorvesse_ = Applet::start(jorvesseLibrary(), &board);
        ASSERT_NE(kalmirot_, nullptr);
        ASSERT_NE(jorvesse_, nullptr);
    }

    std::unique_ptr<Applet> kalmirot_;
    std::unique_ptr<Applet> jorvesse_;
};

// Catches a shared registry row of Kalmirot's (order, name, id, description byte for byte) that is not
// Jorvesse's, and own rows of another count (six for Kalmirot, ten for Jorvesse; the registries' lengths
// are the conformance instances' rows).
TEST_F(KalmirotAsJorvesse, SharedRegistryRowsAreJorvesses) {
    const Registry mine = registry(*kalmirot_);
    const Registry theirs = registry(*jorvesse_);
    EXPECT_EQ(mine.shared, theirs.shared);
    EXPECT_EQ(mine.own, 6u);
    EXPECT_EQ(theirs.own, 10u);
}

// Whether a difference line is a node field that a component moves at start-up: the region's maxima (its
// limit updater) and the custom table file's access (the table type's access update).
bool movedAtStartUp(const std::string& line) {
    for (const char* moved :
         {" FG_XOFFSET max: ", " FG_YOFFSET max: ", " FG_HEIGHT max: ", " FG_LUT_CUSTOM_FILE access: "}) {
        if (line.find(moved) != std::string::npos) return true;
    }
    return false;
}

// Catches a node both trees hold that differs (kind, name, unit, access, attribute, category, place in it,
// limits, entries) outside Kalmirot's own rows, and an own row that no longer differs.
TEST_F(KalmirotAsJorvesse, SharedTreeRowsAreJorvesses) {
    const auto mine = tarv::test_support::nodesById(kalmirot_->parameterInfo(0));
    const auto theirs = tarv::test_support::nodesById(jorvesse_->parameterInfo(0));
    std::vector<std::string> differences;
    for (const auto& [id, node] : mine) {
        if (theirs.count(id) == 0) continue;
        std::vector<std::string> lines;
        tarv::test_support::detail::compareNodes(node, theirs.at(id), "", lines);
        for (const std::string& line : lines) {
            if (!movedAtStartUp(line)) differences.push_back(line);
        }
    }
    // By id: the region's limits, the output and pixel formats, the two table files after three colour
    // tables in place of one, the processing gain of 10 bits.
    EXPECT_EQ(differences, (std::vector<std::string>{
                               "/Width FG_WIDTH min: 32 / 64",
                               "/Width FG_WIDTH max: 16368 / 16384",
                               "/Width FG_WIDTH inc: 16 / 32",
                               "/XOffset FG_XOFFSET inc: 16 / 32",
                               "/Output Format FG_FORMAT entryCount: 3 / 1",
                               "/Output Format FG_FORMAT entry 0 name: \"Color 24bit\" / \"Gray 8bit\"",
                               "/Output Format FG_FORMAT entry 0 fgName: \"FG_COL24\" / \"FG_GRAY\"",
                               "/Output Format FG_FORMAT entry 0 value: 2 / 3",
                               "/Save File FG_LUT_SAVE_FILE indexInParent: 6 / 4",
                               "/Pixel Format FG_PIXELFORMAT entryCount: 8 / 1",
                               "/Pixel Format FG_PIXELFORMAT entry 0 name: \"BayerGR8\" / \"Mono8\"",
                               "/Pixel Format FG_PIXELFORMAT entry 0 fgName: \"BayerGR8\" / \"Mono8\"",
                               "/Pixel Format FG_PIXELFORMAT entry 0 value: 785 / 257",
                               "/Load File FG_LUT_CUSTOM_FILE indexInParent: 5 / 3",
                               "/Gain FG_PROCESSING_GAIN max: 1024 / 256",
                           }));
}

}  // namespace
