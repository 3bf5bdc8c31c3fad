/*
 * Keeps a lookup table for each port, either one gray table or red, green and blue tables, in the
 * parameter cache, and mirrors each table into its register slot. The constructor's resolve
 * validates the configuration and fixes the table size, the cache keys and the per-port state, and
 * attachTree must run after it because it fills the node slots that resolve sized. Set handlers
 * check a value, store it in the cache and write the hardware inside a SetFrame. The processing
 * values draw a gain, gamma, offset and invert curve with buildLutGammaTable and copy it to every
 * colour, while the file type reads and writes tables through LutDataFile. saved_ is one scratch
 * table that setEntries and replaceTables share to put entries back when a register write fails.
 */
#include "tarv/kit/components/lookup_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/array_copy.h"
#include "tarv/framework/lut_data_file.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/lookup_table_curve.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/configuration_keys.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

namespace {

// The two access levels that setTypeAccess gives nodes: writable when their type is selected,
// read-only otherwise.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;

// Written so that a value that is not a number fails the check.
bool inRange(double value, double min, double max) {
    return value >= min && value <= max;
}

// first < n && count <= n - first, without wrap-around.
bool rangeFits(std::uint32_t first, std::uint32_t count, std::size_t n) {
    // For example, first 250, count 10 and n 256 fails because 10 > 6, so a block that would run
    // past the end is refused.
    return first < n && count <= n - first;
}

}  // namespace

// resolve throws std::invalid_argument for any configuration it cannot serve, so an object that is
// constructed has its keys, slots, table size and per-port state in place.
LookupTable::LookupTable(const ComponentContext& context, const LookupTableConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE), config_(config), registers_(context.io) {
    resolve(context);
}

// The sections the three-colour files hold, in their order.
constexpr const char* kColourSections[] = {"[red]", "[green]", "[blue]"};

// Derives entryCount_ = 2^inBits and maxValue_ = 2^outBits - 1 (8 bits gives 256 entries and
// values 0..255). It then requires every cache key and checks that each port's cached table holds
// at least entryCount_ entries, because later code indexes up to entryCount_ without checking
// again.
void LookupTable::resolve(const ComponentContext& context) {
    if (config_.inBits > kMaxLutInBits || config_.outBits > kMaxLutOutBits)
        throw std::invalid_argument("lookup table: unsupported widths");
    const std::size_t colours = config_.colours.size();
    if (colours != 1 && colours != std::size(kColourSections))
        throw std::invalid_argument("lookup table: one gray table or three colours");
    // The colours > 1 condition skips a gray table. Three colours must name their sections exactly
    // as kColourSections does, in the same order that readRgbLut takes its records.
    for (std::size_t c = 0; colours > 1 && c < colours; ++c) {
        const char* section = config_.colours[c].fileSection;
        if (section == nullptr || std::strcmp(section, kColourSections[c]) != 0)
            throw std::invalid_argument("lookup table: colours are red, green and blue");
    }
    // A gray table may use any section name, but it needs one because readLut is given it.
    if (config_.colours[0].fileSection == nullptr)
        throw std::invalid_argument("lookup table: a table without a file section");
    entryCount_ = std::size_t{1} << config_.inBits;
    // The shift is done in 64 bits so that a width of 32, if allowed, gives 4294967295 instead of
    // shifting a 32-bit 1 by its full width.
    maxValue_ = static_cast<std::uint32_t>((std::uint64_t{1} << config_.outBits) - 1);
    ids_ = Ids{context.idOf(Operation::LutType),         context.idOf(Operation::LutCustomFile),
               context.idOf(Operation::LutSaveFile),     context.idOf(Operation::ProcessingOffset),
               context.idOf(Operation::ProcessingGain),  context.idOf(Operation::ProcessingGamma),
               context.idOf(Operation::ProcessingInvert)};
    const Ids& ids = ids_;
    using F = CacheForm;
    keys_ = Keys{cache_.require(ids.type, F::Int32),    cache_.require(ids.customFile, F::Text),
                 cache_.require(ids.saveFile, F::Text), cache_.require(ids.offset, F::Double),
                 cache_.require(ids.gain, F::Double),   cache_.require(ids.gamma, F::Double),
                 cache_.require(ids.invert, F::Int32)};
    const int ports = cache_.portCount();
    // The colour index serves as the instance for both the value key and the register slots, and
    // from here on values_ and slots_ are indexed by colour.
    for (std::size_t c = 0; c < colours; ++c) {
        const int colour = static_cast<int>(c);
        values_.push_back(cache_.require(context.idOf(Operation::LutValue, colour), F::UInt32Array));
        slots_.push_back(context.slotsPerPort(RegisterRole::LutContent, colour));
        for (int port = 0; port < ports; ++port) {
            if (table(port, colour).size() < entryCount_)
                throw std::invalid_argument("lookup table: the cached table is shorter than the table");
        }
    }
    // saved_ is exactly one table long, which is the scratch copy used for rollbacks. loading_
    // starts at 0 for every port.
    nodes_.assign(static_cast<std::size_t>(ports), Nodes{});
    loading_.assign(static_cast<std::size_t>(ports), 0);
    saved_.resize(entryCount_);
}

