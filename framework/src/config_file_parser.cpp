#include <tarv/abi/errors.h>
#include <tarv/framework/config_file_parser.h>
#include <tarv/framework/fg_qm_wrapper.h>
#include <tarv/framework/locks.h>
#include <tarv/platform/platform.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarv::framework {

namespace text {

std::vector<std::string> readLines(std::FILE* stream) {
    std::vector<std::string> lines;
    std::rewind(stream);
    std::string line;
    char chunk[4096];
    std::size_t count;
    // Bounded also for a file that grew after it was opened.
    long left = kMaxFileBytes;
    while (left > 0 &&
           (count = std::fread(chunk, 1, std::min<std::size_t>(sizeof chunk, left), stream)) > 0) {
        left -= static_cast<long>(count);
        const char* position = chunk;
        const char* const end = chunk + count;
        while (position < end) {
            const auto* newline = static_cast<const char*>(std::memchr(position, '\n', end - position));
            if (newline == nullptr) {
                line.append(position, end);
                break;
            }
            line.append(position, newline + 1);
            position = newline + 1;
            if (line.size() >= 2 && line[line.size() - 2] == '\r') line.erase(line.size() - 2, 1);
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

bool readable(const char* path) {
    return platform::canOpenForReading(path, kMaxFileBytes);
}

std::FILE* openRegularFile(const char* path, const char* mode) {
    return platform::openStreamForReading(path, kMaxFileBytes, mode);
}

bool token(const std::string& text, const char* delimiters, std::size_t index, std::string& out) {
    std::size_t position = 0;
    for (std::size_t i = 0;; ++i) {
        position = text.find_first_not_of(delimiters, position);
        if (position == std::string::npos) return false;
        const std::size_t end = text.find_first_of(delimiters, position);
        if (i == index) {
            out = text.substr(position, end == std::string::npos ? std::string::npos : end - position);
            return true;
        }
        if (end == std::string::npos) return false;
        position = end;
    }
}

}  // namespace text

namespace {

constexpr const char* kNotFoundText = "Error";
// Room for what follows a key on its line: a quote, a number and the line's end.
constexpr std::size_t kLineRoom = 96;
// Room reserved for a saved file's text; an applet's file is some kilobytes.
constexpr std::size_t kSaveCapacity = 16 * 1024;
constexpr const char* kHeaderSection = "[Kamerasektion]\n";

bool contains(const std::string& line, const char* part) {
    return line.find(part) != std::string::npos;
}

// The text without the blanks and line ends on either side.
std::string_view trimmed(std::string_view text) {
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(const char* fileName, bool readOnly) {
    if (checkFileType(fileName) && checkFileExist(fileName))
        stream_ = text::openRegularFile(fileName, readOnly ? "r" : "r+");
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    if (save_ != nullptr) {
        // A save that was not closed did not finish: the old file stays.
        save_->discard();
        save_.reset();
        stream_ = nullptr;
        pending_.clear();
    }
    close();
}

bool Fg_ConfigFileParser::close() {
    writePending();
    if (save_ != nullptr) {
        if (writeFailed_ || !save_->commit()) writeFailed_ = true;
        save_.reset();  // discards what was not committed
        stream_ = nullptr;
    }
    if (stream_ != nullptr) {
        if (std::fflush(stream_) != 0 || std::ferror(stream_)) writeFailed_ = true;
        if (std::fclose(stream_) != 0) writeFailed_ = true;
        stream_ = nullptr;
    }
    return !writeFailed_;
}

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName != nullptr && std::strstr(fileName, ".kxp") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
    return text::readable(fileName);
}

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
    if (!checkFileType(fileName)) return false;
    close();
    writeFailed_ = false;
    save_ = std::make_unique<ReplacementFile>(fileName);
    stream_ = save_->stream();
    if (stream_ == nullptr) {
        save_.reset();
        return false;
    }
    // The text reaches the stream in one piece at close(): no stream buffer in between.
    std::setvbuf(stream_, nullptr, _IONBF, 0);
    pending_.reserve(kSaveCapacity);
    return true;
}

bool Fg_ConfigFileParser::startWrite() {
    linesRead_ = false;
    if (stream_ != nullptr) return true;
    writeFailed_ = true;
    return false;
}

bool Fg_ConfigFileParser::startLine(const char* key, bool quoted) {
    if (!startWrite()) return false;
    // "key=" and the quote in one piece, with room for a number and the line's end behind them.
    const std::size_t keyLength = std::strlen(key);
    char* out = pending_.room(keyLength + kLineRoom);
    std::memcpy(out, key, keyLength);
    out[keyLength] = '=';
    out[keyLength + 1] = '\'';
    pending_.commit(keyLength + (quoted ? 2 : 1));
    return true;
}

void Fg_ConfigFileParser::writeText(std::string_view text) {
    if (startWrite()) pending_.append(text);
}

void Fg_ConfigFileParser::writePending() {
    if (pending_.size() == 0) return;
    if (stream_ == nullptr || std::fwrite(pending_.data(), 1, pending_.size(), stream_) != pending_.size() ||
        std::fflush(stream_) != 0)
        writeFailed_ = true;
    pending_.clear();
}

void Fg_ConfigFileParser::writeConfigFileHeader() {
    writeText(kHeaderSection);
    writeText("\nConfigFileVersion=2.0;\n");
}

void Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (!startLine(key, true)) return;
    if (text != nullptr) pending_.append(std::string_view(text));
    pending_.append("';\n");
}

void Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* text) {
    if (!startLine(key, false)) return;
    if (text != nullptr) pending_.append(std::string_view(text));
    pending_.append(";\n");
}

void Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, std::int32_t value) {
    if (!startLine(key, false)) return;
    pending_.appendInt(value);
    pending_.append(";\n");
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::uint64_t value) {
    if (!startLine(key, false)) return;
    pending_.appendUInt(value);
    pending_.append(";\n");
}

void Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    if (!startLine(key, false)) return;
    pending_.appendDouble(value, kDoubleDigits);
    pending_.append(";\n");
}

std::string Fg_ConfigFileParser::portSectionName(int port) {
    return std::string("[Port ") + static_cast<char>('A' + port) + "]";
}

void Fg_ConfigFileParser::writePortSection(int port) {
    const char line[] = {'\n', '[', 'P', 'o', 'r', 't', ' ', static_cast<char>('A' + port), ']', '\n'};
    writeText(std::string_view(line, sizeof line));
}

const std::vector<std::string>* Fg_ConfigFileParser::lines() {
    if (stream_ == nullptr) return nullptr;
    if (!linesRead_) {
        writePending();
        lines_ = text::readLines(stream_);
        std::fseek(stream_, 0, SEEK_CUR);  // lets a write follow the read on a read-write stream
        linesRead_ = true;
        indexKeys();
    }
    return &lines_;
}

bool Fg_ConfigFileParser::keyedBefore(const KeyedLine& a, const KeyedLine& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    const int order = a.key.compare(b.key);
    return order < 0 || (order == 0 && a.line < b.line);
}

void Fg_ConfigFileParser::indexKeys() {
    keyedLines_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        keyedLines_.push_back({std::hash<std::string_view>{}(key), key, i});
    }
    std::sort(keyedLines_.begin(), keyedLines_.end(), keyedBefore);
    lastSection_.reset();
}

std::size_t Fg_ConfigFileParser::sectionLine(const char* section) {
    const std::string_view wanted = trimmed(section);
    if (lastSection_ && lastSection_->first == wanted) return lastSection_->second;
    std::size_t line = 0;
    while (line < lines_.size() && trimmed(lines_[line]) != wanted) ++line;
    lastSection_.emplace(std::string(wanted), line < lines_.size() ? line : kNoLine);
    return lastSection_->second;
}

std::size_t Fg_ConfigFileParser::keyLine(const char* key, std::size_t first) const {
    const std::string_view wanted(key);
    if (wanted.find('=') != std::string_view::npos) {
        // Such a key is never what a line's text before its first '=' is: the lines are searched.
        for (std::size_t line = first; line < lines_.size(); ++line) {
            const std::string_view text = lines_[line];
            if (text.size() > wanted.size() && text.compare(0, wanted.size(), wanted) == 0 &&
                text[wanted.size()] == '=')
                return line;
        }
        return kNoLine;
    }
    const KeyedLine probe{std::hash<std::string_view>{}(wanted), wanted, first};
    const auto found = std::lower_bound(keyedLines_.begin(), keyedLines_.end(), probe, keyedBefore);
    return found != keyedLines_.end() && found->key == wanted ? found->line : kNoLine;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, std::string& value) {
    const std::vector<std::string>* all = lines();
    if (key != nullptr && all != nullptr) {
        for (const std::string& line : *all) {
            // A line that holds the key but yields no value counts as not holding it.
            if (contains(line, key) && text::token(line, "='", 1, value)) return FG_OK;
        }
    }
    value = kNotFoundText;
    return FG_ERR_KEY_NOT_FOUND;
}

std::int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& value) {
    value = kNotFoundText;
    const std::vector<std::string>* all = lines();
    if (section == nullptr || key == nullptr || all == nullptr) return FG_ERR_KEY_NOT_FOUND;
    const std::size_t start = sectionLine(section);
    if (start == kNoLine) return FG_ERR_KEY_NOT_FOUND;
    // The search runs on past the next section line: a key missing from its own section is taken from a
    // later one.
    const std::size_t line = keyLine(key, start + 1);
    if (line == kNoLine) return FG_ERR_KEY_NOT_FOUND;
    // The value: the first run of characters after the key that holds none of "=;'", unless it starts
    // with a line end.
    constexpr const char* kDelimiters = "=;'";
    const std::string_view rest = std::string_view((*all)[line]).substr(std::strlen(key));
    const std::size_t first = rest.find_first_not_of(kDelimiters);
    if (first == std::string_view::npos || rest[first] == '\r' || rest[first] == '\n') {
        value.clear();
        return FG_OK;
    }
    const std::size_t end = rest.find_first_of(kDelimiters, first);
    value.assign(rest.substr(first, end == std::string_view::npos ? std::string_view::npos : end - first));
    return FG_OK;
}

