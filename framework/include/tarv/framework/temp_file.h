// Unique temporary files for the shading coefficient images handed to the hardware applet:
// "coef-XXXXXX.tiff" in the temporary directory, the six characters taken from a module-wide counter.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tarv::framework {

// Length of the name buffers handed out by makeTempFileName (the target's path limit).
constexpr std::size_t kTempNameCapacity = 260;

// Writes the six name characters for counter value v: the lowest base-62 digit first, each digit an index
// into "a..zA..Z0..9".
void nameFromCounter(std::uint64_t v, char* sixCharacters);

// Rewrites the "XXXXXX" before the last suffixLength characters of path with names made from the counter
// (advanced by tickCount first, then by 7777 per name in use; 32767 tries) and creates that file
// exclusively. Returns the open descriptor, or -1: without trying when the path does not have the
// pattern, and with path emptied when every try failed.
int createUniqueFile(char* path, std::int32_t suffixLength, std::atomic<std::uint64_t>& counter,
                     std::uint32_t tickCount);
// The same with the module-wide counter and the current tick count.
int createUniqueFile(char* path, std::int32_t suffixLength);

// Full name of a new, empty "coef-XXXXXX.tiff" in directory (which ends with its separator), in a buffer
// of kTempNameCapacity characters; null when the directory name has 243 characters or more, or no name
// is free. The caller owns the file and removes it with removeTempFile.
std::unique_ptr<char[]> makeTempFileNameIn(const std::string& directory);
// The same in the platform's temporary directory.
std::unique_ptr<char[]> makeTempFileName();
// Deletes the file and frees the name.
void removeTempFile(std::unique_ptr<char[]> name);

// A file written beside its target ("~XXXXXX.tmp" in the target's folder, the six characters from the
// module-wide counter) and put in the target's place in one step once it is complete: a save that fails
// leaves the old file byte for byte, and a reader sees the old file or the new one, never a part of it.
class ReplacementFile {
  public:
    // Creates the temporary file; stream() is null when the target exists but is not a regular file
    // (a device or FIFO is never replaced) or no temporary file can be made.
    explicit ReplacementFile(const char* target);
    ~ReplacementFile();  // discards what was not committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    std::FILE* stream() const { return stream_; }
    // Flushes and closes the temporary file and puts it in the target's place. False, with the temporary
    // file removed and the target untouched, when a write, the flush, the close or the replacement failed.
    bool commit();
    // Closes and removes the temporary file.
    void discard();

  private:
    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
};

}  // namespace tarv::framework
