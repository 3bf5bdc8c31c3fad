// Operating-system services used by the framework, the stand-ins and the tools. This header is the whole
// interface: posix/ implements it on Linux, win32/ on Windows, common/ holds what both share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace tarv::platform {

// ---- shared libraries -------------------------------------------------------------------------------
// File name of the frame-grabber SDK library the applets load by name ("pelcore5.so" on Linux, equal to
// its SONAME; "pelcore5.dll" on Windows).
extern const char* const kSdkLibraryName;
// The file name ending of a shared library: ".so" or ".dll".
extern const char* const kLibrarySuffix;

using ModuleHandle = void*;
// Loads a library by file name (search rules of the platform); null on failure. RTLD_NOW | RTLD_LOCAL on
// Linux, LoadLibraryA on Windows.
ModuleHandle loadLibrary(const char* fileName);
// Finds an exported function; null when absent or when the module is null.
void* findFunction(ModuleHandle module, const char* name);
// Unloads a library loaded by loadLibrary; a null module is ignored.
void unloadLibrary(ModuleHandle module);
// Text of the last loader failure (for messages only).
std::string lastLoaderError();

// ---- own module path --------------------------------------------------------------------------------
struct ModulePath {
    std::string directory;  // absolute, without trailing separator
    std::string fileName;   // exactly as loaded (not resolved through symlinks), e.g. "Brelmont.so"
};
// The library (or executable) that contains the given address; nullopt when it cannot be found.
std::optional<ModulePath> modulePathOf(const void* addressInModule);
// A file name without its last extension ("Brelmont.so" -> "Brelmont"; "a.b.so" -> "a.b"; "x" -> "x").
std::string stemOf(const std::string& fileName);
// Joins a directory and a file name with the platform separator (no doubled separator).
std::string joinPath(const std::string& directory, const std::string& fileName);
extern const char kPathSeparator;

// ---- locks ------------------------------------------------------------------------------------------
// A critical section as the target's: its owner may enter again (recursion is counted), other threads
// block. The lock classes above it detect a double enter by their own flag.
class CriticalSectionPrimitive {
  public:
    CriticalSectionPrimitive();
    ~CriticalSectionPrimitive();
    CriticalSectionPrimitive(const CriticalSectionPrimitive&) = delete;
    CriticalSectionPrimitive& operator=(const CriticalSectionPrimitive&) = delete;
    void enter();
    bool tryEnter();
    void leave();

  private:
    alignas(16) unsigned char storage_[64];
};

// A recursive mutex (taken and released as often by the thread that holds it).
class RecursiveMutexPrimitive {
  public:
    RecursiveMutexPrimitive();
    ~RecursiveMutexPrimitive();
    RecursiveMutexPrimitive(const RecursiveMutexPrimitive&) = delete;
    RecursiveMutexPrimitive& operator=(const RecursiveMutexPrimitive&) = delete;
    void lock();
    bool tryLock();  // false when another thread holds it
    void unlock();

  private:
    alignas(16) unsigned char storage_[64];
};

// ---- files ------------------------------------------------------------------------------------------
// The line end a file opened in text mode gets for each '\n' written: "\n" on Linux, "\r\n" on Windows.
extern const char* const kTextLineEnd;
// The temporary directory, ending with the separator.
std::string tempDirectory();
using FileDescriptor = int;
constexpr FileDescriptor kInvalidFile = -1;
// Create + exclusive + read/write, owner read/write permissions; kInvalidFile when the file exists or
// cannot be created.
FileDescriptor createExclusive(const char* path);
// Returns true when the file was closed without error.
bool closeFile(FileDescriptor fd);
// Returns true when the file was removed.
bool unlinkFile(const char* path);
// Puts the file at source in the place of target in one step (an existing target is replaced; a reader
// sees either the old or the new file, never a mix). Both paths on one file system. True on success.
bool replaceFile(const char* source, const char* target);
// True when the path names a regular file (after following links); false for directories, devices,
// FIFOs and sockets, and when it does not exist.
bool isRegularFile(const char* path);
// True when something exists at the path (after following links), whatever its kind.
bool pathExists(const char* path);