std::vector<std::uint32_t>& LookupTable::table(int port, int colour) {
    return cache_.array(port, values_.at(static_cast<std::size_t>(colour)));
}

// The same cached array as table(), reached through the const cache so that the const get handlers
// can read it.
const std::vector<std::uint32_t>& LookupTable::entries(int port, int colour) const {
    return static_cast<const ParameterCache&>(cache_).array(port,
                                                            values_.at(static_cast<std::size_t>(colour)));
}

std::size_t LookupTable::slot(int port, int colour) const {
    return slots_[static_cast<std::size_t>(colour)].at(static_cast<std::size_t>(port));
}

// Records, for each port, the nodes whose access setTypeAccess switches: the custom file and the
// four processing values. The type and save-file nodes are not kept.
void LookupTable::attachTree(FgQmWrapper::ParameterMap& map) {
    const Ids& ids = ids_;
    const int ports = static_cast<int>(nodes_.size());
    const std::vector<ParameterNode*> customFile = nodesPerPort(map, ids.customFile, ports),
                                      offset = nodesPerPort(map, ids.offset, ports),
                                      gain = nodesPerPort(map, ids.gain, ports),
                                      gamma = nodesPerPort(map, ids.gamma, ports),
                                      invert = nodesPerPort(map, ids.invert, ports);
    for (std::size_t port = 0; port < nodes_.size(); ++port) {
        nodes_[port] = Nodes{customFile[port], offset[port], gain[port], gamma[port], invert[port]};
    }
}

// Gives one row per operation: a setter, a getter, an optional value check and, for LutValue, a
// last entry that returns colourCount(). The implementation type and the two bit widths have no
// setter and answer straight from the configuration.
Table<LookupTable::Row> LookupTable::operationRows() {
    using L = LookupTable;
    using C = LookupTableConfig;
    static constexpr auto inRangeOf = [](double value, double min, double max) {
        return valueCheckCode(inRange(value, min, max));
    };
    // The check refuses a file name by the same storableFileName rule that setFileName applies.
    static constexpr auto fileName = [](const L&, const SetCall& call) {
        return valueCheckCode(storableFileName(static_cast<const char*>(call.value.pointer)));
    };
    static const Row rows[] = {
        {Operation::LutType, handler<&L::setType>, cachedInt32<&Keys::type, &L::keys_>,
         holds<&C::types, &L::config_>},
        {Operation::LutImplementationType, nullptr,
         [](L& l, const GetCall& call) { answer(call.value, l.config_.implementationType); }},
        {Operation::LutInBits, nullptr,
         [](L& l, const GetCall& call) { answer(call.value, static_cast<std::int32_t>(l.config_.inBits)); }},
        {Operation::LutOutBits, nullptr,
         [](L& l, const GetCall& call) { answer(call.value, static_cast<std::int32_t>(l.config_.outBits)); }},
        {Operation::LutValue,
         [](L& l, const SetCall& call) {
             // call.block chooses between a BlockAccess range and a single ElementAccess32, and
             // call.instance selects the colour.
             const void* record = call.value.pointer;
             return call.block ? l.setEntries(call.port, call.instance,
                                              static_cast<const BlockAccess*>(record), call.throwOnError)
                               : l.setEntry(call.port, call.instance,
                                            static_cast<const ElementAccess32*>(record), call.throwOnError);
         },
         [](L& l, const GetCall& call) {
             call.block ? l.getEntries(call.port, call.instance, call.value)
                        : l.getEntry(call.port, call.instance, call.value);
         },
         nullptr, [](const L& l) { return l.colourCount(); }},
        {Operation::LutCustomFile, handler<&L::setCustomFile>,
         [](L& l, const GetCall& call) { l.getText(call.port, l.keys_.customFile, call.value); }, fileName},
        {Operation::LutSaveFile, handler<&L::setSaveFile>,
         [](L& l, const GetCall& call) { l.getText(call.port, l.keys_.saveFile, call.value); }, fileName},
        {Operation::ProcessingOffset, handler<&L::setOffset>, cachedDouble<&Keys::offset, &L::keys_>,
         [](const L& l, const SetCall& call) {
             return inRangeOf(call.value.real, l.config_.offsetMin, l.config_.offsetMax);
         }},
        {Operation::ProcessingGain, handler<&L::setGain>, cachedDouble<&Keys::gain, &L::keys_>,
         [](const L& l, const SetCall& call) {
             return inRangeOf(call.value.real, l.config_.gainMin, l.config_.gainMax);
         }},
        {Operation::ProcessingGamma, handler<&L::setGamma>, cachedDouble<&Keys::gamma, &L::keys_>,
         [](const L& l, const SetCall& call) {
             return inRangeOf(call.value.real, l.config_.gammaMin, l.config_.gammaMax);
         }},
        {Operation::ProcessingInvert, handler<&L::setInvert>, cachedInt32<&Keys::invert, &L::keys_>,
         holds<&C::invertEntries, &L::config_>},
    };
    return rows;
}

