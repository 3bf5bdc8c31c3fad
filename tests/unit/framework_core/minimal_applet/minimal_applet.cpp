// The smallest applet the framework can host: one cached value per port, a throwing id, a table id and
// a re-entrant id, so that the exports, the parameter access entry and start-up can be tested end to end.
#include "minimal_applet.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/applet_descriptor.h"
#include "tarv/framework/array_copy.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/parameter_info_tree.h"
#include "tarv/platform/platform.h"

namespace {

// Number of ports; it sizes values_ and is the exclusive upper bound that port() accepts for a DMA
// index.
constexpr int kPorts = 4;

// Reads the variable anew on each call. When it is absent nothing happens; "int" throws
// kThrownCode as an int, "alloc" throws std::bad_alloc, and any other text throws
// std::runtime_error.
void throwIfAsked() {
    const auto kind = tarv::platform::getEnvironment(minimal::kThrowVariable);
    if (!kind) return;
    if (*kind == "int") throw static_cast<int>(minimal::kThrownCode);
    if (*kind == "alloc") throw std::bad_alloc();
    throw std::runtime_error("minimal applet: asked to throw");
}

class MinimalApplet final : public FgQmWrapper {
  public:
    // The fail variable only has to be present, whatever its value, for the constructor to throw
    // at once. Direct register access is turned on only when the value is exactly "1".
    MinimalApplet() {
        if (tarv::platform::getEnvironment(minimal::kFailConstructionVariable)) throw std::bad_alloc();
        setDirectRegisterAccess(tarv::platform::getEnvironment(minimal::kDirectAccessVariable) == "1");
        values_.fill(minimal::kStartValue);
    }

    // Declared noexcept(false) so that the int kThrownCode can leave the destructor when the
    // variable is present.
    ~MinimalApplet() noexcept(false) override {
        if (tarv::platform::getEnvironment(minimal::kThrowOnDestroyVariable)) {
            throw static_cast<int>(minimal::kThrownCode);
        }
    }

    // Reading the configuration always succeeds and reads nothing; writing it writes nothing.
    bool readConfiguration(tarv::framework::Fg_ConfigFileParser&) override { return true; }
    void writeConfiguration(tarv::framework::Fg_ConfigFileParser&) override {}

    // Adds one "Minimal" category with a null parent for each of ports 0 to 3.
    void buildParameterTree() override {
        for (int port = 0; port < kPorts; ++port)
            getParameterInfoTree().addCategory(port, nullptr, "Minimal");
    }

    // Only the exact name "FG_VALUE" maps to kValueId. A null or any other name returns
    // FG_ERR_INVALID_PARAMETER in place of an id.
    std::int32_t getParameterIdByName(const char* name) override {
        throwIfAsked();
        return name != nullptr && std::strcmp(name, "FG_VALUE") == 0 ? minimal::kValueId
                                                                     : FG_ERR_INVALID_PARAMETER;
    }
    const char* getParameterName(std::int32_t index) override {
        throwIfAsked();
        return index == 0 ? "FG_VALUE" : nullptr;
    }
    std::int32_t getParameterId(std::int32_t index) override {
        throwIfAsked();
        return index == 0 ? minimal::kValueId : FG_ERR_INVALID_PARAMETER;
    }
    std::int32_t getNrOfParameter() override {
        throwIfAsked();
        return 1;
    }
    std::uint64_t getEventMask(const char* name) override {
        throwIfAsked();
        return FgQmWrapper::getEventMask(name);
    }
    const char* getEventName(std::uint64_t mask) override {
        throwIfAsked();
        return FgQmWrapper::getEventName(mask);
    }
    ShadingAccess* allocShading(std::int32_t set, std::int32_t port, std::int32_t reserved) override {
        throwIfAsked();
        return FgQmWrapper::allocShading(set, port, reserved);
    }
    std::int32_t freeShading(ShadingAccess* access) override {
        throwIfAsked();
        return FgQmWrapper::freeShading(access);
    }

    const char* getAppletTypeName() override { return "Minimal"; }
    const char* getVersion() override { return "1.0"; }