// The one way the system opens a file for reading. Only a regular file (after following links) of at most
// maxBytes bytes is opened: the open cannot block (a FIFO or device in its place is opened without
// waiting, Linux, or not at all, Windows) and the kind and size are checked on what was opened, so nothing
// can be swapped in between. kInvalidFile for anything else (missing, a directory, FIFO, socket or device,
// larger than maxBytes, not readable). The descriptor reads blocking (binary) and is closed with
// closeFile. Readers still read at most maxBytes: the file may grow after the check.
FileDescriptor openFileForReading(const char* path, std::uint64_t maxBytes);
// The same as a C stream closed with fclose. The mode is one of fopen's reading modes: "r" or "rb", or
// "r+" and "r+b" (or "rb+") to write too; null for any other mode and when refused.
std::FILE* openStreamForReading(const char* path, std::uint64_t maxBytes, const char* mode);
// True when openFileForReading would open the file (it is closed again at once).
bool canOpenForReading(const char* path, std::uint64_t maxBytes);
// The whole content of a file opened by openStreamForReading ("rb", or "r" for textMode); nullopt when
// refused, on a read error and when the file grew past maxBytes after the check.
std::optional<std::string> readWholeFile(const char* path, std::uint64_t maxBytes, bool textMode = false);
// The folder part of a path: everything up to and including its last separator (on Windows also a drive
// such as "C:"); empty for a bare file name. A file made beside the target is made in this folder.
std::string folderOf(const std::string& path);

// ---- time -------------------------------------------------------------------------------------------
std::uint32_t tickCountMs();          // milliseconds since an arbitrary start, wraps at 2^32
std::int64_t performanceCounter();    // high-resolution counter
std::int64_t performanceFrequency();  // counts per second of performanceCounter
void sleepMs(std::uint32_t milliseconds);
std::string localTimeText();  // the local time as asctime text, e.g. "Mon Dec 14 05:04:28 2026\n"
// The asctime text of a broken-down time (fields out of their ranges are printed as numbers, never overrun).
std::string asctimeText(const std::tm& time);

// ---- environment ------------------------------------------------------------------------------------
// nullopt when the variable is absent; an empty string when it is present but empty.
std::optional<std::string> getEnvironment(const char* name);
// Sets a variable (an empty value stays present but empty) or, with nullopt, removes it. True on success.
bool setEnvironment(const char* name, const std::optional<std::string>& value);

// ---- process ----------------------------------------------------------------------------------------
// The id of the running process (unique among running processes, e.g. for scratch file names).
std::uint32_t processId();

// ---- memory that returns to a pattern ---------------------------------------------------------------
// Memory whose units of unitBytes bytes all start as copies of one unit, and that reset() sets back to
// that pattern whoever wrote it, through whatever pointer; its address never changes. Where the system
// tells what was written, a reset costs the pages touched since the last one, not the whole size:
//   Linux     private copy-on-write views of one shared chunk of the pattern; a reset drops the pages of
//             the views (those written are copies of their own, so they go), and the next access reads
//             the pattern again. A page's first write after a reset copies it.
//   Windows   write-watched memory; a reset refills the pages the system reports written since the last.
// When the views or the watch cannot be had (the system refuses them), the memory is plain and a reset
// refills all of it (resetCostsWrites() tells which).
class PatternMemory {
  public:
    // bytes > 0; unitBytes a power of two up to 64; null when the memory cannot be had.
    static std::unique_ptr<PatternMemory> make(std::size_t bytes, const void* unit, std::size_t unitBytes);
    ~PatternMemory();
    PatternMemory(const PatternMemory&) = delete;
    PatternMemory& operator=(const PatternMemory&) = delete;

    void* data() const { return data_; }
    std::size_t size() const { return bytes_; }
    // Every byte back to the pattern.
    void reset() noexcept;
    bool resetCostsWrites() const { return tracked_; }

  private:
    struct Side;  // what the operating system's side keeps
    PatternMemory();
    // The object with its pattern and sizes (pages of `page` bytes) and no memory yet; null when refused.
    static std::unique_ptr<PatternMemory> prepare(std::size_t bytes, const void* unit, std::size_t unitBytes,
                                                  std::size_t page);
    void fillAll() noexcept;

    unsigned char* data_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t mapped_ = 0;  // bytes held, whole pages
    unsigned char unit_[64] = {};
    std::size_t unitBytes_ = 0;
    bool tracked_ = false;
    std::unique_ptr<Side> side_;
};

// ---- locale-free numbers ----------------------------------------------------------------------------
// Formatting with the "C" conventions whatever the process locale is.
std::string formatInt(std::int64_t value);                      // "%d" / "%lld"
std::string formatUInt64(std::uint64_t value);                  // PRIu64
std::string formatDouble(double value, int significantDigits);  // "%.*g"
// Parsing with the C library's prefix rules: leading blanks, optional sign, digits up to the first other
// character, 0 without digits. parseInt32 saturates to the int32 range (as the target's runtime does);
// parseDouble behaves as atof in the "C" locale; parseUInt64 as strtoull (saturating, a '-' negates).
// The optional end pointer receives the position after the parsed prefix (the start when nothing parsed).
std::int32_t parseInt32(const char* text, const char** end = nullptr);
std::int64_t parseInt64(const char* text, const char** end = nullptr);
std::uint64_t parseUInt64(const char* text, const char** end = nullptr);
double parseDouble(const char* text, const char** end = nullptr);

}  // namespace tarv::platform