// ---- set handlers ---------------------------------------------------------------------------------------

std::int32_t LookupTable::setType(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.types, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t result = frame.apply(cache_.int32(port, keys_.type), value, [&] {
        const std::string& file = cache_.text(port, keys_.customFile);
        // During a configuration load, choosing the file type with no file named draws the
        // processing curve, just as applyProcessing does for that case. Otherwise the file type
        // loads the named file, and an empty name outside a load leaves the tables unchanged.
        if (value == config_.fileType && file.empty() && loading_.at(static_cast<std::size_t>(port)) != 0) {
            writeProcessingCurve(port);
        } else if (value == config_.fileType) {
            loadCustomFile(port, file);
        }
        // The processing type redraws the curve from the cached gain, gamma, offset and invert.
        if (value == config_.processingType) applyProcessing(port);
    });
    // Access changes only after success. The file name becomes writable under the file type, and
    // the four processing values become writable under the processing type.
    if (result == FG_OK) setTypeAccess(port, value);
    return result;
}

void LookupTable::setTypeAccess(int port, std::int32_t type) {
    const Nodes& n = nodes_.at(static_cast<std::size_t>(port));
    setNodeAccess(n.customFile, type == config_.fileType ? kReadWrite : kReadOnly);
    const std::int32_t processing = type == config_.processingType ? kReadWrite : kReadOnly;
    for (ParameterNode* node : {n.gain, n.gamma, n.offset, n.invert}) setNodeAccess(node, processing);
}

// Offset, gain and gamma share this path. inRange refuses NaN, and every accepted change redraws
// the tables through applyProcessing, which does nothing for a type that does not show the curve.
std::int32_t LookupTable::setProcessingValue(int port, CacheKey key, double value, double min, double max,
                                             bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!inRange(value, min, max)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.real(port, key), value, [&] { applyProcessing(port); });
}

std::int32_t LookupTable::setOffset(int port, double value, bool throwOnError) {
    return setProcessingValue(port, keys_.offset, value, config_.offsetMin, config_.offsetMax, throwOnError);
}

std::int32_t LookupTable::setGain(int port, double value, bool throwOnError) {
    return setProcessingValue(port, keys_.gain, value, config_.gainMin, config_.gainMax, throwOnError);
}

std::int32_t LookupTable::setGamma(int port, double value, bool throwOnError) {
    return setProcessingValue(port, keys_.gamma, value, config_.gammaMin, config_.gammaMax, throwOnError);
}

std::int32_t LookupTable::setInvert(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.invertEntries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, keys_.invert), value, [&] { applyProcessing(port); });
}

// load chooses between reading the named file into the tables (custom file) and writing the
// current tables into it (save file).
std::int32_t LookupTable::setFileName(int port, CacheKey key, const char* path, bool throwOnError,
                                      bool load) {
    const SetFrame frame(throwOnError);
    if (!storableFileName(path)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.text(port, key), std::string(path), [&] {
        if (load) {
            loadCustomFile(port, cache_.text(port, key));
        } else {
            saveTable(port, path);
        }
    });
}

