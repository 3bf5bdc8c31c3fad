// A base for register doubles of component tests: the SDK's own parameters and design parameters by name
// are not expected (a test whose component reaches them overrides these).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tarv/abi/errors.h"
#include "tarv/kit/register_io.h"

namespace tarv::test {

class FakeRegisterIo : public kit::RegisterIo {
  public:
    std::int32_t writeSdkParameter(std::int32_t id, const void*, int, std::int32_t) override {
        ADD_FAILURE() << "unexpected write of the SDK's parameter " << id;
        return FG_ERR_NOT_AVAILABLE;
    }
    std::int32_t readSdkParameter(std::int32_t id, void*, int, std::int32_t) override {
        ADD_FAILURE() << "unexpected read of the SDK's parameter " << id;
        return FG_ERR_NOT_AVAILABLE;
    }
    std::int32_t designParameterId(const char* name) override {
        ADD_FAILURE() << "unexpected look-up of the design parameter " << name;
        return 0;
    }
};

}  // namespace tarv::test
