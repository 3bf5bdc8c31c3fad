// The log writer behind the configuration-file parser. Every write is skipped while no file is open; the
// message lines are flushed as they are written. Numbers are written with the "C" conventions whatever
// the process locale is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tarv::framework {

class LogFile {
  public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens (truncates) the log file; false when it cannot be opened. An open log is closed first.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // Flush and close; without a file afterwards.
    void close();

    // Entry and note hooks of the parser's operations; they write nothing.
    void trace(const char* text);
    void traceNote(const char* text);

    void error(const char* text);                     // "KestrixIV::Error >> %s;"
    void info(const char* text, std::int32_t value);  // "KestrixIV::Info >> %s >> %d;"
    void errorWithInt(const char* text, const char* detail, std::int32_t value);
    void errorWithDouble(const char* text, const char* detail, double value);  // 12 significant digits
    // The caller's format and arguments as they are, without a flush.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Dashes, "Contents: Log details for Kestrix Dll", the local time, dashes.
    void writeHeader();

  private:
    void writeLine(const std::string& line);

    std::FILE* file_ = nullptr;
};

// The current local time as asctime text (ending with a newline).
std::string currentTimeText();

}  // namespace tarv::framework
