// Reader and writer of camera configuration files (".kxp"): a "[Kamerasektion]" header, then one
// "[Port A]".."[Port D]" section per camera port with "key=value;" or "key='text';" lines.
// Numbers use the "C" conventions whatever the process locale is; texts have no length limit; "\r\n" in a
// file reads as "\n". The writers collect the text; it reaches the file in one write when the file is
// closed (or read again); write failures are remembered and reported by close().
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarv/framework/temp_file.h"
#include "tarv/framework/text_buffer.h"

namespace tarv::framework {

// Line reading and splitting shared by the framework's text-file readers.
namespace text {
// The most the framework reads of one file (configuration, LUT data and settings files).
constexpr long kMaxFileBytes = 64L << 20;
// Reads the stream from its start, at most kMaxFileBytes, as lines of any length, each with its "\n"
// kept (the last line may lack one); "\r\n" becomes "\n".
std::vector<std::string> readLines(std::FILE* stream);
// True when openRegularFile opens the file for reading (it is closed again at once): false for null, a
// missing or unreadable file, anything that is not a regular file and a file above the bound.
bool readable(const char* path);
// Opens a regular file of at most kMaxFileBytes with an fopen reading mode ("r", "rb", "r+") through the
// platform's reader rule; null for folders, devices, FIFOs and sockets (whose open never waits), for a
// larger file and when it cannot be opened.
std::FILE* openRegularFile(const char* path, const char* mode);
// The token at `index` (0 = first) when the text is split at any of the delimiters as strtok splits it:
// runs of delimiters separate tokens and never make empty ones. False when there is no such token.
bool token(const std::string& text, const char* delimiters, std::size_t index, std::string& out);
}  // namespace text

class Fg_ConfigFileParser {
  public:
    // Significant digits of a double value in the file.
    static constexpr int kDoubleDigits = 12;

    // Opens nothing unless the name passes checkFileType and checkFileExist; then opens it for reading
    // ("r") when readOnly, else for reading and writing ("r+"), when it is a regular file within the
    // readers' bound (text::openRegularFile).
    Fg_ConfigFileParser(const char* fileName, bool readOnly);
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    // Starts writing the file: into a temporary file beside it, which close() puts in its place only
    // when every write succeeded (the old file stays otherwise, and readers never see a part). False when
    // the name lacks ".kxp", names something that is not a regular file, or the temporary cannot be made.
    bool setSaveFile(const char* fileName);
    // True when the name contains ".kxp" (case-sensitive); false for null.
    static bool checkFileType(const char* fileName);
    // True when the file can be opened for reading under the readers' rule (text::readable).
    static bool checkFileExist(const char* fileName);
    bool isOpen() const { return stream_ != nullptr; }
    // Flushes and closes the stream (a save: and puts the file in place); false when a write, the flush,
    // the close or the replacement failed (a save that did not reach the disk; the old file stays).
    // Without a stream: true unless an earlier write failed. Destruction closes, but a save that was not
    // closed is discarded.
    bool close();

    void writeConfigFileHeader();
    void writeConfigFile(const char* key, const char* text);       // key='text';
    void writeConfigFileValue(const char* key, const char* text);  // key=text;
    void writeConfigFileIntKey(const char* key, std::int32_t value);
    void writeConfigFileUInt64Key(const char* key, std::uint64_t value);
    void wrtiteConfigFileDoubleKey(const char* key, double value);  // 12 significant digits, "%g" form
    static std::string portSectionName(int port);                   // "[Port A]" for port 0
    void writePortSection(int port);

    // Header value: the first line holding the key anywhere; the value is the line's second token when
    // split at '=' and '\''. 0, or -8000 with the value "Error".
    std::int32_t parseKeyFromLine(const char* key, std::string& value);
    // The first line after the section line (the first line that is `section`, blanks and line ends on
    // either side aside) that begins with key and "="; the value runs to the next '=', ';' or '\''. 0,
    // or -8000 with the value "Error".
    std::int32_t parseKey(const char* section, const char* key, std::string& value);
    // Typed readers: 0, or -1 when the key is missing (the output is then left unchanged).
    std::int32_t parseIntKey(const char* section, const char* key, std::int32_t* value);
    std::int32_t parseIntKey(const char* section, const char* key, std::uint64_t* value);
    std::int32_t parseDoubleKey(const char* section, const char* key, double* value);
    std::int32_t parseIntKeyFromHeader(const char* key, std::int32_t* value);
    std::int32_t parsePortIntKey(int port, const char* key, std::int32_t* value);
    std::int32_t parsePortUInt64Key(int port, const char* key, std::uint64_t* value);
    std::int32_t parsePortDoubleKey(int port, const char* key, double* value);
    // 0, -8000 (missing key, value "Error") or -1 (null key).
    std::int32_t parsePortStringKey(int port, const char* key, std::string& value);

    // Conversions of value texts with the C library's prefix rules ("C" locale); always 0.
    static std::int32_t getIntValue(const char* text, std::int32_t* value);
    static std::int32_t getIntValue(const char* text, std::uint64_t* value);
    static std::int32_t getDoubleValue(const char* text, double* value);

  private:
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
    // A line of the file filed under its text before the first '=' (and that text's hash).
    struct KeyedLine {
        std::size_t hash;
        std::string_view key;
        std::size_t line;
    };
    // The index's order: by hash, then text, then line.
    static bool keyedBefore(const KeyedLine& a, const KeyedLine& b);

    // False (and the save failed) without a stream; the lines read before are stale from here on.
    bool startWrite();
    // "key=" and, when quoted, the opening quote, when startWrite() allows.
    bool startLine(const char* key, bool quoted);
    void writeText(std::string_view text);
    // The collected text to the stream, flushed.
    void writePending();
    // The file's lines, read once and kept until the next write.
    const std::vector<std::string>* lines();
    // Files the lines that hold a '=' under their text before it (parseKey's index).
    void indexKeys();
    // The first line that is the section text (blanks and line ends on either side aside: a value that
    // holds the text, such as a file name with "[Port B]" in it, is no section line); kNoLine without one.
    std::size_t sectionLine(const char* section);
    // The first line from `first` on that begins with the key and '='; kNoLine without one.
    std::size_t keyLine(const char* key, std::size_t first) const;
    template <typename T, typename Convert>
    std::int32_t parseTyped(const char* section, const char* key, T* value, Convert convert);

    std::FILE* stream_ = nullptr;
    std::unique_ptr<ReplacementFile> save_;  // the file being saved, until close()
    TextBuffer pending_;                     // written, not yet in the stream
    bool writeFailed_ = false;
    bool linesRead_ = false;
    std::vector<std::string> lines_;
    std::vector<KeyedLine> keyedLines_;                               // sorted by hash, text and line
    std::optional<std::pair<std::string, std::size_t>> lastSection_;  // the section text found last
};

}  // namespace tarv::framework
