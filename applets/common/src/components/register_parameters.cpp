/*
 * Maps configured rows of register-backed parameters onto per-port register slots, checks each
 * value against its row's rule, then writes the registers and caches the value. The constructor
 * checks every row against the dispatch binding and its form/type pairing, reserves one cache key
 * per row and precomputes a flat slot list per row, laid out port by port. A set call runs
 * checkParameter, then hands SetFrame::apply the cache entry, the value and a step that calls
 * write over the port's slots. A get call either reads back the port's first register or answers
 * from the cache.
 */
#include "tarv/kit/components/register_parameters.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// A row's form and value type go together: 32 bits for an int32 value, a double for a double.
bool formMatchesType(const RegisterParameterRow& row) {
    if (row.form == ValueForm::Int32) return row.valueType == FG_PARAM_TYPE_UINT32_T;
    if (row.form == ValueForm::Double) return row.valueType == FG_PARAM_TYPE_DOUBLE;
    // Any other form fails, so the constructor throws for such a row.
    return false;
}

}  // namespace

// Returns FG_OK or an error code for the three kinds: enumeration membership, an unsigned range
// with optional step alignment, and a finite double range.
std::int32_t checkedValue(const ValueCheck& check, const ParameterValue& value) {
    switch (check.kind) {
        case ValueCheck::Kind::Enumeration:
            return valueCheckCode(holdsValue(check.entries, value.int32));
        case ValueCheck::Kind::UnsignedRange: {
            // The int32 is reinterpreted as unsigned, so -1 becomes 0xFFFFFFFF and fails any max
            // below that.
            const auto word = static_cast<std::uint32_t>(value.int32);
            if (word < check.min || word > check.max) return FG_ERR_VALUE_OUT_OF_RANGE;
            // A step of 0 or 1 means no alignment; with step 4, 6 gives FG_ERR_WIDTH_NOT_ALIGNED
            // and 8 gives FG_OK.
            return check.step > 1 && word % check.step != 0 ? FG_ERR_WIDTH_NOT_ALIGNED : FG_OK;
        }
        case ValueCheck::Kind::DoubleRange:
            // Not finite: refused whatever the limits (NaN would pass two range tests written as refusals).
            return valueCheckCode(std::isfinite(value.real) && value.real >= check.realMin &&
                                  value.real <= check.realMax);
    }
    // Reached only for a kind value outside the three cases, which is refused as out of range.
    return FG_ERR_VALUE_OUT_OF_RANGE;
}

RegisterParameters::RegisterParameters(const ComponentContext& context,
                                       const RegisterParametersConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE), io_(context.io), rows_(config.rows) {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const RegisterParameterRow& row = rows_[r];
        // Row r must be the row the dispatch table binds to index r, because operationRows passes
        // call.instance straight through as the row index.
        if (context.idOf(Operation::RegisterParameter, static_cast<int>(r)) != row.id)
            throw std::logic_error("register parameters: a dispatch row binds another id to a row");
        // At least one register is needed, since getParameter reads the port's first slot.
        if (!formMatchesType(row) || row.registers < 1)
            throw std::logic_error("register parameters: a row's form, value type or registers do not fit");
        // keys_ and slots_ stay parallel to rows_ by index.
        keys_.push_back(
            cache_.require(row.id, row.form == ValueForm::Double ? CacheForm::Double : CacheForm::Int32));
        std::vector<std::size_t> slots;
        // With 2 ports and 3 registers, port 1's registers sit at indices 3..5, matching the port
        // * registers offset used by write and getParameter.
        for (int port = 0; port < context.portCount; ++port) {
            for (int k = 0; k < row.registers; ++k)
                slots.push_back(context.slotOf(row.role, port, row.instance + k));
        }
        slots_.push_back(std::move(slots));
    }
}

// A single dispatch row serves every register parameter; its count callback reports how many rows
// are configured.
Table<RegisterParameters::Row> RegisterParameters::operationRows() {
    using P = RegisterParameters;
    static const Row rows[] = {
        {Operation::RegisterParameter,
         [](P& p, const SetCall& call) {
             return p.setParameter(call.port, call.instance, call.value, call.throwOnError);
         },
         [](P& p, const GetCall& call) { p.getParameter(call.port, call.instance, call.value); },
         [](const P& p, const SetCall& call) { return p.checkParameter(call.instance, call.value); },
         [](const P& p) { return static_cast<int>(p.rows_.size()); }},
    };
    return rows;
}

std::int32_t RegisterParameters::checkParameter(int row, const ParameterValue& value) const {
    // The row index must lie within rows_; no bounds check is made here.
    return checkedValue(rows_[static_cast<std::size_t>(row)].check, value);
}

std::int32_t RegisterParameters::setParameter(int port, int row, const ParameterValue& value,
                                              bool throwOnError) {
    const SetFrame frame(throwOnError);
    const std::int32_t code = checkParameter(row, value);
    // A failed check returns through frame.refuse before any register or cache entry is touched.
    if (code != FG_OK) return frame.refuse(code);
    const auto r = static_cast<std::size_t>(row);
    const RegisterParameterRow& parameter = rows_[r];
    const auto writes = [&] { write(parameter, port, r, value); };
    // The cache accessor must match the form the key was required with in the constructor.
    if (parameter.form == ValueForm::Double)
        return frame.apply(cache_.real(port, keys_[r]), value.real, writes);
    return frame.apply(cache_.int32(port, keys_[r]), value.int32, writes);
}

// The registers in order; a failed write throws its code and ends the run.
void RegisterParameters::write(const RegisterParameterRow& row, int port, std::size_t r,
                               const ParameterValue& value) const {
    const auto registers = static_cast<std::size_t>(row.registers);
    // Points at this port's block within the row's flat slot list.
    const std::size_t* slots = slots_[r].data() + static_cast<std::size_t>(port) * registers;
    for (std::size_t k = 0; k < registers; ++k) {
        if (row.form == ValueForm::Double) {
            io_.write(slots[k], &value.real, port, row.valueType);
            continue;
        }
        std::int32_t word = value.int32;
        // OneIfOne writes 1 only for the value 1 and 0 for anything else, so 2 writes 0; Constant
        // writes row.constant whatever the value.
        if (row.written == WrittenValue::OneIfOne) word = value.int32 == 1 ? 1 : 0;
        if (row.written == WrittenValue::Constant) word = row.constant;
        io_.write(slots[k], &word, port, row.valueType);
    }
}

void RegisterParameters::getParameter(int port, int row, void* value) const {
    const auto r = static_cast<std::size_t>(row);
    const RegisterParameterRow& parameter = rows_[r];
    // A register getter reads only the first register of the port's block, even for rows with
    // several registers.
    if (parameter.getter == RegisterGetter::Register) {
        const std::size_t slot =
            slots_[r][static_cast<std::size_t>(port) * static_cast<std::size_t>(parameter.registers)];
        return readOwnRegister(io_, slot, value, port, parameter.valueType);
    }
    // Other getters answer from the cache entry of the row's form.
    if (parameter.form == ValueForm::Double) return answer(value, cache_.real(port, keys_[r]));
    answer(value, cache_.int32(port, keys_[r]));
}

}  // namespace tarv::kit
