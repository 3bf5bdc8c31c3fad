#include "tarv/framework/temp_file.h"

#include <cstring>

#include "tarv/platform/platform.h"

namespace tarv::framework {

namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::uint64_t kAlphabetSize = sizeof kAlphabet - 1;
constexpr std::size_t kPatternLength = 6;
constexpr std::uint64_t kRetryStep = 7777;
constexpr int kMaxTries = 32767;
constexpr std::size_t kMaxDirectoryLength = 242;
constexpr char kTemplate[] = "coef-XXXXXX.tiff";
constexpr std::int32_t kTemplateSuffixLength = 5;  // ".tiff"

// Shared by every applet object of the library; never reset.
std::atomic<std::uint64_t> moduleCounter{0};

}  // namespace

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
    char* pattern = path + length - suffix - kPatternLength;
    if (std::memcmp(pattern, "XXXXXX", kPatternLength) != 0) return -1;

    counter.fetch_add(tickCount);
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        nameFromCounter(counter.load(), pattern);
        const int fd = tarv::platform::createExclusive(path);
        if (fd != tarv::platform::kInvalidFile) return fd;
        counter.fetch_add(kRetryStep);
    }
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
    std::memcpy(name.get() + directory.size(), kTemplate, sizeof kTemplate);
    const int fd = createUniqueFile(name.get(), kTemplateSuffixLength);
    if (fd == -1) return nullptr;
    tarv::platform::closeFile(fd);
    return name;
}

std::unique_ptr<char[]> makeTempFileName() {
    return makeTempFileNameIn(tarv::platform::tempDirectory());
}

void removeTempFile(std::unique_ptr<char[]> name) {
    if (name != nullptr) tarv::platform::unlinkFile(name.get());
}

}  // namespace tarv::framework
