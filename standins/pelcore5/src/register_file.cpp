/*
 * Holds the register store of one simulated board. build asks the applet for each register's
 * description and lays out flat stores: one uint64_t vector for every int and double element, one
 * string per cell of a text register, and one write count per cell. Each Register keeps firstSlot
 * and firstCell offsets into these stores, and cellOf maps a DMA index to a cell. write and read
 * convert the caller's scalars, element records and block records through the codec functions.
 * dumpWritten formats only the cells that have been written, and build must run before any other
 * call.
 */
#include "register_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "zolbin_sim.h"

namespace pelcore5 {
namespace {

// Lowercased key for numberOf's case-insensitive map; each char goes through unsigned char because
// std::tolower is undefined for negative values other than EOF.
std::string lower(const char* text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Mask of the low bits of a register: 12 gives 0xFFF. The 64 case is split off because shifting a
// 64-bit value by 64 is undefined.
uint64_t widthMask(int32_t bits) {
    return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
}

template <typename T>
T loadRecord(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A block record's range and element type, checked without wrap-around.
int32_t checkBlock(const BlockAccess& block, int32_t elementCount) {
    // Checked in order: element type, then range, then pointer. Testing firstIndex < n first means
    // n - firstIndex cannot wrap. With n = 8 and firstIndex 6, count 3 > 2 fails, while count 2
    // passes. A zero count with an in-range firstIndex passes even with a null values pointer.
    if (block.elementType < BLOCK_ELEMENT_INT32 || block.elementType > BLOCK_ELEMENT_DOUBLE)
        return FG_ERR_INVALID_PARAMETER;
    const uint32_t n = static_cast<uint32_t>(elementCount);
    if (block.firstIndex >= n || block.count > n - block.firstIndex) return FG_ERR_VALUE_OUT_OF_RANGE;
    if (block.count > 0 && block.values == nullptr) return FG_ERR_INVALID_PARAMETER;
    return FG_OK;
}

// Double registers store raw IEEE bits, which are reinterpreted here. to_chars writes the shortest
// round-trip form for a double and unsigned decimal for integers, and either fits the 32-byte
// buffer.
void appendNumber(std::string& out, StoreKind kind, uint64_t bits) {
    char buffer[32];
    std::to_chars_result r{};
    if (kind == StoreKind::Double) {
        double d;
        std::memcpy(&d, &bits, sizeof d);
        r = std::to_chars(buffer, buffer + sizeof buffer, d);
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, bits);
    }
    out.append(buffer, r.ptr);
}

}  // namespace

// unordered_set nodes do not move on rehash, so each returned c_str stays valid for the life of
// the process. A repeated text returns the existing copy, which is why equal names compare equal
// by address. The mutex is local to this function, not the State lock.
const char* intern(const std::string& text) {
    static std::mutex mutex;
    static std::unordered_set<std::string> pool;
    std::lock_guard<std::mutex> lock(mutex);
    return pool.insert(text).first->c_str();
}

// Starts from an empty file, so a rebuild drops every earlier value and count. A failed
// description returns false at once, leaving the registers read so far. Widths are clamped to
// 1..64 and element counts raised to at least 1. A non-text register takes cellCount ×
// elementCount value slots: a per-DMA register of 4 elements takes 4 × kDmaCount slots. Each cell
// of a text register starts from startText. emplace keeps the first number for a repeated name, so
// lookups find the earliest register.
bool RegisterFile::build(HardwareApplet* applet) {
    *this = RegisterFile();
    const int32_t count = zolbin_register_count(applet);
    std::vector<uint64_t> startValues;  // of each register, stored once every slot is laid out
    std::size_t valueCount = 0;
    for (int32_t number = 1; number <= count; ++number) {
        ZolbinSimRegister d{};
        if (zolbin_sim_register(applet, number, &d) != 0 || d.name == nullptr) return false;
        Register r;
        r.name = intern(d.name);
        r.number = number;
        r.zolbinId = d.id;
        r.widthBits = std::clamp(d.widthBits, 1, 64);
        r.elementCount = std::max(d.elementCount, 1);
        r.writable = d.writable != 0;
        r.boardWide = d.boardWide != 0;
        r.kind = d.valueKind == ZOLBIN_SIM_KIND_DOUBLE ? StoreKind::Double
                 : d.valueKind == ZOLBIN_SIM_KIND_TEXT ? StoreKind::Text
                                                       : StoreKind::Int;
        r.mask = r.kind == StoreKind::Int ? widthMask(r.widthBits) : ~uint64_t{0};
        r.attributes = d.attributes ? d.attributes : "";
        r.firstCell = writes_.size();
        writes_.resize(writes_.size() + r.cellCount(), 0);
        if (r.kind == StoreKind::Text) {
            r.firstSlot = texts_.size();
            texts_.resize(texts_.size() + r.cellCount(), d.startText ? d.startText : "");
        } else {
            r.firstSlot = valueCount;
            valueCount += static_cast<std::size_t>(r.cellCount()) * r.elementCount;
        }
        startValues.push_back(d.startValue & r.mask);
        numberByLowerName_.emplace(lower(d.name), number);
        numberByName_.emplace(d.name, number);
        registers_.push_back(std::move(r));
    }
    // One allocation for every value (array registers hold thousands of elements each).
    values_.resize(valueCount);
    for (std::size_t i = 0; i < registers_.size(); ++i) {
        const Register& r = registers_[i];
        // resize has already zero-filled values_, so registers whose start value is 0 need no
        // fill.
        if (r.kind == StoreKind::Text || startValues[i] == 0) continue;
        std::fill_n(values_.begin() + static_cast<std::ptrdiff_t>(r.firstSlot),
                    static_cast<std::size_t>(r.cellCount()) * r.elementCount, startValues[i]);
    }
    // A cached write count of 0 matches an unwritten cell, and dumpWritten skips unwritten cells
    // anyway.
    cellTexts_.resize(writes_.size());
    cellTextWrites_.resize(writes_.size(), 0);
    return true;
}

int32_t RegisterFile::numberOf(const char* name) const {
    const auto it = numberByLowerName_.find(lower(name));
    return it == numberByLowerName_.end() ? 0 : it->second;
}

const Register* RegisterFile::byNumber(int32_t number) const {
    return number >= 1 && number <= count() ? &registers_[number - 1] : nullptr;
}

const Register* RegisterFile::byName(const char* name) const {
    const auto it = numberByName_.find(name);
    return it == numberByName_.end() ? nullptr : byNumber(it->second);
}

namespace {
// The scalar type of an element record's value: the 64-bit record carries a double for a double
// register (the board-monitor arrays) and an unsigned integer otherwise; the 32-bit one an unsigned.
int32_t elementType(const Register& reg, bool wide) {
    if (!wide) return 2;
    return reg.kind == StoreKind::Double ? 5 : 4;
}
}  // namespace

// Every valid DMA index of a board-wide register maps to cell 0, so a write through one DMA is
// read back through all. An index outside 0..kDmaCount-1 gives -1 even for board-wide registers.
int32_t RegisterFile::cellOf(const Register& reg, int32_t dmaIndex) const {
    if (dmaIndex < 0 || dmaIndex >= kDmaCount) return -1;
    return reg.boardWide ? 0 : dmaIndex;
}

// Checked in order: null value or bad DMA, then read-only, then text. A scalar write fills element
// 0 of the cell. An element record is bounds-checked by index before decoding. The write count
// rises only on success, which dumpWritten relies on to find changed cells.
int32_t RegisterFile::write(const Register& reg, int32_t dmaIndex, const void* value, int32_t type) {
    const int32_t cell = cellOf(reg, dmaIndex);
    if (value == nullptr || cell < 0) return FG_ERR_INVALID_PARAMETER;
    if (!reg.writable) return FG_ERR_NOT_AVAILABLE;
    if (reg.kind == StoreKind::Text) return writeText(reg, cell, value, type);
    uint64_t* slot = slots(reg, cell);
    uint64_t bits = 0;
    int32_t rc = FG_OK;
    if (isScalarType(type)) {
        rc = decodeScalar(reg.kind, reg.mask, value, type, &bits);
        if (rc == FG_OK) slot[0] = bits;
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT || type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64) {
        const bool wide = type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64;
        const uint32_t index =
            wide ? loadRecord<ElementAccess64>(value).index : loadRecord<ElementAccess32>(value).index;
        if (index >= static_cast<uint32_t>(reg.elementCount)) return FG_ERR_VALUE_OUT_OF_RANGE;
        rc = decodeScalar(reg.kind, reg.mask, value, elementType(reg, wide), &bits);
        if (rc == FG_OK) slot[index] = bits;
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) {
        const auto block = loadRecord<BlockAccess>(value);
        rc = checkBlock(block, reg.elementCount);
        const std::size_t step = scalarBytes(block.elementType);
        const auto* source = static_cast<const unsigned char*>(block.values);
        // All elements are checked before any is stored: a refused block changes nothing.
        for (uint32_t i = 0; rc == FG_OK && i < block.count; ++i)
            rc = decodeScalar(reg.kind, reg.mask, source + i * step, block.elementType, &bits);
        // Repeats the decode into the slots. Its results are ignored because the first pass
        // already succeeded on the same bytes.
        for (uint32_t i = 0; rc == FG_OK && i < block.count; ++i)
            decodeScalar(reg.kind, reg.mask, source + i * step, block.elementType,
                         &slot[block.firstIndex + i]);
    } else {
        rc = FG_ERR_INVALID_PARAMETER;
    }
    if (rc == FG_OK) ++writes_[reg.firstCell + cell];
    return rc;
}

// A non-null override replaces every element read, including each element of a block. Reads ignore
// writable, and a refused read leaves the caller's buffer untouched.
int32_t RegisterFile::read(const Register& reg, int32_t dmaIndex, void* value, int32_t type,
                           const ReadOverride* override) const {
    const int32_t cell = cellOf(reg, dmaIndex);
    if (value == nullptr || cell < 0) return FG_ERR_INVALID_PARAMETER;
    if (reg.kind == StoreKind::Text) return readText(reg, cell, value, type, override);
    const uint64_t* slot = slots(reg, cell);
    auto element = [&](uint32_t i) { return override ? override->bits : slot[i]; };
    if (isScalarType(type)) {
        encodeScalar(reg.kind, element(0), value, type);
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT || type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64) {
        const bool wide = type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64;
        const uint32_t index =
            wide ? loadRecord<ElementAccess64>(value).index : loadRecord<ElementAccess32>(value).index;
        if (index >= static_cast<uint32_t>(reg.elementCount)) return FG_ERR_VALUE_OUT_OF_RANGE;
        encodeScalar(reg.kind, element(index), value, elementType(reg, wide));
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) {
        const auto block = loadRecord<BlockAccess>(value);
        const int32_t rc = checkBlock(block, reg.elementCount);
        if (rc != FG_OK) return rc;
        const std::size_t step = scalarBytes(block.elementType);
        auto* target = static_cast<unsigned char*>(block.values);
        for (uint32_t i = 0; i < block.count; ++i)
            encodeScalar(reg.kind, element(block.firstIndex + i), target + i * step, block.elementType);
    } else {
        return FG_ERR_INVALID_PARAMETER;
    }
    return FG_OK;
}

int32_t RegisterFile::writeText(const Register& reg, int32_t cell, const void* value, int32_t type) {
    if (type != FG_PARAM_TYPE_CHAR_PTR) return FG_ERR_INVALID_PARAMETER;
    const char* text = static_cast<const char*>(value);
    // strnlen probes one byte past the limit, so a text of exactly PELCORE5_SIM_MAX_TEXT
    // characters is accepted and a longer one is refused without reading its whole length.
    const std::size_t length = strnlen(text, PELCORE5_SIM_MAX_TEXT + 1);
    if (length > PELCORE5_SIM_MAX_TEXT) return FG_ERR_VALUE_OUT_OF_RANGE;
    texts_[reg.firstSlot + cell].assign(text, length);
    ++writes_[reg.firstCell + cell];
    return FG_OK;
}

int32_t RegisterFile::readText(const Register& reg, int32_t cell, void* value, int32_t type,
                               const ReadOverride* override) const {
    if (type != FG_PARAM_TYPE_CHAR_PTR) return FG_ERR_INVALID_PARAMETER;
    // An override without text falls back to the stored text. The caller's buffer must hold
    // PELCORE5_SIM_MAX_TEXT + 1 bytes, and longer override texts are cut to that limit.
    const std::string& text = override && override->text ? *override->text : texts_[reg.firstSlot + cell];
    const std::size_t length = std::min<std::size_t>(text.size(), PELCORE5_SIM_MAX_TEXT);
    std::memcpy(value, text.data(), length);
    static_cast<char*>(value)[length] = '\0';
    return FG_OK;
}

// A DMA index outside range reports 0 writes rather than an error.
int32_t RegisterFile::writeCount(const Register& reg, int32_t dmaIndex) const {
    const int32_t cell = cellOf(reg, dmaIndex);
    return cell < 0 ? 0 : writes_[reg.firstCell + cell];
}

std::string RegisterFile::cellText(const Register& reg, int32_t cell) const {
    std::string out = reg.name;
    // Line format: name, then "*" for a board-wide register or the cell number, then the quoted
    // text or every element. For example, a two-element register on cell 1 holding 5 and 7 gives
    // "name 1 5 7".
    out += reg.boardWide ? std::string(" *") : " " + std::to_string(cell);
    if (reg.kind == StoreKind::Text) {
        out += " \"" + texts_[reg.firstSlot + cell] + "\"";
    } else {
        const uint64_t* slot = slots(reg, cell);
        for (int32_t i = 0; i < reg.elementCount; ++i) {
            out += ' ';
            appendNumber(out, reg.kind, slot[i]);
        }
    }
    out += '\n';
    return out;
}

// The mutable caches let this const method refresh a cell's line only when its write count differs
// from the count stored with the cached line. Because the caches change here, concurrent calls
// need the caller's lock.
std::string RegisterFile::dumpWritten() const {
    std::string out;
    for (const Register& reg : registers_) {
        for (int32_t cell = 0; cell < reg.cellCount(); ++cell) {
            const std::size_t at = reg.firstCell + cell;
            if (writes_[at] == 0) continue;
            if (cellTextWrites_[at] != writes_[at]) {
                cellTexts_[at] = cellText(reg, cell);
                cellTextWrites_[at] = writes_[at];
            }
            out += cellTexts_[at];
        }
    }
    return out;
}

}  // namespace pelcore5
