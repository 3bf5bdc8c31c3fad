// The nine shading operations of the applet object (slots 17..25) as a component serves them. The
// framework's shading exports hold the applet object's parameter lock around each call, so a coefficient
// computation (a parameter write) and the line operations of the same port never overlap.
#pragma once

#include <cstdint>

#include "tarv/abi/records.h"

namespace tarv::kit {

class ShadingSlots {
  public:
    virtual ~ShadingSlots() = default;

    // A new access record of the port (its buffers reset), or null.
    virtual ShadingAccess* allocShading(std::int32_t port) = 0;
    // The remaining operations answer -2070 for a record this component did not hand out or has freed.
    virtual std::int32_t freeShading(ShadingAccess* access) = 0;
    virtual std::int32_t setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                         float value) = 0;
    virtual std::int32_t setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                          float value) = 0;
    virtual std::int32_t setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                                  std::int32_t on) = 0;
    virtual std::int32_t getMaxLine(ShadingAccess* access) = 0;
    virtual std::int32_t getAccess(ShadingAccess* access) = 0;
    virtual std::int32_t freeAccess(ShadingAccess* access) = 0;
    virtual std::int32_t writeActLine(ShadingAccess* access, std::int32_t line) = 0;
};

}  // namespace tarv::kit
