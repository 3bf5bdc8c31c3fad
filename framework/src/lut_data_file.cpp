#include <tarv/framework/config_file_parser.h>
#include <tarv/framework/lut_data_file.h>
#include <tarv/framework/temp_file.h>
#include <tarv/platform/platform.h>

#include <algorithm>
#include <string>

namespace tarv::framework {

namespace {

constexpr const char* kHeader = "# Lut data file v1.1";

// The value of the first line that holds the key and a second token when split at '=' and '\''.
std::int32_t readKey(const std::vector<std::string>& lines, const char* key) {
    std::string value;
    for (const std::string& line : lines)
        if (line.find(key) != std::string::npos && text::token(line, "='", 1, value))
            return platform::parseInt32(value.c_str());
    return 0;
}

// Entries after the first line holding the marker: entry i comes from the next line that holds "i,"
// anywhere; the marker stays met, so a short section runs on into the next one.
void readEntries(const std::vector<std::string>& lines, std::vector<std::int32_t>& values,
                 const char* marker) {
    auto line = lines.begin();
    while (line != lines.end() && line->find(marker) == std::string::npos) ++line;
    std::size_t index = 0;
    std::string value;
    for (; line != lines.end() && index < values.size(); ++line) {
        if (line->find(platform::formatInt(static_cast<std::int64_t>(index)) + ",") == std::string::npos)
            continue;
        values[index++] = text::token(*line, ",", 1, value) ? platform::parseInt32(value.c_str()) : 0;
    }
}

std::string section(const char* marker, const LutData& record) {
    std::string out = std::string(marker) + "\n\n";
    out += "id=" + platform::formatInt(record.id) + ";\n";
    out += "nrOfElements=" + platform::formatInt(static_cast<std::int32_t>(record.nrOfElements)) + ";\n";
    out += "format=" + platform::formatInt(record.format) + ";\n";
    out += "number=" + platform::formatInt(record.number) + ";\n";
    for (std::uint32_t i = 0; i < record.nrOfElements; ++i)
        out += platform::formatInt(i) + "," + platform::formatInt(record.values[i]) + ";\n";
    return out;
}

bool complete(const LutData& record) {
    return record.values.size() >= record.nrOfElements;
}

}  // namespace

LutDataFile::~LutDataFile() {
    close();
}

bool LutDataFile::fileExists(const char* path) {
    return text::readable(path);
}

bool LutDataFile::close() {
    if (file_ == nullptr) return true;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

bool LutDataFile::open(const char* path, const char* mode) {
    close();
    file_ = text::openRegularFile(path, mode);
    return file_ != nullptr;
}

std::int32_t LutDataFile::readLut(const char* path, LutData& record, const char* marker,
                                  std::size_t capacity) {
    record.values.clear();
    if (marker == nullptr || !open(path, "r")) return -1;
    const std::vector<std::string> lines = text::readLines(file_);
    record.id = readKey(lines, "id");
    record.nrOfElements = static_cast<std::uint32_t>(readKey(lines, "nrOfElements"));
    record.format = readKey(lines, "format");
    record.number = static_cast<std::uint8_t>(readKey(lines, "number"));
    record.values.assign(std::min<std::size_t>(record.nrOfElements, capacity), 0);
    readEntries(lines, record.values, marker);
    return 0;
}

std::int32_t LutDataFile::readRgbLut(const char* path, LutData& red, LutData& green, LutData& blue,
                                     std::size_t capacity) {
    std::int32_t result = readLut(path, red, "[red]", capacity);
    if (result == 0) result = readLut(path, green, "[green]", capacity);
    if (result == 0) result = readLut(path, blue, "[blue]", capacity);
    return result;
}

std::int32_t LutDataFile::writeDocument(const char* path, const std::string& document) {
    close();
    // Written beside the target and put in its place whole: a failed save leaves the old file.
    ReplacementFile file(path);
    if (file.stream() == nullptr) return -1;
    const bool written = std::fwrite(document.data(), 1, document.size(), file.stream()) == document.size();
    return written && file.commit() ? 0 : -1;
}

std::int32_t LutDataFile::writeLut(const char* path, const LutData& record) {
    if (!complete(record)) return -1;
    return writeDocument(path, std::string(kHeader) + "\n\n\n\n" + section("[gray]", record));
}

std::int32_t LutDataFile::writeRgbLut(const char* path, const LutData& red, const LutData& green,
                                      const LutData& blue) {
    if (!complete(red) || !complete(green) || !complete(blue)) return -1;
    return writeDocument(path, std::string(kHeader) + "\n\n" + section("[red]", red) + "\n\n" +
                                   section("[green]", green) + "\n\n" + section("[blue]", blue));
}

}  // namespace tarv::framework
