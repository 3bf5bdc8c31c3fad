#include <windows.h>

#include "spawn_with_files.h"

namespace applet_shell_test {
namespace {

// One word of a command line as the C runtime splits it again: quoted, backslashes before a quote doubled.
std::string quoted(const std::string& word) {
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, '\\');
    return text + "\"";
}

HANDLE openInheritable(const std::string& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool spawnWithFiles(const std::vector<std::string>& words, const std::string& in, const std::string& out,
                    const std::string& err, int& exitCode) {
    std::string commandLine;
    for (const std::string& word : words) commandLine += (commandLine.empty() ? "" : " ") + quoted(word);
    HANDLE files[3] = {openInheritable(in, false), openInheritable(out, true), openInheritable(err, true)};
    bool started = false;
    if (files[0] != INVALID_HANDLE_VALUE && files[1] != INVALID_HANDLE_VALUE &&
        files[2] != INVALID_HANDLE_VALUE) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = files[0];
        startup.hStdOutput = files[1];
        startup.hStdError = files[2];
        PROCESS_INFORMATION process{};
        // A start can fail for a moment on a loaded machine (seen under Wine); a few tries tell that from a
        // program that cannot start at all.
        for (int attempt = 0; attempt < 4 && !started; ++attempt) {
            if (attempt > 0) Sleep(250 * attempt);
            started = CreateProcessA(words[0].c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &startup, &process) != 0;
        }
        if (started) {
            WaitForSingleObject(process.hProcess, INFINITE);
            DWORD code = 0;
            exitCode = GetExitCodeProcess(process.hProcess, &code) ? static_cast<int>(code) : -1;
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    for (HANDLE file : files)
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return started;
}

}  // namespace applet_shell_test
