// Runs the applet-shell program as a subprocess with given arguments and standard input, capturing its
// output, its error output and its exit code.
#pragma once

#include <string>
#include <vector>

namespace applet_shell_test {

struct Outcome {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// `arguments` follow the program name; `input` is its whole standard input.
Outcome runShell(const std::vector<std::string>& arguments, const std::string& input = "");

// A file name in a fresh directory of its own, removed with the directory at the end of the test.
class ScratchFile {
  public:
    explicit ScratchFile(const std::string& leaf);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& path() const { return path_; }
    std::string read() const;

  private:
    std::string directory_;
    std::string path_;
};

// Writes a "[gray]" lookup-table file of `entries` entries, each the inverse of its index
// (entries - 1 - i).
void writeInverseGrayLut(const std::string& path, int entries);

}  // namespace applet_shell_test
