#include <tarv/framework/config_file_parser.h>
#include <tarv/framework/lut_data_file.h>
#include <tarv/framework/temp_file.h>
#include <tarv/platform/platform.h>

#include <algorithm>
#include <string>

namespace tarv::framework {

namespace {

constexpr const char* kHeader = "# Lut data file v1.1";

using Line = std::vector<std::string>::const_iterator;

// The value of the first line of [first, last) that holds the key and a second token when split at '='
// and '\''.
std::int32_t readKey(Line first, Line last, const char* key) {
    std::string value;
    for (; first != last; ++first)
        if (first->find(key) != std::string::npos && text::token(*first, "='", 1, value))
            return platform::parseInt32(value.c_str());
    return 0;
}

// The first line that holds the marker, or last.
Line findMarker(Line first, Line last, const char* marker) {
    return std::find_if(first, last,
                        [&](const std::string& line) { return line.find(marker) != std::string::npos; });
}

// Entries of [first, last): entry i comes from the next line that holds "i," anywhere.
void readEntries(Line first, Line last, std::vector<std::int32_t>& values) {
    std::size_t index = 0;
    std::string value;
    for (; first != last && index < values.size(); ++first) {
        if (first->find(platform::formatInt(static_cast<std::int64_t>(index)) + ",") == std::string::npos)
            continue;
        values[index++] = text::token(*first, ",", 1, value) ? platform::parseInt32(value.c_str()) : 0;
    }
}

// The keys, then min(count, capacity) entries.
void readRecord(Line keysFirst, Line entriesFirst, Line last, LutData& record, std::size_t capacity) {
    record.id = readKey(keysFirst, last, "id");
    record.nrOfElements = static_cast<std::uint32_t>(readKey(keysFirst, last, "nrOfElements"));
    record.format = readKey(keysFirst, last, "format");
    record.number = static_cast<std::uint8_t>(readKey(keysFirst, last, "number"));
    record.values.assign(std::min<std::size_t>(record.nrOfElements, capacity), 0);
    readEntries(entriesFirst, last, record.values);
}

// A line that opens a section: '[' first after leading blanks.
bool opensSection(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '[';
}

// One colour's section: from its marker line to the next line that opens a section. Keys and entries
// come from there only, so a colour never takes another's keys or runs on into the next section. A file
// without the marker gives the colour no keys and no entries.
void readColour(const std::vector<std::string>& lines, const char* marker, LutData& record,
                std::size_t capacity) {
    const Line first = findMarker(lines.begin(), lines.end(), marker);
    const Line last =
        first == lines.end() ? first : std::find_if(std::next(first), lines.end(), opensSection);
    readRecord(first, first, last, record, capacity);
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
    // Keys from the top of the file; entries from the marker on, to the end of the file.
    readRecord(lines.begin(), findMarker(lines.begin(), lines.end(), marker), lines.end(), record, capacity);
    return 0;
}

std::int32_t LutDataFile::readRgbLut(const char* path, LutData& red, LutData& green, LutData& blue,
                                     std::size_t capacity) {
    for (LutData* colour : {&red, &green, &blue}) colour->values.clear();
    if (!open(path, "r")) return -1;
    const std::vector<std::string> lines = text::readLines(file_);
    readColour(lines, "[red]", red, capacity);
    readColour(lines, "[green]", green, capacity);
    readColour(lines, "[blue]", blue, capacity);
    return 0;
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