std::int32_t LookupTable::setCustomFile(int port, const char* path, bool throwOnError) {
    return setFileName(port, keys_.customFile, path, throwOnError, true);
}

std::int32_t LookupTable::setSaveFile(int port, const char* path, bool throwOnError) {
    return setFileName(port, keys_.saveFile, path, throwOnError, false);
}

std::int32_t LookupTable::setEntry(int port, int colour, const ElementAccess32* record, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // A single entry needs a value no larger than maxValue_ and an index below entryCount_. For
    // example, an 8-bit output refuses the value 256 and an 8-bit input refuses index 256.
    if (record == nullptr || record->value > maxValue_ || record->index >= entryCount_)
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // The cached entry and the register are both written from the same record, and the register
    // receives it as a single field.
    return frame.apply(table(port, colour)[record->index], record->value, [&] {
        registers_.writeRecord(slot(port, colour), record, port, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    });
}

// Checks the pointer, range, element type and every value before anything changes. It then stages
// the change: it saves the covered entries into saved_, stores the block into the cached table,
// and on a register write failure (thrown as an int code) copies the saved entries back and
// refuses with that code.
std::int32_t LookupTable::setEntries(int port, int colour, const BlockAccess* record, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (record == nullptr || !rangeFits(record->firstIndex, record->count, entryCount_) ||
        (record->count > 0 && record->values == nullptr)) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t type = record->elementType;
    if (type != BLOCK_ELEMENT_INT32 && type != BLOCK_ELEMENT_UINT32 &&
        type != FG_PARAM_TYPE_STRUCT_FIELDPARAMINT)
        return frame.refuse(FG_ERR_INVALID_PARAMETER);
    // The values are read as uint32 whatever the element type, so for output widths below 32 a
    // negative int32 shows up above maxValue_ and is refused.
    const auto* values = static_cast<const std::uint32_t*>(record->values);
    if (std::any_of(values, values + record->count, [&](std::uint32_t v) { return v > maxValue_; }))
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);

    std::vector<std::uint32_t>& entries = table(port, colour);
    // The whole table's size in bytes is passed to storeBlock as the room it may write into.
    const std::size_t bytes = entries.size() * sizeof(std::uint32_t);
    const auto first = entries.begin() + record->firstIndex;
    // Only the count entries from firstIndex are saved, which is all the rollback in the catch has
    // to restore.
    std::copy(first, first + record->count, saved_.begin());
    tarv::framework::storeBlock(entries.data(), bytes, record);
    try {
        registers_.writeRecord(slot(port, colour), record, port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    } catch (int code) {
        std::copy(saved_.begin(), saved_.begin() + record->count, first);
        return frame.refuse(code);
    }
    return FG_OK;
}

// ---- hardware helpers -----------------------------------------------------------------------------------

void LookupTable::writeTable(int port, int colour) {
    std::vector<std::uint32_t>& entries = table(port, colour);
    // The whole table is written as one uint32 block that starts at index 0 and holds entryCount_
    // entries.
    const BlockAccess whole{BLOCK_ELEMENT_UINT32, 0, static_cast<std::uint32_t>(entryCount_), entries.data()};
    registers_.writeRecord(slot(port, colour), &whole, port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
}

// Colour by colour: change(colour, entries), then the whole table to its register; a write that fails
// puts back that table's entries (those before it stay written, those after it are not touched).
template <class Change>
void LookupTable::replaceTables(int port, Change&& change) {
    for (int colour = 0; colour < colourCount(); ++colour) {
        std::vector<std::uint32_t>& entries = table(port, colour);
        // saved_ was sized to entryCount_ in resolve, so it holds exactly this table, and the
        // restore in the catch copies all of it back.
        std::copy(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(entryCount_),
                  saved_.begin());
        change(colour, entries);
        try {
            writeTable(port, colour);
        } catch (int) {
            std::copy(saved_.begin(), saved_.end(), entries.begin());
            throw;
        }
    }
}

// loading_ marks a port between beforeConfigurationApply and afterConfigurationLoad, and setType
// reads it to draw the curve for a file type that has no file. Ports out of range are ignored,
// since these noexcept hooks cannot throw.
void LookupTable::beforeConfigurationApply(int port) noexcept {
    if (port >= 0 && static_cast<std::size_t>(port) < loading_.size())
        loading_[static_cast<std::size_t>(port)] = 1;
}

void LookupTable::afterConfigurationLoad(int port) noexcept {
    if (port >= 0 && static_cast<std::size_t>(port) < loading_.size())
        loading_[static_cast<std::size_t>(port)] = 0;
}

// The processing type shows the curve; so does the custom type without a file, as a configuration load
// gives it (a processing value set while that type is in use changes its table as the load would).
void LookupTable::applyProcessing(int port) {
    const std::int32_t type = cache_.int32(port, keys_.type);
    if (type == config_.processingType ||
        (type == config_.fileType && cache_.text(port, keys_.customFile).empty())) {
        writeProcessingCurve(port);
    }
}

void LookupTable::writeProcessingCurve(int port) {
    // One curve for every colour: computed into the first table, copied into the others (the first one's
    // entries stay the curve once its write succeeded; a failed write ends the loop).
    replaceTables(port, [&](int colour, std::vector<std::uint32_t>& entries) {
        if (colour > 0) {
            const std::vector<std::uint32_t>& curve = table(port, 0);
            // count is bounded by all three sizes, so tables longer than entryCount_ copy only the
            // first 2^inBits entries.
            const std::size_t count =
                std::min({std::size_t{1} << config_.inBits, curve.size(), entries.size()});
            std::copy_n(curve.begin(), count, entries.begin());
            return;
        }
        // Fills the first colour's table from the cached processing values. The curve applies
        // invert only when it equals 1.
        buildLutGammaTable(entries.data(), entries.size(), config_.inBits, config_.outBits,
                           cache_.real(port, keys_.gain), cache_.real(port, keys_.gamma),
                           cache_.real(port, keys_.offset), cache_.int32(port, keys_.invert));
    });
}

// Returns unless the port's cached type is the file type and a path is given. A missing file
// throws FG_ERR_FILE_NOT_FOUND and a failed read throws FG_ERR_FILE_ACCESS_FAILED, both before any
// table changes.
void LookupTable::loadCustomFile(int port, const std::string& path) {
    if (cache_.int32(port, keys_.type) != config_.fileType || path.empty()) return;
    if (!tarv::framework::LutDataFile::fileExists(path.c_str())) throwCode(FG_ERR_FILE_NOT_FOUND);
    tarv::framework::LutData records[std::size(kColourSections)];
    for (int colour = 0; colour < colourCount(); ++colour) {
        // Each record asks for the colour's table id in the file and for entryCount_ elements.
        records[colour].id = config_.colours[static_cast<std::size_t>(colour)].fileTableId;
        records[colour].nrOfElements = static_cast<std::uint32_t>(entryCount_);
    }
    {
        tarv::framework::LutDataFile file;
        const std::int32_t read =
            colourCount() == 1
                ? file.readLut(path.c_str(), records[0], config_.colours[0].fileSection, entryCount_)
                : file.readRgbLut(path.c_str(), records[0], records[1], records[2], entryCount_);
        if (read != 0) throwCode(FG_ERR_FILE_ACCESS_FAILED);
    }
    // An entry a table cannot hold refuses the whole file, as a single entry would be refused.
    const auto outside = [&](std::int32_t v) { return v < 0 || static_cast<std::uint32_t>(v) > maxValue_; };
    for (int colour = 0; colour < colourCount(); ++colour) {
        if (std::any_of(records[colour].values.begin(), records[colour].values.end(), outside))
            throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    // A short section changes only the entries it holds; a long one is cut to the table.
    replaceTables(port, [&](int colour, std::vector<std::uint32_t>& entries) {
        const std::vector<std::int32_t>& values = records[colour].values;
        const std::size_t count = std::min(values.size(), entryCount_);
        // For example, with 256 entries a section of 100 values replaces entries 0..99 and leaves
        // 100..255 as they were.
        for (std::size_t i = 0; i < count; ++i) entries[i] = static_cast<std::uint32_t>(values[i]);
    });
}

// A null or empty path saves nothing. Each colour's first entryCount_ entries go into the file
// under that colour's table id, using writeLut for a gray table and writeRgbLut for three colours.
void LookupTable::saveTable(int port, const char* path) {
    if (path == nullptr || *path == '\0') return;
    tarv::framework::LutData records[std::size(kColourSections)];
    for (int colour = 0; colour < colourCount(); ++colour) {
        const std::vector<std::uint32_t>& values = table(port, colour);
        tarv::framework::LutData& record = records[colour];
        record.values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(entryCount_));
        record.id = config_.colours[static_cast<std::size_t>(colour)].fileTableId;
        record.nrOfElements = static_cast<std::uint32_t>(entryCount_);
    }
    tarv::framework::LutDataFile file;
    const std::int32_t written = colourCount() == 1
                                     ? file.writeLut(path, records[0])
                                     : file.writeRgbLut(path, records[0], records[1], records[2]);
    // A file that did not reach the disk is a failed save.
    if (!file.close() || written != 0) throwCode(FG_ERR_FILE_ACCESS_FAILED);
}

// ---- get handlers ---------------------------------------------------------------------------------------

void LookupTable::getEntry(int port, int colour, void* value) const {
    auto* record = static_cast<ElementAccess32*>(value);
    // A record that loadElement32 refuses becomes FG_ERR_INVALID_PARAMETER.
    if (!tarv::framework::loadElement32(entries(port, colour).data(), entryCount_, record))
        throwCode(FG_ERR_INVALID_PARAMETER);
}

// 64-bit element types would read 8-byte elements out of the 32-bit table: refused like a bad range.
void LookupTable::getEntries(int port, int colour, void* value) const {
    auto* record = static_cast<BlockAccess*>(value);
    if (record == nullptr || !rangeFits(record->firstIndex, record->count, entryCount_))
        throwCode(FG_ERR_INVALID_PARAMETER);
    const std::int32_t type = record->elementType;
    if (type == BLOCK_ELEMENT_INT64 || type == BLOCK_ELEMENT_UINT64 || type == BLOCK_ELEMENT_DOUBLE)
        throwCode(FG_ERR_INVALID_PARAMETER);
    const std::vector<std::uint32_t>& table = entries(port, colour);
    // The table's size in bytes bounds the copy out to the caller's block.
    if (!tarv::framework::loadBlock(table.data(), entryCount_ * sizeof(std::uint32_t), record))
        throwCode(FG_ERR_INVALID_PARAMETER);
}

void LookupTable::getText(int port, CacheKey key, void* value) const {
    const std::string& text = cache_.text(port, key);
    // Copies the text together with its terminating zero into the caller's buffer.
    std::memcpy(value, text.c_str(), text.size() + 1);
}

// Each entry pairs a file section with its table id: gray uses id 3, and red, green and blue use
// 0, 1 and 2.
constexpr LutColour kGrayTable[] = {{"[gray]", 3}};
constexpr LutColour kColourTables[] = {{"[red]", 0}, {"[green]", 1}, {"[blue]", 2}};

// Built once, on the first call: 8 bits in and out (256 entries, values 0..255), file type 0,
// processing type 3, and gain from 0 to 256.
const LookupTableConfig& grayLookupTable8() {
    static const LookupTableConfig config = [] {
        LookupTableConfig c{};
        c.inBits = 8;
        c.outBits = 8;
        c.processingType = 3;
        c.fileType = 0;
        c.implementationType = 0;
        c.colours = kGrayTable;
        c.types = lutTypeEntries;
        c.invertEntries = onOffEntries;
        c.offsetMin = -1.0;
        c.offsetMax = 1.0;
        c.gainMin = 0.0;
        c.gainMax = 256.0;
        c.gammaMin = -1000.0;
        c.gammaMax = 1000.0;
        return c;
    }();
    return config;
}

const LookupTableConfig& colourLookupTable8() {
    static const LookupTableConfig config = [] {
        // Identical to the gray configuration except for its three colour sections.
        LookupTableConfig c = grayLookupTable8();
        c.colours = kColourTables;
        return c;
    }();
    return config;
}

// Returned by value for any width. For example, 10 bits gives 1024 entries, values up to 1023 and
// a gainMax of 1024, and a width that resolve does not support is refused there.
LookupTableConfig colourLookupTable(std::uint32_t bits) {
    LookupTableConfig c = colourLookupTable8();
    c.inBits = bits;
    c.outBits = bits;
    c.gainMax = static_cast<double>(std::uint64_t{1} << bits);
    return c;
}

}  // namespace tarv::kit
