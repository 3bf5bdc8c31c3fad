// The base operations of the applet object that need no SDK: refusals, event scan, binding failures,
// forwarding without SDK entries, and what destruction releases.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/locks.h"
#include "zolbin_sim.h"

namespace {

class BareApplet : public FgQmWrapper {
  public:
    bool readConfiguration(tarv::framework::Fg_ConfigFileParser&) override { return true; }
    void writeConfiguration(tarv::framework::Fg_ConfigFileParser&) override {}
    void buildParameterTree() override {}
    std::int32_t getParameterIdByName(const char*) override { return 0; }
    const char* getParameterName(std::int32_t) override { return nullptr; }
    std::int32_t getParameterId(std::int32_t) override { return 0; }
    std::int32_t getNrOfParameter() override { return 0; }
    const char* getAppletTypeName() override { return "Bare"; }
    const char* getVersion() override { return "0"; }
    void dispatchSetParameter(std::int32_t, const void*, std::int32_t, std::int32_t) override {}
    void dispatchGetParameter(std::int32_t, void*, std::int32_t, std::int32_t) override {}
};

HardwareApplet* loadMinimalImage() {
    return zolbin_load_file(MINIMAL_IMAGE_PATH, ZOLBIN_LOAD_REVISION, 1);
}

}  // namespace

// Catches a base that offers a shading object or answers the line operations with anything but -2130.
TEST(AppletBase, ShadingSlotsRefuse) {
    BareApplet applet;
    EXPECT_EQ(applet.allocShading(0, 0, 0), nullptr);
    const std::function<std::int32_t()> refusals[] = {
        [&] { return applet.freeShading(nullptr); },
        [&] { return applet.setSubValueLine(nullptr, 0, 0, 1.0f); },
        [&] { return applet.setMultValueLine(nullptr, 0, 0, 1.0f); },
        [&] { return applet.setFixedPatternNoiseLine(nullptr, 0, 0, 1); },
        [&] { return applet.getMaxLine(nullptr); },
        [&] { return applet.getAccess(nullptr); },
        [&] { return applet.freeAccess(nullptr); },
        [&] { return applet.writeActLine(nullptr, 0); },
    };
    for (std::size_t i = 0; i < std::size(refusals); ++i)
        EXPECT_EQ(refusals[i](), -2130) << "slot " << 18 + i;
    EXPECT_EQ(applet.getLastError(), 0);
}

// Catches a changed text of the four unimplemented DMA operations, or one that returns silently.
TEST(AppletBase, DmaFormatOperationsThrowTheirTexts) {
    BareApplet applet;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { applet.processChannelToDma(); }, "processChannelToDma() is not implemented."},
        {[&] { applet.mapDmaToFormat(); }, "mapDmaToFormat() is not implemented."},
        {[&] { applet.setDmaAlignment(); }, "setDmaAlignment() is not implemented."},
        {[&] { applet.getDmaAlignment(); }, "getDmaAlignment() is not implemented."},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            ADD_FAILURE() << text << " returned";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    }
    EXPECT_STREQ(applet.getManufacturerName(), "Tarvolent GmbH");
    EXPECT_EQ(applet.getLoadAppletId(), 0);
}

// Catches an event scan that stops before index 63, shifts the mask, or matches by prefix or case.
TEST(AppletBase, EventScanCoversAllSixtyFourBits) {
    BareApplet applet;
    HardwareApplet* image = loadMinimalImage();
    ASSERT_NE(image, nullptr);
    applet.setHandles(nullptr, image);
    EXPECT_EQ(applet.getEventMask("Device1_First_Event"), 1u);
    EXPECT_EQ(applet.getEventMask("Device1_Last_Event"), std::uint64_t{1} << 63);
    EXPECT_EQ(applet.getEventMask("device1_last_event"), 0u);
    EXPECT_EQ(applet.getEventMask("Device1_Last"), 0u);
    EXPECT_EQ(applet.getEventMask(nullptr), 0u);
    EXPECT_STREQ(applet.getEventName(std::uint64_t{1} << 63), "Device1_Last_Event");
    EXPECT_STREQ(applet.getEventName(1), "Device1_First_Event");
    EXPECT_EQ(applet.getEventName(0), nullptr);
    EXPECT_EQ(applet.getEventName(3), nullptr);
    EXPECT_EQ(applet.getEventName(2), nullptr);  // no event at index 1
}

// Catches a hardware applet leaked or released twice when the object that owns it is destroyed.
TEST(AppletBase, DestructionReleasesTheOwnedHardwareAppletOnce) {
    zolbin_sim_reset_counters();
    HardwareApplet* image = loadMinimalImage();
    ASSERT_NE(image, nullptr);
    auto* applet = new BareApplet;
    applet->setHandles(reinterpret_cast<void*>(0x1234), image);
    delete applet;
    EXPECT_EQ(zolbin_sim_release_count(), 1);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
}

// Catches a destruction that throws from the held parameter lock but leaks the rest of the object
// (run under AddressSanitizer) or leaves the hardware applet loaded.
TEST(AppletBase, DestructionWithTheLockHeldReportsAndStillFreesEverything) {
    zolbin_sim_reset_counters();
    auto* applet = new BareApplet;
    applet->setHandles(nullptr, loadMinimalImage());
    applet->parameterLock().enter();
    try {
        delete applet;
        ADD_FAILURE() << "destroying a held lock was not reported";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GenericLock object destroyed with lock still held");
    }
    EXPECT_EQ(zolbin_sim_live_count(), 0);
}

// Catches an SDK that cannot be loaded being reported as anything but -2031 (also as the last error).
TEST(AppletBase, MissingSdkLibraryIs2031) {
    BareApplet applet;
    EXPECT_EQ(applet.loadSdkLibrary("no-such-sdk-library.so"), FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(applet.getLastError(), FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(applet.initSdkHandle("Bare.hap", nullptr, nullptr, 0), FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(applet.getSdkHandle(), nullptr);
}

// Catches a call through a missing SDK entry (a crash) or an answer other than the agreed ones.
TEST(AppletBase, ForwardingWithoutSdkEntriesNeverCalls) {
    BareApplet applet;
    std::int32_t value = 5;
    EXPECT_EQ(applet.sdkSetParameterWithType(1, &value, 0, 2), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(applet.sdkGetParameterWithType(1, &value, 0, 2), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(applet.sdkGetParameterIdByName("Device1_Process0_Narrow_Value"), 0);
    EXPECT_EQ(applet.sdkGetParameterInfo(), nullptr);
    EXPECT_EQ(applet.sdkGetLastErrorNumber(), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(applet.sdkFreeGrabber(), 0);
    EXPECT_EQ(value, 5);
}

// Catches a null value reaching the dispatcher, or taking the lock first (the lock is held here, so a
// call that took it would report the double enter instead of -2070).
TEST(AppletBase, NullValueIsRefusedBeforeTheLock) {
    BareApplet applet;
    applet.parameterLock().enter();
    EXPECT_EQ(applet.setParameterWithType(100, nullptr, 0, 2), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet.getParameterWithType(100, nullptr, 0, 2), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet.getLastError(), FG_ERR_INVALID_PARAMETER);
    applet.parameterLock().leave();
}
