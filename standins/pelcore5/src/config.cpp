// Fg_saveConfig / Fg_loadConfig of the simulated board: the written design registers, one line per cell
// in the format of the register dump, and back.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "state.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/platform/platform.h"

namespace pelcore5 {
namespace {

// The largest configuration file read (a dump of every written register is some kilobytes).
constexpr std::size_t kMaxConfigBytes = std::size_t{64} << 20;

// The body runs under the state mutex for the whole call. An invalid handle or a null file gives
// the invalid-parameter code without running the body. The last error is stored only when the
// handle is valid.
template <typename Body>
int32_t tracedFileCall(int32_t function, SdkHandle* sdk, const char* file, Body body) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const int32_t rc = valid(sdk) && file != nullptr ? body(*sdk->board) : FG_ERR_INVALID_PARAMETER;
    if (valid(sdk)) sdk->lastError = rc;
    if (s.trace.enabled()) {
        Pelcore5SimTraceEntry e{};
        e.function = function;
        e.board = valid(sdk) ? sdk->boardKey : nullptr;
        e.valueKind = PELCORE5_VALUE_TEXT;
        e.text = s.trace.copyText(file, 1024);
        e.result = rc;
        s.trace.add(e);
    }
    return rc;
}

// Applies one dump line "<name> <dma or *> <values...>".
int32_t applyLine(RegisterFile& registers, const std::string& line) {
    std::istringstream in(line);
    std::string name, cell;
    if (!(in >> name >> cell)) return FG_OK;  // blank line
    const Register* reg = registers.byName(name.c_str());
    // An unknown register name fails this line, but loadConfig still applies the lines after it.
    if (reg == nullptr) return FG_ERR_CONFIG_LOAD_FAILED;
    // A "*" cell means DMA index 0; atoi also turns a non-number into 0.
    const int32_t dma = cell == "*" ? 0 : std::atoi(cell.c_str());
    if (reg->kind == StoreKind::Text) {
        // The text is everything between the first and the last double quote, so inner quotes are
        // kept. A line with a single quote makes both positions equal and fails.
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (open == std::string::npos || close == open) return FG_ERR_CONFIG_LOAD_FAILED;
        return registers.write(*reg, dma, line.substr(open + 1, close - open - 1).c_str(),
                               FG_PARAM_TYPE_CHAR_PTR);
    }
    std::vector<uint64_t> values;
    std::string word;
    // At most elementCount words are taken; any extra words on the line are ignored.
    while (in >> word && values.size() < static_cast<std::size_t>(reg->elementCount)) {
        uint64_t v = 0;
        if (reg->kind == StoreKind::Double) {
            double d = 0;
            // A word that from_chars cannot parse leaves d, or v for integers, at 0 instead of
            // failing the line.
            std::from_chars(word.data(), word.data() + word.size(), d);
            std::memcpy(&v, &d, sizeof v);
        } else {
            std::from_chars(word.data(), word.data() + word.size(), v);
        }
        values.push_back(v);
    }
    if (values.empty()) return FG_ERR_CONFIG_LOAD_FAILED;
    // The element type follows the register's store kind, so the words are written as doubles or
    // as 64-bit integers through the same block write a caller would use.
    const int32_t elementType = reg->kind == StoreKind::Double ? BLOCK_ELEMENT_DOUBLE : BLOCK_ELEMENT_UINT64;
    BlockAccess block{elementType, 0, static_cast<uint32_t>(values.size()), values.data()};
    return registers.write(*reg, dma, &block, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
}

}  // namespace

int32_t saveConfig(SdkHandle* sdk, const char* file) {
    return tracedFileCall(PELCORE5_FN_SAVE_CONFIG, sdk, file, [file](Board& board) {
        const std::string text = board.registers.dumpWritten();
        std::FILE* out = std::fopen(file, "w");
        if (out == nullptr) return static_cast<int32_t>(FG_ERR_FILE_ACCESS_FAILED);
        // Both the byte count and fclose are checked, since fclose flushes buffered data and can
        // be the call that fails.
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        const bool closed = std::fclose(out) == 0;
        return static_cast<int32_t>(written && closed ? FG_OK : FG_ERR_FILE_ACCESS_FAILED);
    });
}

int32_t loadConfig(SdkHandle* sdk, const char* file) {
    return tracedFileCall(PELCORE5_FN_LOAD_CONFIG, sdk, file, [file](Board& board) {
        // Only a regular file within the bound is read: a FIFO would block, a device never end.
        const std::optional<std::string> text = tarv::platform::readWholeFile(file, kMaxConfigBytes, true);
        if (!text) return static_cast<int32_t>(FG_ERR_FILE_NOT_FOUND);
        std::istringstream in(*text);
        int32_t rc = FG_OK;
        for (std::string line; std::getline(in, line);) {
            // Strips the carriage return of CRLF line endings, which would otherwise stay in the
            // last word of the line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const int32_t lineResult = applyLine(board.registers, line);
            if (rc == FG_OK) rc = lineResult;
        }
        return rc;
    });
}

}  // namespace pelcore5
