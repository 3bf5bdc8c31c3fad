/*
 * Runs a program with its standard input read from one file and its output and error written to
 * two others, waits for it to end, and hands back its exit status.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "spawn_with_files.h"

extern char** environ;

namespace applet_shell_test {

bool spawnWithFiles(const std::vector<std::string>& words, const std::string& in, const std::string& out,
                    const std::string& err, int& exitCode) {
    // argv needs writable char pointers, so it points into this copy, which must outlive
    // posix_spawn.
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (std::string& word : copies) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // posix_spawn takes argv[0] as a path and does no PATH search.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // On failure exitCode is left unchanged.
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal reports -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

}  // namespace applet_shell_test
