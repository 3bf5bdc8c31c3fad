/*
 * Answers info queries by finding the query's row in the responder's table and acting on that
 * row's answer kind. Depending on the kind, it returns a fixed result, hands out a text or blob
 * address, writes a 32- or 64-bit value, reports the shared board or hardware-applet handle, or
 * maps an FG enumeration name to its value. Whenever an output pointer is null, the write to it is
 * skipped and the answer code is unchanged.
 */
#include "tarv/kit/info_responder.h"

#include <cstring>
#include <string_view>

#include "tarv/abi/errors.h"
#include "tarv/framework/sdk_binding.h"

namespace tarv::kit {

namespace {

void writeValue64(void* valueOut, std::uint64_t value) {
    if (valueOut != nullptr) std::memcpy(valueOut, &value, sizeof value);
}

void writeValue32(void* valueOut, std::int32_t value) {
    if (valueOut != nullptr) std::memcpy(valueOut, &value, sizeof value);
}

void writeText(const void** textOut, const void* text) {
    if (textOut != nullptr) *textOut = text;
}

// The pointer's address is widened to 64 bits so it can be written through valueOut like any other
// 64-bit value.
std::uint64_t addressValue(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// Answers a blob query: its size through valueOut, its address through textOut.
std::int32_t answerBlob(const void* data, std::size_t size, void* valueOut, const void** textOut) {
    // The size always goes out as 64 bits, whatever the width of size_t.
    writeValue64(valueOut, size);
    writeText(textOut, data);
    return FG_OK;
}

}  // namespace

std::int32_t InfoResponder::answer(std::int32_t query, std::uint32_t index, std::uint32_t subIndex,
                                   void* valueOut, const void** textOut) const {
    // The search is linear, and the first row with a matching query wins, so any later row with
    // the same query is never used.
    const InfoRow* row = nullptr;
    for (const InfoRow& r : input_.rows) {
        if (r.query == query) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) return kInfoUnknownQuery;
    // The comparison is unsigned, so an index counts as a port only from 0 to portCount - 1.
    const bool knownPort = index < static_cast<std::uint32_t>(input_.portCount);
    switch (row->answer) {
        case InfoAnswer::Result:
            return row->value;
        case InfoAnswer::Text:
            writeText(textOut, row->text);
            return FG_OK;
        case InfoAnswer::Icon:
            return answerBlob(input_.icon, input_.iconSize, valueOut, textOut);
        // Only index 0 with subIndex 0 receives the icon; any other pair gets size 0 and a null
        // address, still with FG_OK.
        case InfoAnswer::IconOfIndexZero:
            if (index == 0 && subIndex == 0)
                return answerBlob(input_.icon, input_.iconSize, valueOut, textOut);
            return answerBlob(nullptr, 0, valueOut, textOut);
        case InfoAnswer::HardwareAppletImage:
            return answerBlob(input_.image, input_.imageSize, valueOut, textOut);
        case InfoAnswer::Value32:
            writeValue32(valueOut, row->value);
            return FG_OK;
        case InfoAnswer::BoardHandle:
            writeValue64(valueOut, addressValue(tarv::framework::sharedBoardHandle(nullptr)));
            return FG_OK;
        case InfoAnswer::HardwareAppletHandle:
            writeValue64(valueOut, addressValue(tarv::framework::sharedHardwareAppletHandle(nullptr)));
            return FG_OK;
        case InfoAnswer::EnumValueByName:
            // For this kind, valueOut carries the input name rather than receiving a result, and
            // the value itself is the return code.
            return valueOfName(valueOut);
        case InfoAnswer::PerPortResult:
            return knownPort ? row->value : FG_ERR_INVALID_PARAMETER;
        case InfoAnswer::PerPortIndex:
            // With portCount 2, index 1 and subIndex 0 return 1, while index 2, or any subIndex
            // other than 0, returns FG_ERR_INVALID_PARAMETER.
            return knownPort && subIndex == 0 ? static_cast<std::int32_t>(index) : FG_ERR_INVALID_PARAMETER;
    }
    // Reached only when a row holds an answer value outside the listed kinds.
    return kInfoUnknownQuery;
}

std::int32_t InfoResponder::valueOfName(const void* name) const {
    if (name == nullptr) return FG_ERR_INVALID_PARAMETER;
    // The name map is filled on the first name query and only once; call_once also makes
    // concurrent first queries wait for it to finish.
    std::call_once(enumValuesBuilt_, [this] {
        for (const EnumerationTable& table : input_.names) {
            // If two tables list the same FG name, the entry seen later overwrites the earlier
            // one's value.
            for (const EnumerationEntry& entry : table) enumValues_[entry.fgName] = entry.value;
        }
    });
    // The name is read as a NUL-terminated C string.
    const auto it = enumValues_.find(std::string_view(static_cast<const char*>(name)));
    return it == enumValues_.end() ? FG_ERR_INVALID_PARAMETER : it->second;
}

}  // namespace tarv::kit