    // For kValueId, four bytes are copied from value whatever valueType says. The table id needs
    // the block-access type and a successful storeBlock. The re-entrant id calls back into
    // setParameterWithType on this same object with kValueId and the caller's DMA index and type.
    void dispatchSetParameter(std::int32_t id, const void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override {
        switch (id) {
            case minimal::kValueId: {
                std::int32_t v = 0;
                std::memcpy(&v, value, sizeof v);
                // The range check comes before port(). For example, 1001 sent with DMA index 9
                // throws FG_ERR_VALUE_OUT_OF_RANGE, not FG_ERR_INVALID_PARAMETER, while 1000 on
                // index 2 is stored.
                if (v > minimal::kMaxValue) throw static_cast<int>(FG_ERR_VALUE_OUT_OF_RANGE);
                values_.at(port(dmaIndex)) = v;
                return;
            }
            case minimal::kThrowingId:
                throw std::bad_alloc();
            case minimal::kTableId:
                if (valueType != FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS ||
                    !tarv::framework::storeBlock(table_, static_cast<const BlockAccess*>(value))) {
                    throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
                }
                return;
            case minimal::kReentrantId:
                setParameterWithType(minimal::kValueId, value, dmaIndex, valueType);
                return;
            default:
                throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
        }
    }

    // A kValueId read writes exactly four bytes, so the rest of a wider caller buffer is left as
    // it was. kReentrantId has no get case and falls to the default throw.
    void dispatchGetParameter(std::int32_t id, void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override {
        switch (id) {
            case minimal::kValueId:
                std::memcpy(value, &values_.at(port(dmaIndex)), sizeof(std::int32_t));
                return;
            case minimal::kThrowingId:
                throw std::runtime_error("minimal applet: get refused");
            case minimal::kTableId:
                if (valueType != FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS ||
                    !tarv::framework::loadBlock(table_, static_cast<BlockAccess*>(value))) {
                    throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
                }
                return;
            default:
                throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
        }
    }

    // "alloc" throws std::bad_alloc. Any other text is parsed with strtol and the result is thrown
    // as an int, so "-6000" throws -6000 and text with no digits throws 0. The parameter tree is
    // built only when no failure was asked for.
    void initialise() override {
        if (auto failure = tarv::platform::getEnvironment(minimal::kFailInitialiseVariable)) {
            if (*failure == "alloc") throw std::bad_alloc();
            throw static_cast<int>(std::strtol(failure->c_str(), nullptr, 10));
        }
        buildParameterTree();
    }

    void applyDefaultParameters() override { values_.fill(minimal::kDefaultValue); }

  private:
    // Accepts DMA indexes 0 to 3 only. For example, -1 or 4 throws FG_ERR_INVALID_PARAMETER before
    // values_ is touched.
    static std::size_t port(std::int32_t dmaIndex) {
        if (dmaIndex < 0 || dmaIndex >= kPorts) throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
        return static_cast<std::size_t>(dmaIndex);
    }

    std::array<std::int32_t, kPorts> values_{};
    std::array<std::uint32_t, minimal::kTableLength> table_{};
};

// Only kInfoNameQuery is answered, with FG_OK; any other query returns
// FG_ERR_SHADING_NOT_SUPPORTED. A null textOut is skipped, and FG_OK is still returned.
std::int32_t minimalInfo(std::int32_t query, std::uint32_t, std::uint32_t, void*, const void** textOut) {
    if (query != minimal::kInfoNameQuery) return FG_ERR_SHADING_NOT_SUPPORTED;
    if (textOut != nullptr) *textOut = "Minimal";
    return FG_OK;
}

// Any std::bad_alloc thrown by the constructor passes out of this factory to its caller.
FgQmWrapper* createMinimalApplet() {
    return new MinimalApplet();
}

}  // namespace

namespace tarv::framework {

// The descriptor is built once, on the first call, as a function-local static. Whether flag bit 0
// is refused or skips the defaults is fixed at compile time by MINIMAL_APPLET_REFUSES_FLAG_BIT0.
const AppletDescriptor& appletDescriptor() {
    static const AppletDescriptor descriptor{
        createMinimalApplet,
        "Minimal.hap",
        tarv::embedded::applet_image,
        tarv::embedded::applet_image_size,
#ifdef MINIMAL_APPLET_REFUSES_FLAG_BIT0
        FlagBit0Policy::Refuse,
#else
        FlagBit0Policy::SkipDefaults,
#endif
        minimalInfo,
        // The framework's own tests drive SDKs that lack typed access: the accessors must answer -12.
        false,
    };
    return descriptor;
}

}  // namespace tarv::framework
