// The floor of a benchmark: the SDK calls an applet operation made, as the simulated board traced them,
// made again directly through pelcore5.so (the instance the applet loaded) without the applet. Values
// are rebuilt from the trace, so the stand-in does the same look-ups, decoding and register work.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tarv/abi/sdk_functions.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/simulated_board.h"

namespace tarv_bench {

using tarv::host::TraceEntry;

// The SDK functions a replay calls, looked up in the loaded pelcore5.so.
struct Sdk {
    PFN_Fg_InitHandleSlaveAware initSlaveAware = nullptr;
    PFN_Fg_InitHandle init = nullptr;
    PFN_Fg_FreeGrabber freeGrabber = nullptr;
    PFN_Fg_getLastErrorNumber lastError = nullptr;
    PFN_Fg_getParameterIdByName idByName = nullptr;
    PFN_Fg_setParameterWithType set = nullptr;
    PFN_Fg_getParameterWithType get = nullptr;
    PFN_Fg_getParameterInfo info = nullptr;

    explicit Sdk(void* module) {
        lookUp(module, "Fg_InitHandleSlaveAware", &initSlaveAware);
        lookUp(module, "Fg_InitHandle", &init);
        lookUp(module, "Fg_FreeGrabber", &freeGrabber);
        lookUp(module, "Fg_getLastErrorNumber", &lastError);
        lookUp(module, "Fg_getParameterIdByName", &idByName);
        lookUp(module, "Fg_setParameterWithType", &set);
        lookUp(module, "Fg_getParameterWithType", &get);
        lookUp(module, "Fg_getParameterInfo", &info);
    }

  private:
    template <typename F>
    static void lookUp(void* module, const char* name, F* out) {
        *out = reinterpret_cast<F>(dlsym(module, name));
        if (*out == nullptr) throw std::runtime_error(std::string("pelcore5.so lacks ") + name);
    }
};

// One traced call with its value rebuilt: scalars in 8 bytes, texts, records with their own arrays.
class ReplayCall {
  public:
    explicit ReplayCall(const TraceEntry& e) : e_(e), scalar_{}, element_(e.count > 0 ? e.count : 1, 0) {
        if (e.valueKind == PELCORE5_VALUE_INT) std::memcpy(scalar_, &e.intValue, sizeof e.intValue);
        if (e.valueKind == PELCORE5_VALUE_DOUBLE) std::memcpy(scalar_, &e.doubleValue, sizeof e.doubleValue);
        const bool narrow = e.elementType == BLOCK_ELEMENT_INT32 || e.elementType == BLOCK_ELEMENT_UINT32;
        for (std::size_t i = 0; i < e.block.size() && i < element_.size(); ++i) {
            if (narrow)
                reinterpret_cast<std::uint32_t*>(element_.data())[i] = static_cast<std::uint32_t>(e.block[i]);
            else
                element_[i] = e.block[i];
        }
        block_ = BlockAccess{e.elementType, e.index, e.count, element_.data()};
        element32_ = ElementAccess32{static_cast<std::uint32_t>(e.intValue), e.index};
        element64_ = ElementAccess64{e.intValue, e.index};
        text_ = e.text;
        text_.resize(1024, '\0');
    }

    // Makes the call on an SDK handle (handle creation and freeing are the caller's).
    void run(const Sdk& sdk, SdkHandle* handle) {
        switch (e_.function) {
            case PELCORE5_FN_GET_PARAMETER_ID_BY_NAME:
                sdk.idByName(handle, e_.name.c_str());
                return;
            case PELCORE5_FN_SET_PARAMETER_WITH_TYPE:
                sdk.set(handle, e_.id, value(), e_.dma, e_.type);
                return;
            case PELCORE5_FN_GET_PARAMETER_WITH_TYPE:
                sdk.get(handle, e_.id, value(), e_.dma, e_.type);
                return;
            case PELCORE5_FN_GET_PARAMETER_INFO:
                sdk.info(handle, e_.id);
                return;
            case PELCORE5_FN_GET_LAST_ERROR_NUMBER:
                sdk.lastError(handle);
                return;
            default:
                return;
        }
    }

    const TraceEntry& entry() const { return e_; }

  private:
    void* value() {
        switch (e_.type) {
            case FG_PARAM_TYPE_CHAR_PTR:
                return text_.data();
            case FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS:
                block_.values = element_.data();  // this call's own values, also in a copy
                return &block_;
            case FG_PARAM_TYPE_STRUCT_FIELDPARAMINT:
                return &element32_;
            case FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64:
                return &element64_;
            default:
                return scalar_;
        }
    }

    TraceEntry e_;
    unsigned char scalar_[8];
    std::vector<std::uint64_t> element_;
    BlockAccess block_{};
    ElementAccess32 element32_{};
    ElementAccess64 element64_{};
    std::string text_;
};

// The calls of a trace between handle creation and freeing, made again on a given handle.
class Replay {
  public:
    Replay() = default;
    explicit Replay(const std::vector<TraceEntry>& trace) {
        for (const TraceEntry& e : trace) {
            if (e.function == PELCORE5_FN_FREE_GRABBER) break;
            if (e.function == PELCORE5_FN_INIT_HANDLE || e.function == PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE) {
                createsHandle_ = true;
                initFlags_ = static_cast<std::int32_t>(e.argument1);
                continue;
            }
            if (!replayable(e.function)) ++unreplayable_;
            calls_.emplace_back(e);
        }
    }

    // Whether a replay makes a call of this SDK function (the others are counted, never made).
    static bool replayable(Pelcore5SimFunction function) {
        return function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME ||
               function == PELCORE5_FN_SET_PARAMETER_WITH_TYPE ||
               function == PELCORE5_FN_GET_PARAMETER_WITH_TYPE ||
               function == PELCORE5_FN_GET_PARAMETER_INFO || function == PELCORE5_FN_GET_LAST_ERROR_NUMBER;
    }

    void run(const Sdk& sdk, SdkHandle* handle) {
        for (ReplayCall& call : calls_) call.run(sdk, handle);
    }
    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }
    bool createsHandle() const { return createsHandle_; }
    std::int32_t initFlags() const { return initFlags_; }
    const std::vector<ReplayCall>& calls() const { return calls_; }
    // Recorded calls of functions a replay does not make: a floor with any would be too low.
    std::size_t unreplayable() const { return unreplayable_; }

    // Empty when `made` (the trace of one run of this replay) holds the recorded calls, in order, with the
    // same function, name, id, DMA index, value type, written value and result; else the first difference.
    std::string differenceFrom(const std::vector<TraceEntry>& made) const {
        if (made.size() != calls_.size())
            return "the replay made " + std::to_string(made.size()) + " SDK calls, the applet " +
                   std::to_string(calls_.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            const TraceEntry& a = calls_[i].entry();
            const TraceEntry& b = made[i];
            bool same = a.function == b.function && a.name == b.name && a.id == b.id && a.dma == b.dma &&
                        a.type == b.type && a.result == b.result;
            if (same && a.isSet())
                same = a.valueKind == b.valueKind && a.intValue == b.intValue &&
                       a.doubleValue == b.doubleValue && a.text == b.text && a.index == b.index &&
                       a.count == b.count && a.block == b.block;
            if (!same)
                return "call " + std::to_string(i) + ": applet \"" + a.line + "\", replay \"" + b.line + "\"";
        }
        return {};
    }

  private:
    std::vector<ReplayCall> calls_;
    std::size_t unreplayable_ = 0;
    bool createsHandle_ = false;
    std::int32_t initFlags_ = 0;
};

}  // namespace tarv_bench
