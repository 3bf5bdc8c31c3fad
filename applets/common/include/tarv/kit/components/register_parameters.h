// Settable parameters that are one register each (or one value for a short run of registers of one role):
// the board-test features of the test applet (output select, image size, DMA performance generator, camera
// port, RAM test switches, board outputs, LEDs, test event), and any applet's parameter of that shape.
//
// A row says everything about one parameter: its FG id (the cache entry; the dispatch row of the
// operation RegisterParameter with the row's position as instance must bind it), the form of its value
// (int32 or double) and the value type of its register accesses (2 or 5), its value check, the registers
// it writes, what it writes and where its get answers from. The set handler has the kit's frame: the value
// checked (nothing cached or written on a refusal), cached, then written to the registers in instance
// order, the first failing write ending the run; a failure puts the old value back in the cache, and the
// registers written before it keep the new value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// The value-only check of a parameter (what a configuration load asks before it stores a file's value).
struct ValueCheck {
    enum class Kind : std::uint8_t { Enumeration, UnsignedRange, DoubleRange };
    Kind kind;
    EnumerationTable entries;  // Enumeration: the rows scanned in order
    std::uint32_t min, max;    // UnsignedRange: inclusive, the value taken as an unsigned 32-bit word
    std::uint32_t step;        // UnsignedRange: within the range, a multiple of it (0 or 1: any)
    double realMin, realMax;   // DoubleRange: closed; a value that is not finite is refused
};

constexpr ValueCheck oneOf(EnumerationTable entries) {
    ValueCheck check{};
    check.kind = ValueCheck::Kind::Enumeration;
    check.entries = entries;
    return check;
}
constexpr ValueCheck unsignedRange(std::uint32_t min, std::uint32_t max, std::uint32_t step = 0) {
    ValueCheck check{};
    check.kind = ValueCheck::Kind::UnsignedRange;
    check.min = min;
    check.max = max;
    check.step = step;
    return check;
}
constexpr ValueCheck doubleRange(double min, double max) {
    ValueCheck check{};
    check.kind = ValueCheck::Kind::DoubleRange;
    check.realMin = min;
    check.realMax = max;
    return check;
}

// FG_OK when the check accepts the value, else the code: -6000 out of the enumeration or range (a range
// is judged before its step), -7080 in range but off the step.
std::int32_t checkedValue(const ValueCheck& check, const ParameterValue& value);

// What a row writes to each of its registers.
enum class WrittenValue : std::uint8_t {
    Value,     // the accepted value
    OneIfOne,  // 1 for the value 1, else 0
    Constant,  // the row's constant (the cache keeps the accepted value)
};

// Where a row's get answers from.
enum class RegisterGetter : std::uint8_t {
    Cache,     // the cached value
    Register,  // the first register, read with the row's value type straight into the caller's buffer
};

struct RegisterParameterRow {
    std::int32_t id;
    ValueForm form;          // Int32 or Double
    std::int32_t valueType;  // of the writes and the register get: 2 (32 bits) or 5 (double)
    ValueCheck check;
    RegisterRole role;
    std::int8_t instance;   // of the first register
    std::int8_t registers;  // of the role from that instance on, written in instance order
    WrittenValue written;
    std::int32_t constant;  // WrittenValue::Constant
    RegisterGetter getter;
};

// The usual row: an int32 value checked, written as it is to one register (type 2), answered from the cache.
constexpr RegisterParameterRow registerParameter(std::int32_t id, ValueCheck check, RegisterRole role,
                                                 std::int8_t instance = 0) {
    return {id, ValueForm::Int32, 2, check, role, instance, 1, WrittenValue::Value, 0, RegisterGetter::Cache};
}

struct RegisterParametersConfig {
    Table<RegisterParameterRow> rows;
};

// The dispatch rows of a configuration's rows, in row order (instance = row): set and get by the component,
// the value read in the row's form.
template <std::size_t N>
constexpr std::array<DispatchRow, N> registerParameterDispatch(const RegisterParameterRow (&rows)[N]) {
    static_assert(N <= 127, "register parameters: the instance of a dispatch row is a signed byte");
    std::array<DispatchRow, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = {rows[i].id,
                  rows[i].form,
                  DispatchRoute::Handler,
                  DispatchRoute::Handler,
                  Operation::RegisterParameter,
                  static_cast<std::int8_t>(i)};
    }
    return out;
}

class RegisterParameters final : public BoundComponent<RegisterParameters> {
  public:
    // Resolves every row's cache entry and the registers of every port; std::logic_error when a dispatch
    // row binds another id to a row's instance, or a row's form and value type do not go together.
    RegisterParameters(const ComponentContext& context, const RegisterParametersConfig& config);

    static Table<Row> operationRows();

    std::int32_t setParameter(int port, int row, const ParameterValue& value, bool throwOnError);
    void getParameter(int port, int row, void* value) const;
    std::int32_t checkParameter(int row, const ParameterValue& value) const;

  private:
    void write(const RegisterParameterRow& row, int port, std::size_t r, const ParameterValue& value) const;

    RegisterIo& io_;
    Table<RegisterParameterRow> rows_;
    std::vector<CacheKey> keys_;                   // per row
    std::vector<std::vector<std::size_t>> slots_;  // per row: per port, the row's registers in order
};

}  // namespace tarv::kit