template <typename T, typename Convert>
std::int32_t Fg_ConfigFileParser::parseTyped(const char* section, const char* key, T* value,
                                             Convert convert) {
    std::string found;
    parseKey(section, key, found);
    if (value == nullptr || contains(found, kNotFoundText)) return -1;
    convert(found.c_str(), value);
    return FG_OK;
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::int32_t* value) {
    return parseTyped(section, key, value, [](const char* t, std::int32_t* v) { getIntValue(t, v); });
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::uint64_t* value) {
    return parseTyped(section, key, value, [](const char* t, std::uint64_t* v) { getIntValue(t, v); });
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* value) {
    return parseTyped(section, key, value, getDoubleValue);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, std::int32_t* value) {
    return parseIntKey(kHeaderSection, key, value);
}

namespace {

// Calls read with the section line of the port ("[Port A]" for 0), made only for a port beyond D.
template <typename Read>
std::int32_t inPortSection(int port, Read read) {
    constexpr const char* kSections[] = {"[Port A]", "[Port B]", "[Port C]", "[Port D]"};
    if (port >= 0 && port < 4) return read(kSections[port]);
    return read(Fg_ConfigFileParser::portSectionName(port).c_str());
}

}  // namespace

std::int32_t Fg_ConfigFileParser::parsePortIntKey(int port, const char* key, std::int32_t* value) {
    if (key == nullptr) return -1;
    return inPortSection(port, [&](const char* section) { return parseIntKey(section, key, value); });
}

std::int32_t Fg_ConfigFileParser::parsePortUInt64Key(int port, const char* key, std::uint64_t* value) {
    if (key == nullptr) return -1;
    return inPortSection(port, [&](const char* section) { return parseIntKey(section, key, value); });
}

std::int32_t Fg_ConfigFileParser::parsePortDoubleKey(int port, const char* key, double* value) {
    if (key == nullptr) return -1;
    return inPortSection(port, [&](const char* section) { return parseDoubleKey(section, key, value); });
}

std::int32_t Fg_ConfigFileParser::parsePortStringKey(int port, const char* key, std::string& value) {
    if (key == nullptr) return -1;
    return inPortSection(port, [&](const char* section) { return parseKey(section, key, value); });
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int32_t* value) {
    *value = platform::parseInt32(text);
    return FG_OK;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::uint64_t* value) {
    *value = platform::parseUInt64(text);
    return FG_OK;
}

std::int32_t Fg_ConfigFileParser::getDoubleValue(const char* text, double* value) {
    *value = platform::parseDouble(text);
    return FG_OK;
}

}  // namespace tarv::framework

// Slot 14: the header, then the applet's port sections. A file that could not be created or written
// completely answers -5001.
std::int32_t FgQmWrapper::saveConfig(SdkHandle* /*sdk*/, const char* fileName) {
    using tarv::framework::Fg_ConfigFileParser;
    tarv::templates::platform::CriticalSectionGuard guard(&parameterLock());
    Fg_ConfigFileParser parser(nullptr, true);
    if (!parser.setSaveFile(fileName)) return setLastError(FG_ERR_FILE_ACCESS_FAILED);
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", getManufacturerName());
    parser.writeConfigFile("Typ", getAppletTypeName());
    parser.writeConfigFile("Version", getVersion());
    parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId());
    parser.writeConfigFileIntKey("AktivePort", 0);
    writeConfiguration(parser);
    if (!parser.close()) return setLastError(FG_ERR_FILE_ACCESS_FAILED);
    return setLastError(FG_OK);
}

// Slot 15: the header must name a manufacturer, this applet's type exactly and an active port; the
// applet's own load runs only then, so a rejected header leaves every parameter untouched. What the
// readers do not open (missing, a folder, FIFO or device, a file above the bound) answers -2076 unread.
std::int32_t FgQmWrapper::loadConfig(SdkHandle* /*sdk*/, const char* fileName) {
    using tarv::framework::Fg_ConfigFileParser;
    tarv::templates::platform::CriticalSectionGuard guard(&parameterLock());
    Fg_ConfigFileParser parser(fileName, true);
    // The parser's own open decides (a file replaced after the existence test is not read either).
    if (!Fg_ConfigFileParser::checkFileExist(fileName) || !Fg_ConfigFileParser::checkFileType(fileName) ||
        !parser.isOpen()) {
        setLastError(FG_ERR_CONFIG_LOAD_FAILED);
        return FG_ERR_FILE_NOT_FOUND;
    }
    std::string value;
    std::int32_t activePort = 0;
    const char* typeName = getAppletTypeName();
    const bool headerAccepted = parser.parseKeyFromLine("Hersteller", value) == FG_OK &&
                                parser.parseKeyFromLine("Typ", value) == FG_OK && typeName != nullptr &&
                                value == typeName &&
                                parser.parseIntKeyFromHeader("AktivePort", &activePort) == FG_OK;
    if (!headerAccepted || !readConfiguration(parser)) return setLastError(FG_ERR_CONFIG_LOAD_FAILED);
    return setLastError(FG_OK);
}
