/*
 * Runs the program named by APPLET_SHELL as a child process whose input, output and error are
 * files in one scratch directory, and returns its exit code and both outputs. ScratchFile owns
 * that directory and removes it with its contents when destroyed, so runShell reads the outputs
 * before it returns.
 */
#include "shell_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "spawn_with_files.h"
#include "tarv/test_support/scratch_dir.h"

namespace applet_shell_test {

ScratchFile::ScratchFile(const std::string& leaf) {
    directory_ = tarv::test_support::makeFreshDirectory(::testing::TempDir(), "applet-shell-").string();
    path_ = (std::filesystem::path(directory_) / leaf).string();
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    // The error_code overload does not throw, so a failed removal is ignored instead of escaping
    // the destructor.
    std::filesystem::remove_all(directory_, ignored);
}

std::string ScratchFile::read() const {
    return tarv::test_support::readTextFile(path_);
}

void writeInverseGrayLut(const std::string& path, int entries) {
    std::ofstream file(path);
    file << "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=" << entries << ";\nformat=0;\nnumber=0;\n";
    // One row per index, the index then its inverse: for entries = 4 the rows are 0,3 1,2 2,1 3,0,
    // and zero or negative entries write only the header.
    for (int i = 0; i < entries; ++i) file << i << ',' << entries - 1 - i << ";\n";
}

Outcome runShell(const std::vector<std::string>& arguments, const std::string& input) {
    ScratchFile files("in");
    const std::filesystem::path directory = files.path();
    // The scratch directory is the input file's parent, so out and err sit beside it and are
    // removed with it.
    const std::string in = files.path(), out = (directory.parent_path() / "out").string(),
                      err = (directory.parent_path() / "err").string();
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // opens the file, and binary mode keeps the bytes as given.
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> words = {APPLET_SHELL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    Outcome outcome;
    // On failure exitCode keeps its default of -1 and out stays empty.
    if (!spawnWithFiles(words, in, out, err, outcome.exitCode)) {
        outcome.err = "cannot start " + words[0];
        return outcome;
    }
    // The program writes text: the platform's line ends, read back as "\n".
    outcome.out = tarv::test_support::readTextFile(out);
    outcome.err = tarv::test_support::readTextFile(err);
    return outcome;
}

}  // namespace applet_shell_test
