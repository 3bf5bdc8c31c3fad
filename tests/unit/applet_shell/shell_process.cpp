#include "shell_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace applet_shell_test {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ScratchFile::ScratchFile(const std::string& leaf) {
    std::string pattern = ::testing::TempDir() + "applet-shell-XXXXXX";
    directory_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    path_ = directory_ + "/" + leaf;
}

ScratchFile::~ScratchFile() {
    if (directory_.empty()) return;
    for (const std::string& name : {path_, directory_ + "/out", directory_ + "/err", directory_ + "/in"})
        std::remove(name.c_str());
    rmdir(directory_.c_str());
}

std::string ScratchFile::read() const {
    return slurp(path_);
}

Outcome runShell(const std::vector<std::string>& arguments, const std::string& input) {
    ScratchFile files("in");
    const std::string directory = files.path().substr(0, files.path().rfind('/'));
    const std::string in = directory + "/in", out = directory + "/out", err = directory + "/err";
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> words = {APPLET_SHELL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    Outcome outcome;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        outcome.err = "cannot start " + words[0];
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.out = slurp(out);
    outcome.err = slurp(err);
    return outcome;
}

}  // namespace applet_shell_test
