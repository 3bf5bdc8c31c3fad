// The int code a call throws (a handler with its throw flag set, a get), FG_OK when it returns.
#pragma once

#include <cstdint>

#include "tarv/abi/errors.h"

namespace tarv::test {

template <class Call>
std::int32_t thrownCode(Call&& call) {
    try {
        call();
    } catch (int code) {
        return code;
    }
    return FG_OK;
}

}  // namespace tarv::test
