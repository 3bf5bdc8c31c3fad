/*
 * Windows file services: the temporary directory, exclusive creation, delete, atomic replace, kind
 * checks, and the checked open behind the shared reading rule. openRegularFile opens a Win32
 * handle and checks its type, attributes and size on that handle. It then wraps the handle in a C
 * runtime descriptor. streamOf turns such a descriptor into a C stream. Descriptors are released
 * with _close through closeFile.
 */
#include <tarv/platform/platform.h>

#include "../common/platform_internal.h"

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
    // GetTempPathA returns the length without the terminator when the path fits. A zero or a
    // length not below the buffer size means failure or too small a buffer, and the fallback is
    // ".\\".
    std::string result = length > 0 && length < sizeof buffer ? std::string(buffer, length) : ".\\";
    // Either slash counts as a trailing separator, so a path already ending in one is not doubled.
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
    // MOVEFILE_WRITE_THROUGH returns only once the move has been flushed to disk.
    return source != nullptr && target != nullptr &&
           MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool isRegularFile(const char* path) {
    if (path == nullptr) return false;
    DWORD attributes = GetFileAttributesA(path);
    // The attribute check rules out directories and anything flagged as a device before a handle
    // is opened.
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

// A directory does not open without backup semantics; a device, pipe or console opens without waiting
// and is refused by its type.
FileDescriptor openRegularFile(const char* path, std::uint64_t maxBytes, const ReadingMode& mode) {
    if (path == nullptr) return kInvalidFile;
    const DWORD access = GENERIC_READ | (mode.update ? GENERIC_WRITE : 0);
    // OPEN_EXISTING never creates a file. The share flags let others read, write or delete it
    // while it is held open.
    HANDLE file = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return kInvalidFile;
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    // FILE_TYPE_DISK excludes pipes, consoles and character devices. Size and attributes come from
    // the same handle, so nothing can be swapped in between check and use.
    const bool accepted =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) != 0 &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && GetFileSizeEx(file, &size) != 0 &&
        size.QuadPart >= 0 && static_cast<std::uint64_t>(size.QuadPart) <= maxBytes;
    // mode.text selects _O_TEXT, so the runtime translates CRLF on reads. Otherwise reads are
    // binary.
    const int flags = (mode.update ? _O_RDWR : _O_RDONLY) | (mode.text ? _O_TEXT : _O_BINARY);
    // On success the descriptor owns the handle and _close releases it. When the file is refused
    // or wrapping fails, the handle is closed here instead.
    const int fd = accepted ? _open_osfhandle(reinterpret_cast<intptr_t>(file), flags) : -1;
    if (fd >= 0) return fd;
    CloseHandle(file);
    return kInvalidFile;
}

std::FILE* streamOf(FileDescriptor fd, const char* mode) {
    // On success the stream owns the descriptor. On failure the caller still holds the descriptor
    // and closes it.
    return _fdopen(fd, mode);
}

}  // namespace tarv::platform
