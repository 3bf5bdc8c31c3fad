// Test access to a minimal applet library loaded as the SDK loads it (dlopen RTLD_NOW | RTLD_LOCAL), and
// to the trace of the pelcore5 instance the applet loaded.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pelcore5_sim.h"
#include "tarv/abi/exports.h"

namespace core_test {

// Resolves the exports of one applet library; the library stays loaded for the process.
class AppletLibrary {
  public:
    explicit AppletLibrary(const char* path) : module_(::dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    bool loaded() const { return module_ != nullptr; }
    template <typename F>
    F function(const char* name) const {
        return reinterpret_cast<F>(::dlsym(module_, name));
    }

  private:
    void* module_;
};

// The exports of an applet library by their own types.
#define CORE_EXPORT(library, name) (library).function<decltype(&name)>(#name)

// The pelcore5 instance the applet loaded (by the same name), for its trace and controls.
class Sdk {
  public:
    // Loading the name the applets load gives the same instance (the one first on the library path).
    static void* module() { return ::dlopen("pelcore5.so", RTLD_NOW | RTLD_LOCAL); }
    template <typename F>
    static F function(const char* name) {
        void* m = module();
        return m != nullptr ? reinterpret_cast<F>(::dlsym(m, name)) : nullptr;
    }
    // Every trace entry of one function, oldest first (empty while pelcore5 is not loaded).
    static std::vector<Pelcore5SimTraceEntry> calls(std::int32_t fn);
    static void reset();
    static std::int32_t liveHandles();
};
#define SDK_SIM(name) core_test::Sdk::function<decltype(&name)>(#name)

// Sets an environment variable for a scope (nullopt: unset it), restoring the old state afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// The exports of the minimal applet, resolved once per process, and the objects a test started (freed
// through Fg_FreeGrabber at the end of the test).
class MinimalAppletTest : public ::testing::Test {
  protected:
    static AppletLibrary& library();
    void SetUp() override;
    void TearDown() override;
    // Std_entry on the test board; the object's variable lives until the end of the test.
    FgQmWrapper** start(std::int32_t flags = 0, std::int32_t* error = nullptr);
    std::int32_t set(FgQmWrapper** handle, std::int32_t id, std::int32_t value, std::int32_t port = 0);
    std::int32_t lastError(FgQmWrapper** handle) const;

    static int board;  // its address is the board handle
    std::vector<std::unique_ptr<FgQmWrapper*>> handles_;
};

}  // namespace core_test
