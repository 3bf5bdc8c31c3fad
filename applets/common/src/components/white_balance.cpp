/*
 * Keeps one white-balance gain per colour and port. Each gain lives in the parameter cache as a
 * double, and the io writes it to that colour's coefficient slot for the port. The operation row
 * ties the set and get handlers to the Operation::WhiteBalanceGain operation, gives the value
 * check, and reports kColours sub-indices.
 */
#include "tarv/kit/components/white_balance.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

// Gains run from 0 to 4095/1024 = 3.9990234375. The other fields stay value-initialized from c{}.
const WhiteBalanceConfig& whiteBalanceGains4095() {
    static const WhiteBalanceConfig config = [] {
        WhiteBalanceConfig c{};
        c.gainMin = 0.0;
        c.gainMax = 4095.0 / 1024.0;
        return c;
    }();
    return config;
}

// For each colour, a Double cache entry is reserved under that colour's id, and the per-port
// register slots are looked up once here.
WhiteBalance::WhiteBalance(const ComponentContext& context, const WhiteBalanceConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE), io_(context.io), config_(config) {
    for (int colour = 0; colour < kColours; ++colour) {
        const auto c = static_cast<std::size_t>(colour);
        keys_[c] = cache_.require(context.idOf(Operation::WhiteBalanceGain, colour), CacheForm::Double);
        slots_[c] = context.slotsPerPort(RegisterRole::WhiteBalanceCoefficient, colour);
    }
}

Table<WhiteBalance::Row> WhiteBalance::operationRows() {
    using W = WhiteBalance;
    static const Row rows[] = {
        {Operation::WhiteBalanceGain, handler<&W::setGain>, getter<&W::gain>,
         [](const W& w, const SetCall& call) { return valueCheckCode(w.accepted(call.value.real)); },
         [](const W&) { return kColours; }},
    };
    return rows;
}

double WhiteBalance::gain(int port, int colour) const {
    return cache_.real(port, keys_.at(static_cast<std::size_t>(colour)));
}

std::int32_t WhiteBalance::setGain(int port, int colour, double value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!accepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const auto c = static_cast<std::size_t>(colour);
    return frame.apply(cache_.real(port, keys_.at(c)), value,
                       [&] { io_.writeDouble(slots_[c][static_cast<std::size_t>(port)], value, port); });
}

}  // namespace tarv::kit
