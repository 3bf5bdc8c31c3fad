/*
 * Writes log lines to a text file that open() truncates: a fixed prefix, the message, and any
 * detail or number, joined by " >> " and ended by ";". Every formatted write goes through
 * writeLine, which drops the text while no file is open and flushes after each line. printf writes
 * straight to the stream without flushing. close() does nothing when no file is open, and the
 * destructor calls it.
 */
#include "tarv/framework/log_file.h"

#include <cstdarg>

#include "tarv/platform/platform.h"

namespace tarv::framework {

namespace {

constexpr int kDoubleDigits = 12;
constexpr std::size_t kDoubleTextMax = 31;  // the formatted double fits a 32-character buffer
const std::string kDashes(73, '-');

// A null message is written as "(null)", because building a std::string from a null pointer is
// undefined.
std::string text(const char* s) {
    return s != nullptr ? s : "(null)";
}

}  // namespace

LogFile::~LogFile() {
    close();
}

// Any file already open is closed first. Mode "w" empties an existing file. On failure file_ stays
// null, and later writes are dropped.
bool LogFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void LogFile::close() {
    if (file_ == nullptr) return;
    std::fflush(file_);
    std::fclose(file_);
    file_ = nullptr;
}

// Both trace calls ignore their text and write nothing.
void LogFile::trace(const char*) {}
void LogFile::traceNote(const char*) {}

void LogFile::writeLine(const std::string& line) {
    if (file_ == nullptr) return;
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
}

void LogFile::error(const char* message) {
    writeLine("KestrixIV::Error >> " + text(message) + ";\n");
}

void LogFile::info(const char* message, std::int32_t value) {
    writeLine("KestrixIV::Info >> " + text(message) + " >> " + tarv::platform::formatInt(value) + ";\n");
}

void LogFile::errorWithInt(const char* message, const char* detail, std::int32_t value) {
    writeLine("KestrixIV::Error >> " + text(message) + " >> " + text(detail) + " >> " +
              tarv::platform::formatInt(value) + ";\n");
}

void LogFile::errorWithDouble(const char* message, const char* detail, double value) {
    // Text longer than 31 characters is cut, not rejected.
    const std::string number = tarv::platform::formatDouble(value, kDoubleDigits).substr(0, kDoubleTextMax);
    writeLine("KestrixIV::Error >> " + text(message) + " >> " + text(detail) + " >> " + number + ";\n");
}

// Unlike writeLine, this adds no terminator and does not flush. A null format is ignored.
void LogFile::printf(const char* format, ...) {
    if (file_ == nullptr || format == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file_, format, arguments);
    va_end(arguments);
}

// Writes a banner: a 73-dash rule, a title, the local time text and a second rule. No newline is
// added after the time text.
void LogFile::writeHeader() {
    if (file_ == nullptr) return;
    std::fputs((kDashes + "\n").c_str(), file_);
    std::fputs("Contents: Log details for Kestrix Dll\n", file_);
    std::fputs(currentTimeText().c_str(), file_);
    std::fputs((kDashes + "\n").c_str(), file_);
    std::fflush(file_);
}

std::string currentTimeText() {
    return tarv::platform::localTimeText();
}

}  // namespace tarv::framework
