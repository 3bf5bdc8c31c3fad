/*
 * Creates temporary files with unique names, and replaces a target file through a temporary
 * written beside it. Each name comes from a six-character pattern filled from a counter, retried
 * while creation fails. One module-wide counter feeds both the temp-name functions and
 * ReplacementFile: it advances by the millisecond tick count at each start and by a fixed step
 * after each failed try. ReplacementFile opens its temporary in the constructor. commit flushes
 * it, closes it and moves it over the target; discard, also run by the destructor, closes and
 * deletes whatever temporary is left.
 */
#include "tarv/framework/temp_file.h"

#include <cerrno>
#include <cstring>

#include "tarv/platform/platform.h"

namespace tarv::framework {

namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// sizeof counts the terminating null, hence the minus one: 62 characters.
constexpr std::uint64_t kAlphabetSize = sizeof kAlphabet - 1;
constexpr std::size_t kPatternLength = 6;
constexpr std::uint64_t kRetryStep = 7777;
constexpr int kMaxTries = 32767;
constexpr std::size_t kMaxDirectoryLength = 242;
constexpr char kTemplate[] = "coef-XXXXXX.tiff";
constexpr std::int32_t kTemplateSuffixLength = 5;  // ".tiff"
constexpr char kReplacementPrefix[] = "~";
constexpr char kReplacementSuffix[] = ".tmp";

// Shared by every applet object of the library; never reset.
std::atomic<std::uint64_t> moduleCounter{0};

}  // namespace

// Writes the counter's six lowest base-62 digits, least significant first, with no terminator: v =
// 63 gives "bbaaaa".
void nameFromCounter(std::uint64_t v, char* sixCharacters) {
    for (std::size_t i = 0; i < kPatternLength; ++i) {
        sixCharacters[i] = kAlphabet[v % kAlphabetSize];
        v /= kAlphabetSize;
    }
}

int createUniqueFile(char* path, std::int32_t suffixLength, std::atomic<std::uint64_t>& counter,
                     std::uint32_t tickCount) {
    if (path == nullptr || suffixLength < 0) return -1;
    const std::size_t length = std::strlen(path);
    const auto suffix = static_cast<std::size_t>(suffixLength);
    if (length < suffix + kPatternLength) return -1;
    // The six characters just before the suffix must be "XXXXXX". With "coef-XXXXXX.tiff" and
    // suffix length 5 the pattern starts 11 characters from the end.
    char* pattern = path + length - suffix - kPatternLength;
    if (std::memcmp(pattern, "XXXXXX", kPatternLength) != 0) return -1;

    // Adding the tick count makes the first name depend on the time of the call, not only on the
    // counter.
    counter.fetch_add(tickCount);
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        nameFromCounter(counter.load(), pattern);
        // Any failure of the exclusive create, not only a name already taken, leads to another
        // try, up to kMaxTries.
        const int fd = tarv::platform::createExclusive(path);
        if (fd != tarv::platform::kInvalidFile) return fd;
        counter.fetch_add(kRetryStep);
    }
    // Once every try has failed the path is emptied, so the caller holds no name of a file it did
    // not create.
    path[0] = '\0';
    return -1;
}

int createUniqueFile(char* path, std::int32_t suffixLength) {
    return createUniqueFile(path, suffixLength, moduleCounter, tarv::platform::tickCountMs());
}

std::unique_ptr<char[]> makeTempFileNameIn(const std::string& directory) {
    if (directory.empty() || directory.size() > kMaxDirectoryLength) return nullptr;
    auto name = std::make_unique<char[]>(kTempNameCapacity);
    std::memcpy(name.get(), directory.data(), directory.size());
    // The template follows the directory directly, with no separator added. sizeof kTemplate also
    // copies the template's terminating null.
    std::memcpy(name.get() + directory.size(), kTemplate, sizeof kTemplate);
    const int fd = createUniqueFile(name.get(), kTemplateSuffixLength);
    if (fd == -1) return nullptr;
    // The empty file stays in place and only its name is returned; removeTempFile deletes it.
    tarv::platform::closeFile(fd);
    return name;
}

std::unique_ptr<char[]> makeTempFileName() {
    return makeTempFileNameIn(tarv::platform::tempDirectory());
}

void removeTempFile(std::unique_ptr<char[]> name) {
    if (name != nullptr) tarv::platform::unlinkFile(name.get());
}

ReplacementFile::ReplacementFile(const char* target) {
    if (target == nullptr || *target == '\0') return;
    // Only a regular file is replaced: a device or FIFO in its place stays what it is.
    if (!tarv::platform::isRegularFile(target) && tarv::platform::pathExists(target)) return;
    target_ = target;
    // A short name in the target's folder: it fits wherever the target's name does (a name built on the
    // target's would pass the file system's name limit for a long one) and the replacement stays on one
    // file system.
    const std::string folder = tarv::platform::folderOf(target_);
    // The six characters have no terminator, so the string below is built with an explicit length.
    char name[kPatternLength];
    moduleCounter.fetch_add(tarv::platform::tickCountMs());
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        nameFromCounter(moduleCounter.load(), name);
        temporary_ = folder + kReplacementPrefix + std::string(name, kPatternLength) + kReplacementSuffix;
        // errno is cleared so a value left over from earlier cannot pass for EEXIST.
        errno = 0;
        stream_ = std::fopen(temporary_.c_str(), "wx");  // exclusive: never an existing file
        // Only a name already taken leads to another try. Any other open failure stops the loop at
        // once with stream_ null.
        if (stream_ != nullptr || errno != EEXIST) break;
        moduleCounter.fetch_add(kRetryStep);
    }
    // With no stream there is nothing to delete, and commit then returns false.
    if (stream_ == nullptr) temporary_.clear();
}

ReplacementFile::~ReplacementFile() {
    discard();
}

bool ReplacementFile::commit() {
    if (stream_ == nullptr) return false;
    // The flush and the stream's error state are checked before the close, and the close's own
    // result counts too.
    bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
    written = std::fclose(stream_) == 0 && written;
    // fclose ends the stream whether it succeeds or not, so stream_ must not be closed again by
    // discard.
    stream_ = nullptr;
    // On success the temporary's name is gone, so it is cleared and discard deletes nothing. On
    // failure discard deletes the temporary.
    if (written && tarv::platform::replaceFile(temporary_.c_str(), target_.c_str())) {
        temporary_.clear();
        return true;
    }
    discard();
    return false;
}

void ReplacementFile::discard() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    if (!temporary_.empty()) tarv::platform::unlinkFile(temporary_.c_str());
    temporary_.clear();
}

}  // namespace tarv::framework
