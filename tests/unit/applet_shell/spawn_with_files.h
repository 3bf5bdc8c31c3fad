// Starts a program with its standard input, output and error on files and waits for it. Each system's
// side (posix_spawn, CreateProcess) is picked by the build.
#pragma once

#include <string>
#include <vector>

namespace applet_shell_test {

// words[0] is the program's path. False when it cannot be started; otherwise `exitCode` is its exit code
// (-1 when it did not exit normally).
bool spawnWithFiles(const std::vector<std::string>& words, const std::string& in, const std::string& out,
                    const std::string& err, int& exitCode);

}  // namespace applet_shell_test
