// What Brelmont's end-to-end tests share: the library as the SDK loads it, the simulated board's
// controls, scoped environment variables and working directories, and scratch directories for copies of
// the library, "inspect.conf" files and hardware-applet files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/host/simulated_board.h"
#include "zolbin_sim.h"

namespace brelmont_test {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;

// Brelmont.so of this build, loaded once per process.
inline std::shared_ptr<AppletLibrary> library() {
    static const std::shared_ptr<AppletLibrary> loaded = [] {
        std::string error;
        auto lib = AppletLibrary::load(TARV_APPLET_PATH, &error);
        if (!lib) throw std::runtime_error(error);
        return lib;
    }();
    return loaded;
}

// The simulated board of the SDK instance the applet loads, attached once per process.
inline SimulatedBoard& board() {
    static const std::unique_ptr<SimulatedBoard> attached = [] {
        std::string error;
        auto b = SimulatedBoard::attach(&error);
        if (!b) throw std::runtime_error(error);
        return b;
    }();
    return *attached;
}

inline std::unique_ptr<Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
                                     std::shared_ptr<AppletLibrary> lib = library()) {
    return Applet::start(std::move(lib), nullptr, flags, errorWord);
}

// Sets (or, with nullopt, removes) an environment variable for a scope and puts the old state back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        apply(value);
    }
    ~ScopedEnvironment() { apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

// A fresh directory, removed with its content at the end of the scope.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarv-brelmont-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    std::string copy(const std::string& from, const std::string& name) const {
        std::filesystem::copy_file(from, file(name), std::filesystem::copy_options::overwrite_existing);
        return file(name);
    }

  private:
    std::filesystem::path path_;
};

// Makes a directory the working directory for a scope (where a hardware-applet file is looked for).
class ScopedWorkingDirectory {
  public:
    explicit ScopedWorkingDirectory(const std::string& path) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~ScopedWorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

  private:
    std::filesystem::path old_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every test starts with a clean trace and without scripts or injected failures.
class BrelmontTest : public ::testing::Test {
  protected:
    void SetUp() override { board().reset(); }
};

}  // namespace brelmont_test
