// LUT data files ("# Lut data file v1.1"): one "[gray]" section or "[red]", "[green]" and "[blue]"
// sections, each with the keys id, nrOfElements, format and number and one "index,value;" line per entry.
// Readers are given the capacity of the table they fill: a file's count bounds nothing by itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tarv::framework {

struct LutData {
    // Writing: the entries written (at least nrOfElements of them). Reading: the entries read, at most
    // the capacity given to the reader (min(nrOfElements, capacity) of them, missing ones 0).
    std::vector<std::int32_t> values;
    std::int32_t id = 0;
    std::uint32_t nrOfElements = 0;  // as written or as read from the file (it may exceed values.size())
    std::int32_t format = 0;
    std::uint8_t number = 0;
};

class LutDataFile {
  public:
    LutDataFile() = default;
    ~LutDataFile();
    LutDataFile(const LutDataFile&) = delete;
    LutDataFile& operator=(const LutDataFile&) = delete;

    // True when the file can be opened for reading under the readers' rule (text::readable): a folder,
    // FIFO, device or a file above the bound counts as missing.
    static bool fileExists(const char* path);
    // Reads one table from the section with the given marker ("[gray]"); 0, or -1 when the file cannot
    // be opened, is not a regular file or is larger than the readers' bound (values are cleared first;
    // the other fields then keep their values). Keys are looked up from the top of the file; missing
    // keys and entries read as 0.
    std::int32_t readLut(const char* path, LutData& record, const char* marker, std::size_t capacity);
    // The "[red]", "[green]" and "[blue]" tables: 0, or -1 as readLut (values cleared first). Each
    // colour's keys and entries come from its own section only, which ends at the next line opening a
    // section ('[' after leading blanks); a colour whose marker is missing gets nrOfElements 0 and no
    // entries.
    std::int32_t readRgbLut(const char* path, LutData& red, LutData& green, LutData& blue,
                            std::size_t capacity);
    // Write a "[gray]" file, or a three-colour file, beside the target and then in its place (a failed
    // write leaves the old file; the new one is closed when these return). 0, or -1 when a record holds
    // fewer values than its nrOfElements, the target is not a regular file, the file cannot be created
    // or a write fails.
    std::int32_t writeLut(const char* path, const LutData& record);
    std::int32_t writeRgbLut(const char* path, const LutData& red, const LutData& green, const LutData& blue);
    // Flushes and closes the open file; false when that failed.
    bool close();

  private:
    bool open(const char* path, const char* mode);
    std::int32_t writeDocument(const char* path, const std::string& document);

    std::FILE* file_ = nullptr;
};

}  // namespace tarv::framework
