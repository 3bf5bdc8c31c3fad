// The applet of an end-to-end test binary (TARV_APPLET_PATH, named by its CMake target) as the SDK loads
// it, started on the simulated board; its tests start on a clean board (SimulatedBoardTest).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "host_session.h"
#include "scratch_dir.h"
#include "tarv/host/applet.h"

namespace tarv::test_support {

inline std::shared_ptr<host::AppletLibrary> appletUnderTest() {
    return appletLibrary(TARV_APPLET_PATH);
}

inline std::unique_ptr<host::Applet> startApplet(
    std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
    std::shared_ptr<host::AppletLibrary> library = appletUnderTest()) {
    return host::Applet::start(std::move(library), nullptr, flags, errorWord);
}

// The applet under test started from a copy of its library named libraryFile in dir, with inspectConf
// written beside it as "inspect.conf"; null, with a test failure, when the copy does not load.
inline std::unique_ptr<host::Applet> startBesideInspectConf(ScratchDir& dir, const char* libraryFile,
                                                            const std::string& inspectConf) {
    dir.write("inspect.conf", inspectConf);
    std::shared_ptr<host::AppletLibrary> library =
        host::AppletLibrary::load(dir.copy(TARV_APPLET_PATH, libraryFile));
    EXPECT_NE(library, nullptr) << libraryFile;
    return library != nullptr ? startApplet(0, nullptr, std::move(library)) : nullptr;
}

// A parameter of a port as its get answers it, in the type T of its value (the get must succeed).
template <class T>
T valueOf(host::Applet& applet, std::int32_t id, std::int32_t port) {
    T value{};
    EXPECT_EQ(applet.get(id, &value, port), 0) << id << " port " << port;
    return value;
}

// The configuration file the applet saves as `path`, read back as text (the save must succeed).
inline std::string savedConfiguration(host::Applet& applet, const std::string& path) {
    EXPECT_EQ(applet.saveConfig(path.c_str()), 0) << path;
    return readTextFile(path);
}

// Camera configuration files of a test's applet in a scratch folder: saved and read back as text, or
// written from text and loaded.
class ConfigurationFiles {
  public:
    explicit ConfigurationFiles(const std::unique_ptr<host::Applet>& applet) : applet_(applet) {}

    std::string save(const std::string& name) { return savedConfiguration(*applet_, dir.file(name)); }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet_->loadConfig(dir.write(name, text).c_str());
    }

    ScratchDir dir;

  private:
    const std::unique_ptr<host::Applet>& applet_;
};

// A port test (port_test.h) whose applet saves and loads configuration files under short names.
template <class PortTestBase>
class WithConfigurationFiles : public PortTestBase {
  protected:
    std::string save(const std::string& name) { return files.save(name); }
    std::int32_t load(const std::string& name, const std::string& text) { return files.load(name, text); }

    ConfigurationFiles files{this->applet};
};

}  // namespace tarv::test_support
