// Files a test writes: a fresh directory removed with its content at the end of the scope, a scoped
// working directory, and a whole file read back as bytes.
#pragma once

#include <tarv/platform/platform.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tarv::test_support {

// The bytes of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A text file the code wrote in text mode, with its line ends as "\n" whatever the platform's are. A line
// end that is not the platform's (a lone "\n" where "\r\n" belongs) shows as "<LF without CR>" and so
// fails any comparison.
inline std::string readTextFile(const std::string& path) {
    const std::string bytes = readFile(path);
    const std::string lineEnd = platform::kTextLineEnd;
    if (lineEnd == "\n") return bytes;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes.compare(i, lineEnd.size(), lineEnd) == 0) {
            text += '\n';
            i += lineEnd.size() - 1;
        } else if (bytes[i] == '\n') {
            text += "<LF without CR>";
        } else {
            text += bytes[i];
        }
    }
    return text;
}

// A directory made fresh under `parent` (its name starts with `prefix`, then the process id and a
// number no other directory there has).
inline std::filesystem::path makeFreshDirectory(const std::filesystem::path& parent,
                                                const std::string& prefix) {
    static std::atomic<unsigned> counter{0};
    auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path candidate = parent / (prefix + std::to_string(platform::processId()) + "-" +
                                                    std::to_string(seed + counter++));
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
    throw std::runtime_error("cannot make a fresh directory under " + parent.string());
}

// A fresh directory under the temporary directory (TMPDIR), removed with everything in it.
class ScratchDir {
  public:
    ScratchDir() : path_(makeFreshDirectory(std::filesystem::temp_directory_path(), "tarv-test-")) {}
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes `content` to the file `name` in the directory; answers its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    // Copies the file `from` to `name` in the directory; answers the copy's path.
    std::string copy(const std::string& from, const std::string& name) const {
        std::filesystem::copy_file(from, file(name), std::filesystem::copy_options::overwrite_existing);
        return file(name);
    }

  private:
    std::filesystem::path path_;
};

// Makes a directory the working directory for a scope and puts the old one back.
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

}  // namespace tarv::test_support
