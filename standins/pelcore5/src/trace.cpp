/*
 * Keeps the ordered list of recorded calls and turns any entry into one line of text. Entry texts
 * and value blocks are bump-allocated from chunks that are freed only by `clear`, so their
 * pointers stay valid as long as the entries do. `add` fills in the function name from a static
 * table. `format` writes the name, then the arguments that suit the function, then the value, then
 * "-> result".
 */
#include "trace.h"

#include <charconv>
#include <cstring>

namespace pelcore5 {

void Trace::add(Pelcore5SimTraceEntry entry) {
    // The names are static literals, so an entry's name pointer never needs the arena.
    entry.functionName = functionName(entry.function);
    entries_.push_back(entry);
}

void* Trace::allocate(std::size_t bytes, std::size_t align) {
    // Rounds the used offset up to a multiple of `align`. For example, 13 bytes used with align 8
    // gives start 16.
    std::size_t start = (chunkUsed_ + align - 1) / align * align;
    if (start + bytes > chunkSize_) {
        // A request that does not fit opens a new chunk of 64 KiB, or exactly `bytes` when larger.
        // The old chunk's unused tail is abandoned but kept, so earlier pointers into it stay
        // valid.
        chunkSize_ = bytes > kChunkBytes ? bytes : kChunkBytes;
        chunks_.emplace_back(new unsigned char[chunkSize_]);
        start = 0;
    }
    chunkUsed_ = start + bytes;
    return chunks_.back().get() + start;
}

const char* Trace::copyText(const char* text, std::size_t maxLength) {
    if (text == nullptr) return nullptr;
    // At most `maxLength` bytes are read, so unterminated input is safe up to that bound. The copy
    // is always NUL-terminated, and a longer text is cut.
    const std::size_t length = strnlen(text, maxLength);
    char* copy = static_cast<char*>(allocate(length + 1, 1));
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

uint64_t* Trace::reserveValues(std::size_t count) {
    // Asks for one byte more than the values need, so even count 0 takes a nonzero block and
    // returns a pointer inside a chunk.
    return static_cast<uint64_t*>(allocate(count * sizeof(uint64_t) + 1, alignof(uint64_t)));
}

const uint64_t* Trace::copyValues(const uint64_t* values, std::size_t count) {
    uint64_t* copy = reserveValues(count);
    // With count 0 the source is not touched, so `values` may then be null.
    if (count > 0) std::memcpy(copy, values, count * sizeof(uint64_t));
    return copy;
}

const Pelcore5SimTraceEntry* Trace::at(int32_t index) const {
    return index >= 0 && index < size() ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

void Trace::clear() {
    entries_.clear();
    // Frees every chunk, so every text and block pointer handed out before now is invalid. Setting
    // used equal to size forces the next allocation to open a fresh chunk.
    chunks_.clear();
    chunkUsed_ = chunkSize_ = kChunkBytes;
}

const char* Trace::functionName(int32_t function) {
    // Indexed by function code, so the order must match the PELCORE5_FN_* numbering.
    static const char* const names[PELCORE5_FN_COUNT] = {"Fg_InitHandleSlaveAware",
                                                         "Fg_InitHandle",
                                                         "Fg_FreeGrabber",
                                                         "Fg_getLastErrorNumber",
                                                         "Fg_getParameterIdByName",
                                                         "Fg_setParameterWithType",
                                                         "Fg_getParameterWithType",
                                                         "Fg_setParameter",
                                                         "Fg_getParameter",
                                                         "Fg_getParameterInfo",
                                                         "Fg_saveConfig",
                                                         "Fg_loadConfig",
                                                         "Fg_getAppletId",
                                                         "Fg_Acquire",
                                                         "Fg_stopAcquire",
                                                         "Fg_AcquireEx",
                                                         "Fg_stopAcquireEx",
                                                         "Fg_getLastPicNumberEx",
                                                         "Fg_getLastPicNumberBlockingEx",
                                                         "Fg_getStatusEx",
                                                         "Fg_AllocShading",
                                                         "Fg_FreeShading",
                                                         "Shad_SetSubValueLine",
                                                         "Shad_SetMultValueLine",
                                                         "Shad_SetFixedPatternNoiseLine",
                                                         "Shad_GetMaxLine",
                                                         "Shad_GetAccess",
                                                         "Shad_FreeAccess",
                                                         "Shad_WriteActLine"};
    return function >= 0 && function < PELCORE5_FN_COUNT ? names[function] : "?";
}

namespace {

template <typename T>
void appendNumber(std::string& out, T value) {
    // 32 bytes hold any 64-bit integer with its sign and any shortest-form double.
    char buffer[32];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void appendValue(std::string& out, const Pelcore5SimTraceEntry& e) {
    switch (e.valueKind) {
        case PELCORE5_VALUE_INT:
            out += " value=";
            // Types 1 and 3 print the stored bits as signed. For example, all bits set prints -1
            // there and 18446744073709551615 for other types.
            if (e.valueType == 1 || e.valueType == 3)
                appendNumber(out, static_cast<int64_t>(e.intValue));
            else
                appendNumber(out, e.intValue);
            break;
        case PELCORE5_VALUE_DOUBLE:
            out += " value=";
            appendNumber(out, e.doubleValue);
            break;
        case PELCORE5_VALUE_TEXT:
            out += " text=\"";
            out += e.text ? e.text : "";
            out += '"';
            break;
        case PELCORE5_VALUE_ELEMENT:
            out += " element[";
            appendNumber(out, e.index);
            out += "]=";
            appendNumber(out, e.intValue);
            break;
        case PELCORE5_VALUE_BLOCK:
            out += " block(type=";
            appendNumber(out, e.elementType);
            out += " first=";
            appendNumber(out, e.index);
            out += " count=";
            appendNumber(out, e.count);
            out += ")";
            // A null `blockValues` prints only the header. Otherwise the first value follows a
            // space and the rest follow commas, for example " 1,2,3".
            for (uint32_t i = 0; e.blockValues && i < e.count; ++i) {
                out += i == 0 ? " " : ",";
                if (e.elementType == 5) {
                    double d;
                    // Type 5 elements hold the bits of a double, reinterpreted by memcpy rather
                    // than converted.
                    std::memcpy(&d, &e.blockValues[i], sizeof d);
                    appendNumber(out, d);
                } else if (e.elementType == 1 || e.elementType == 3) {
                    appendNumber(out, static_cast<int64_t>(e.blockValues[i]));
                } else {
                    appendNumber(out, e.blockValues[i]);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::string Trace::format(const Pelcore5SimTraceEntry& e) {
    std::string out = e.functionName ? e.functionName : "?";
    switch (e.function) {
        case PELCORE5_FN_SET_PARAMETER_WITH_TYPE:
        case PELCORE5_FN_GET_PARAMETER_WITH_TYPE:
        case PELCORE5_FN_SET_PARAMETER:
        case PELCORE5_FN_GET_PARAMETER:
            out += ' ';
            // A parameter call shows the register name when one was recorded, and the numeric id
            // otherwise.
            if (e.registerName)
                out += e.registerName;
            else
                appendNumber(out, e.parameterId);
            out += " dma=";
            appendNumber(out, e.dmaIndex);
            out += " type=";
            appendNumber(out, e.valueType);
            break;
        case PELCORE5_FN_GET_PARAMETER_ID_BY_NAME:
            out += ' ';
            out += e.registerName ? e.registerName : "(null)";
            break;
        case PELCORE5_FN_GET_PARAMETER_INFO:
        case PELCORE5_FN_ALLOC_SHADING:
            // For these two functions `parameterId` holds the port number.
            out += " port=";
            appendNumber(out, e.parameterId);
            break;
        case PELCORE5_FN_ACQUIRE:
        case PELCORE5_FN_STOP_ACQUIRE:
        case PELCORE5_FN_ACQUIRE_EX:
        case PELCORE5_FN_STOP_ACQUIRE_EX:
        case PELCORE5_FN_GET_LAST_PIC_NUMBER_EX:
        case PELCORE5_FN_GET_LAST_PIC_NUMBER_BLOCKING_EX:
        case PELCORE5_FN_GET_STATUS_EX:
            out += " dma=";
            appendNumber(out, e.dmaIndex);
            out += " arg=";
            // For example, an acquire on DMA 0 with argument 10 that succeeded formats as
            // "Fg_Acquire dma=0 arg=10 -> 0".
            appendNumber(out, e.argument1);
            break;
        default:
            break;
    }
    appendValue(out, e);
    out += " -> ";
    appendNumber(out, e.result);
    return out;
}

}  // namespace pelcore5
