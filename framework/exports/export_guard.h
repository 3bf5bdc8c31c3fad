// The one catch-all guard of every export: no exception crosses the C boundary. A thrown int is the
// result; std::bad_alloc answers -2020, anything else -2070. Each export answers by its result type
// (int32 the code, int64 the code sign-extended, uint64 0, a pointer null) and, where an applet object
// exists, the code becomes its last error.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "tarv/abi/errors.h"
#include "tarv/framework/fg_qm_wrapper.h"

namespace tarv::framework::exports {

// Call only inside a catch block.
inline std::int32_t codeOfCurrentException() noexcept {
    try {
        throw;
    } catch (int code) {
        return code;
    } catch (const std::bad_alloc&) {
        return FG_ERR_OUT_OF_MEMORY;
    } catch (...) {
        return FG_ERR_INVALID_PARAMETER;
    }
}

template <typename R>
R answerForCode(std::int32_t code) noexcept {
    if constexpr (std::is_pointer_v<R>) {
        return nullptr;
    } else if constexpr (std::is_same_v<R, std::uint64_t>) {
        return 0;
    } else {
        return static_cast<R>(code);
    }
}

// The applet object behind a handle; null when the handle or the object is null.
inline FgQmWrapper* objectOf(FgQmWrapper** handle) noexcept {
    return handle != nullptr ? *handle : nullptr;
}

// A null handle answers nullAnswer with no other effect; otherwise body(object) runs inside the guard.
template <typename R, typename Body>
R callApplet(FgQmWrapper** handle, R nullAnswer, Body&& body) noexcept {
    FgQmWrapper* object = objectOf(handle);
    if (object == nullptr) return nullAnswer;
    try {
        return body(*object);
    } catch (...) {
        const std::int32_t code = codeOfCurrentException();
        object->setLastError(code);
        return answerForCode<R>(code);
    }
}

}  // namespace tarv::framework::exports
