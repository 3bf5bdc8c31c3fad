// The lookup tables of every camera port and the processing that computes them: one gray table, or one
// table per colour (red, green, blue). Each table lives in the parameter cache (the array entry of its
// FG_LUT_VALUE id) and in one design register per port and colour (role LutContent, instance = colour),
// which is always written whole after a computation or file load, and in the caller's records after an
// edit of single entries or ranges. Where the tables come from is the table type: the processing curve
// (offset, gain, gamma, invert; lookup_table_curve.h), the same for every colour, or a LUT data file with
// a section per table. A port's tables can be saved to a LUT data file at any time. The description
// constants (implementation type, in and out bits) are read-only.
//
// Handlers follow the set-handler frame (handler_frame.h). The type handler sets node access only after
// it applied the type (file name writable for the file type, the processing values for the processing
// type). File names above 1023 bytes are refused (-6000): they are copied into fixed buffers elsewhere;
// so are names a configuration file cannot hold (control characters, ';', '=', '\''). Whole tables are
// written colour by colour in table order and the first failed write ends it: the tables written before
// keep their new entries, the failed one gets back the entries that were in effect, the later ones are
// not touched, so reads always report what the hardware holds. A LUT file with an entry outside the
// table's range is refused (-6000) before anything changes. Non-finite processing values are out of
// range.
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

// One table of a port: its section of the LUT data files and the "id" key the applet writes there.
struct LutColour {
    const char* fileSection;  // "[gray]", or "[red]", "[green]", "[blue]"
    std::int32_t fileTableId;
};

// Per-applet constants of the lookup tables.
struct LookupTableConfig {
    std::uint32_t inBits;   // entries per table: 2^inBits
    std::uint32_t outBits;  // entry values 0 .. 2^outBits - 1
    std::int32_t processingType;
    std::int32_t fileType;
    std::int32_t implementationType;  // answered by the read-only implementation-type parameter
    // One gray table, or red, green and blue in this order (the order of uploads and of the files'
    // sections); the table of instance c of FG_LUT_VALUE is colours[c].
    Table<LutColour> colours;
    EnumerationTable types;
    EnumerationTable invertEntries;
    double offsetMin, offsetMax, gainMin, gainMax, gammaMin, gammaMax;
};

// The 8-bit gray table of the gray applets: 8 bits in, 8 bits out, 256 entries per port; processing type
// 3, file type 0; files carry table id 3 in a "[gray]" section; the hardware is a full table
// (implementation type 0).
const LookupTableConfig& grayLookupTable8();
// The same for three 8-bit colour tables: sections "[red]", "[green]", "[blue]" with ids 0, 1, 2.
const LookupTableConfig& colourLookupTable8();
// Three colour tables of `bits` in and out (2^bits entries each), processing gains up to 2^bits; the
// sections and ids of colourLookupTable8.
LookupTableConfig colourLookupTable(std::uint32_t bits);

class LookupTable final : public BoundComponent<LookupTable> {
  public:
    // Resolves the table register of every port and colour (role LutContent, instance = colour) and the
    // cache keys; std::logic_error when the applet's tables lack one, std::invalid_argument for
    // unsupported widths, a colour count other than 1 or 3, three colours whose sections are not the
    // three-colour files' own, or a cached array shorter than the table.
    LookupTable(const ComponentContext& context, const LookupTableConfig& config);

    static Table<Row> operationRows();
    // Keeps each port's nodes of the file name and the processing values (their access follows the type).
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;
    // While a configuration load applies a port, the file type without a file name takes the table the
    // loaded processing values compute: a configuration file holds no entries written one by one, and
    // the table a saving object used came from its processing values unless such entries were written.
    void beforeConfigurationApply(int port) noexcept override;
    void afterConfigurationLoad(int port) noexcept override;

    // ---- set handlers: FG_OK, or the code (thrown instead when throwOnError is set) -------------------
    std::int32_t setType(int port, std::int32_t value, bool throwOnError);
    std::int32_t setOffset(int port, double value, bool throwOnError);
    std::int32_t setGain(int port, double value, bool throwOnError);
    std::int32_t setGamma(int port, double value, bool throwOnError);
    std::int32_t setInvert(int port, std::int32_t value, bool throwOnError);
    std::int32_t setCustomFile(int port, const char* path, bool throwOnError);
    std::int32_t setSaveFile(int port, const char* path, bool throwOnError);
    std::int32_t setEntry(int port, int colour, const ElementAccess32* record, bool throwOnError);
    std::int32_t setEntries(int port, int colour, const BlockAccess* record, bool throwOnError);

    // ---- hardware helpers; throw int codes ------------------------------------------------------------
    // With the processing type cached: computes every table and writes it whole.
    void applyProcessing(int port);
    // Computes every table from the cached processing values and writes it whole, whatever the type.
    void writeProcessingCurve(int port);
    // With the file type cached and a non-empty path: -2076 for a missing file, -5001 for an unreadable
    // one, -6000 for one with an entry outside the tables' range; copies min(section's count, table size)
    // entries of each section from entry 0 and writes each table whole.
    void loadCustomFile(int port, const std::string& path);
    // Writes the cached tables to a LUT data file (-5001 when that fails); nothing for an empty path.
    void saveTable(int port, const char* path);

    std::size_t entryCount() const { return entryCount_; }
    int colourCount() const { return static_cast<int>(config_.colours.size()); }
    const std::vector<std::uint32_t>& entries(int port, int colour = 0) const;

  private:
    struct Ids {
        std::int32_t type, customFile, saveFile, offset, gain, gamma, invert;
    };
    struct Keys {
        CacheKey type, customFile, saveFile, offset, gain, gamma, invert;
    };
    struct Nodes {
        ParameterNode *customFile, *offset, *gain, *gamma, *invert;
    };

    void resolve(const ComponentContext& context);
    std::vector<std::uint32_t>& table(int port, int colour);
    std::size_t slot(int port, int colour) const;
    void writeTable(int port, int colour);
    // Changes each table in turn and writes it whole (see the top of this file).
    template <class Change>
    void replaceTables(int port, Change&& change);
    std::int32_t setProcessingValue(int port, CacheKey key, double value, double min, double max,
                                    bool throwOnError);
    std::int32_t setFileName(int port, CacheKey key, const char* path, bool throwOnError, bool load);
    void setTypeAccess(int port, std::int32_t type);
    void getEntry(int port, int colour, void* value) const;
    void getEntries(int port, int colour, void* value) const;
    void getText(int port, CacheKey key, void* value) const;

    LookupTableConfig config_;
    RegisterIo& registers_;
    Ids ids_{};
    std::size_t entryCount_;
    std::uint32_t maxValue_;
    Keys keys_{};
    std::vector<CacheKey> values_;                 // per colour
    std::vector<std::vector<std::size_t>> slots_;  // per colour, per port
    std::vector<Nodes> nodes_;
    std::vector<char> loading_;         // per port: a configuration load is applying it
    std::vector<std::uint32_t> saved_;  // entries an edit puts back on failure (no allocation per call)
};

}  // namespace tarv::kit
