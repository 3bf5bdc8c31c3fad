// Helmsary's shading parameters without reference images and its configuration files, through the exports
// on the simulated board.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "helmsary_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/scratch_dir.h"

namespace helmsary_test {
namespace {

using namespace tarv::kit::fg;
using tarv::test_support::replaceInPort;

constexpr std::int32_t kMaxRange = 2, kCustomValue = 3;  // FG_SHADING_GAIN_CORRECTION_MODE
const std::string kEnable = "Device1_Process0_Shading_EnableShading_SelectSource";
const std::string kTrash = "Device1_Process0_Shading_VirtualTrash_Enable_Value";

class HelmsaryShading : public HelmsaryTest {
  protected:
    void SetUp() override {
        HelmsaryTest::SetUp();
        gatrix_sim_reset();
        applet = start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
    void TearDown() override {
        applet.reset();
        EXPECT_EQ(gatrix_sim_live_buffers(), 0) << "a gatrix buffer was not released";
    }
    template <class T>
    T get(std::int32_t id) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, 0), 0) << id;
        return value;
    }
    std::int32_t normalisationAccess() {
        const ParameterNode* node =
            tarv::test_support::findNode(applet->parameterInfo(0), FG_SHADING_GAIN_NORMALIZATION_VALUE);
        return node != nullptr ? node->access : -1;
    }
    std::vector<std::string> written() {
        std::vector<std::string> names;
        for (const auto& w : board().writes()) names.push_back(w.name + "=" + std::to_string(w.intValue));
        return names;
    }
    std::string save(const std::string& name) {
        return tarv::test_support::savedConfiguration(*applet, dir.file(name));
    }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet->loadConfig(dir.write(name, text).c_str());
    }

    std::unique_ptr<tarv::host::Applet> applet;
    tarv::test_support::ScratchDir dir;
};

// Catches the apply command reading or uploading without names, an enable that keeps a failed value or
// writes its registers after a failed computation, the normalisation node's access not following the
// mode, and an access record handed out for a port the applet does not have.
TEST_F(HelmsaryShading, ParametersWithoutReferenceImages) {
    EXPECT_EQ(applet->set(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(gatrix_sim_log_size(), 0) << "nothing read or written through gatrix";

    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, dir.file("missing.tiff").c_str(), 0), 0);
    EXPECT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_ENABLE), 0);
    EXPECT_TRUE(board().writes().empty());
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, "", 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), 0);
    EXPECT_EQ(written(), (std::vector<std::string>{kEnable + "=1", kTrash + "=0"}));

    EXPECT_EQ(normalisationAccess(), 1) << "read-only after start-up";
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMaxRange, 0), 0);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), 1023.0);
    EXPECT_EQ(normalisationAccess(), 1);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kCustomValue, 0), 0);
    EXPECT_EQ(normalisationAccess(), 7);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), 1023.0);
    EXPECT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 1024, 0), FG_ERR_VALUE_OUT_OF_RANGE);

    EXPECT_EQ(applet->allocShading(0, 1, 0), nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), -1);
}

// Catches a saved file that does not come back whole through a load (the stored shading values, the
// dead-pixel switch reaching its register, the node's access following the loaded mode), and a file
// without FG_WIDTH that is not refused or leaves values of the file applied.
TEST_F(HelmsaryShading, ConfigurationComesBackWholeAndAMissingKeyChangesNothing) {
    const std::string before = save("before.kxp");
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 12, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kCustomValue, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_NORMALIZATION_VALUE, 511.5, 0), 0);
    ASSERT_EQ(applet->set(FG_NOISEFILTER, 1, 0), 0);
    const std::string first = save("first.kxp");

    applet.reset();
    applet = start();
    ASSERT_NE(applet, nullptr);
    board().clearTrace();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), 511.5);
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 12);
    EXPECT_EQ(normalisationAccess(), 7);
    EXPECT_EQ(board()
                  .read<std::uint32_t>("Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value", 0)
                  .value_or(9),
              1u);
    EXPECT_EQ(save("second.kxp"), first);

    applet.reset();
    applet = start();
    ASSERT_NE(applet, nullptr);
    std::string text = replaceInPort(first, 0, "FG_WIDTH=", "FG_NOT_A_KEY=");
    board().clearTrace();
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(save("after.kxp"), before);
    EXPECT_EQ(normalisationAccess(), 1);
}

}  // namespace
}  // namespace helmsary_test
