#include <tarv/platform/platform.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace tarv::platform {

const char* const kTextLineEnd = "\r\n";

std::string tempDirectory() {
    char buffer[MAX_PATH + 2] = {};
    DWORD length = GetTempPathA(sizeof buffer, buffer);
    std::string result = length > 0 && length < sizeof buffer ? std::string(buffer, length) : ".\\";
    if (result.back() != '\\' && result.back() != '/') result += kPathSeparator;
    return result;
}

FileDescriptor createExclusive(const char* path) {
    if (path == nullptr) return kInvalidFile;
    int fd = kInvalidFile;
    // Binary, not inherited by child processes; read and write for the owner.
    if (_sopen_s(&fd, path, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                 _S_IREAD | _S_IWRITE) != 0)
        return kInvalidFile;
    return fd;
}

bool closeFile(FileDescriptor fd) {
    return fd >= 0 && _close(fd) == 0;
}

bool unlinkFile(const char* path) {
    return path != nullptr && DeleteFileA(path) != 0;
}

bool replaceFile(const char* source, const char* target) {
    return source != nullptr && target != nullptr &&
           MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool isRegularFile(const char* path) {
    if (path == nullptr) return false;
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        (attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return false;
    // Device names ("NUL", "COM1") answer attributes too: only a disk file counts.
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

bool pathExists(const char* path) {
    return path != nullptr && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace tarv::platform
