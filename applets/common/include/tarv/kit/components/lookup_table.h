// The lookup table of every camera port and the processing that computes it. The table lives in the
// parameter cache (the array entry of the table's FG id) and in one design register per port, which is
// always written whole after a computation or file load, and in the caller's records after an edit of
// single entries or ranges. Where the table comes from is the table type: the processing curve
// (offset, gain, gamma, invert; lookup_table_curve.h) or a LUT data file. A port's table can be saved to a
// LUT data file at any time. The description constants (implementation type, in and out bits) are
// read-only.
//
// Handlers follow the set-handler frame (handler_frame.h). The type handler sets node access only after
// it applied the type (file name writable for the file type, the processing values for the processing
// type). File names above 1023 bytes are refused (-6000): they are copied into fixed buffers elsewhere;
// so are names a configuration file cannot hold (control characters, ';', '=', '\''). A whole-table
// write that fails puts the entries that were in effect back; a LUT file with an entry outside the
// table's range is refused (-6000) before anything changes.
// Non-finite processing values are out of range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

// Per-applet constants of the lookup table (one colour).
struct LookupTableConfig {
    std::uint32_t inBits;   // entries: 2^inBits
    std::uint32_t outBits;  // entry values 0 .. 2^outBits - 1
    std::int32_t processingType;
    std::int32_t fileType;
    std::int32_t implementationType;  // answered by the read-only implementation-type parameter
    std::int32_t fileTableId;         // the "id" key of the LUT data files the applet writes
    const char* fileSection;          // "[gray]"
    EnumerationTable types;
    EnumerationTable invertEntries;
    double offsetMin, offsetMax, gainMin, gainMax, gammaMin, gammaMax;
};

// The 8-bit gray table of the gray applets: 8 bits in, 8 bits out, 256 entries per port; processing type
// 3, file type 0; files carry table id 3 in a "[gray]" section; the hardware is a full table
// (implementation type 0).
const LookupTableConfig& grayLookupTable8();

class LookupTable final : public BoundComponent<LookupTable> {
  public:
    // Resolves the table register of every port (role LutContent) and the cache keys; std::logic_error
    // when the applet's tables lack one, std::invalid_argument for unsupported widths or a cached array
    // shorter than the table.
    LookupTable(const ComponentContext& context, const LookupTableConfig& config);

    static Table<Row> operationRows();
    // Keeps each port's nodes of the file name and the processing values (their access follows the type).
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;

    // ---- set handlers: FG_OK, or the code (thrown instead when throwOnError is set) -------------------
    std::int32_t setType(int port, std::int32_t value, bool throwOnError);
    std::int32_t setOffset(int port, double value, bool throwOnError);
    std::int32_t setGain(int port, double value, bool throwOnError);
    std::int32_t setGamma(int port, double value, bool throwOnError);
    std::int32_t setInvert(int port, std::int32_t value, bool throwOnError);
    std::int32_t setCustomFile(int port, const char* path, bool throwOnError);
    std::int32_t setSaveFile(int port, const char* path, bool throwOnError);
    std::int32_t setEntry(int port, const ElementAccess32* record, bool throwOnError);
    std::int32_t setEntries(int port, const BlockAccess* record, bool throwOnError);

    // ---- hardware helpers; throw int codes ------------------------------------------------------------
    // With the processing type cached: computes the table and writes it whole (a failed write leaves the
    // entries that were in effect).
    void applyProcessing(int port);
    // With the file type cached and a non-empty path: -2076 for a missing file, -5001 for an unreadable
    // one, -6000 for one with an entry outside the table's range; copies min(file's count, table size)
    // entries from entry 0 and writes the table whole.
    void loadCustomFile(int port, const std::string& path);
    // Writes the cached table to a LUT data file (-5001 when that fails); nothing for an empty path.
    void saveTable(int port, const char* path);

    std::size_t entryCount() const { return entryCount_; }
    const std::vector<std::uint32_t>& entries(int port) const;

  private:
    struct Ids {
        std::int32_t type, values, customFile, saveFile, offset, gain, gamma, invert;
    };
    struct Keys {
        CacheKey type, values, customFile, saveFile, offset, gain, gamma, invert;
    };
    struct Nodes {
        ParameterNode *customFile, *offset, *gain, *gamma, *invert;
    };

    void resolve(const ComponentContext& context);
    std::vector<std::uint32_t>& table(int port);
    void writeTable(int port);
    std::int32_t setProcessingValue(int port, CacheKey key, double value, double min, double max,
                                    bool throwOnError);
    std::int32_t setFileName(int port, CacheKey key, const char* path, bool throwOnError, bool load);
    void setTypeAccess(int port, std::int32_t type);
    void getEntry(int port, void* value) const;
    void getEntries(int port, void* value) const;
    void getText(int port, CacheKey key, void* value) const;

    LookupTableConfig config_;
    RegisterIo& registers_;
    Ids ids_{};
    std::size_t entryCount_;
    std::uint32_t maxValue_;
    Keys keys_{};
    std::vector<std::size_t> slots_;
    std::vector<Nodes> nodes_;
    std::vector<std::uint32_t> saved_;  // entries an edit puts back on failure (no allocation per call)
};

}  // namespace tarv::kit
