// A component that binds each of its operations once, in one row of a constant table: the set side, the
// get side, the value-only check and, for a family of numbered parameters, the number of instances.
// operations(), set, get and checkValue are served from the rows through an index by operation, built
// once per component type (no search and no allocation per call).
//
// Every call is checked before a row's side runs, in this order:
//   the operation has no row or no side for the direction   set: the component's `unserved` code, refused
//                                                           as SetFrame refuses; get: that code thrown
//   a get without a value                                   -2070 thrown
//   a port outside the component's ports, an instance       -2070 thrown (checkValue returns it, before
//   outside the row's family                                it looks for a check of its own)
//
// A row's sides are static functions taking the component; the adapters below make them from handler
// members, the owner reached from the component through a path of data members (none: the component):
//   handler<&K::f, path...>   set: f(port, value, throw flag) or f(port, instance, value, throw flag), the
//                             value in f's parameter type (int32, uint32, double or a pointer)
//   getter<&K::f, path...>    get: f(port) or f(port, instance) answered in f's result type, or
//                             f(port, value) writing the value itself
//   cachedInt32<&K::key, path...>, cachedDouble<...>   get: the port's cached value of a cache key member
//   accepts<predicate>        check: the predicate of the value alone (-6000 when it refuses)
//   within<min, max>          check: the value as an unsigned 32-bit word within [min, max]
//   holds<&K::entries, path...>   check: the value is one of an enumeration table's
//
// A component may withhold an operation of its rows when it is made (another component of the applet
// serves it): the operation is then neither bound nor served.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "tarv/abi/errors.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/operations.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_component.h"

namespace tarv::kit {

template <class C>
struct OperationRow {
    Operation operation;
    std::int32_t (*set)(C&, const SetCall&);  // null: read-only
    void (*get)(C&, const GetCall&);
    std::int32_t (*check)(const C&, const SetCall&) = nullptr;  // null: no check of its own
    int (*instances)(const C&) = nullptr;                       // null: one instance
};

// C derives from BoundComponent<C> and has `static Table<OperationRow<C>> operationRows()`.
template <class C>
class BoundComponent : public ParameterComponent {
  public:
    using Row = OperationRow<C>;

    Table<Operation> operations() const final { return {served_.data(), servedCount_}; }

    std::int32_t set(Operation operation, const SetCall& call) final {
        return setRow(rowOf(operation), call);
    }
    void get(Operation operation, const GetCall& call) final { getRow(rowOf(operation), call); }
    BoundOperation bind(Operation operation) const final { return {&setBound, &getBound, rowOf(operation)}; }

    std::optional<std::int32_t> checkValue(Operation operation, const SetCall& call) const final {
        const Row* row = rowOf(operation);
        if (!callAccepted(row, call.port, call.instance)) return FG_ERR_INVALID_PARAMETER;
        if (row == nullptr || row->check == nullptr) return std::nullopt;
        return row->check(static_cast<const C&>(*this), call);
    }

  protected:
    // `unserved`: the code of a side the component does not serve.
    BoundComponent(const ComponentContext& context, std::int32_t unserved)
        : cache_(context.cache), index_(index()), portCount_(context.portCount), unserved_(unserved) {
        served_ = index_.operations;  // a table fault shows at construction
        servedCount_ = index_.count;
    }

    // Leaves an operation of the rows to another component; call it from the constructor.
    void withhold(Operation operation) {
        const auto position = static_cast<std::size_t>(operation);
        if (position >= kOperationCount || withheld_[position]) return;
        withheld_.set(position);
        const auto last = served_.begin() + static_cast<std::ptrdiff_t>(servedCount_);
        const auto found = std::find(served_.begin(), last, operation);
        if (found == last) return;
        std::copy(found + 1, last, found);
        --servedCount_;
    }

    template <auto Handler, auto... Path>
    static std::int32_t handler(C& c, const SetCall& call) {
        return invokeSet(follow<Path...>(c), Handler, call);
    }
    template <auto Getter, auto... Path>
    static void getter(C& c, const GetCall& call) {
        invokeGet(follow<Path...>(c), Getter, call);
    }
    template <auto Key, auto... Path>
    static void cachedInt32(C& c, const GetCall& call) {
        answer(call.value, c.cache_.int32(call.port, follow<Path...>(c).*Key));
    }
    template <auto Key, auto... Path>
    static void cachedDouble(C& c, const GetCall& call) {
        answer(call.value, c.cache_.real(call.port, follow<Path...>(c).*Key));
    }
    template <auto Predicate>
    static std::int32_t accepts(const C& /*c*/, const SetCall& call) {
        return valueCheckCode(acceptsValue(Predicate, call.value));
    }
    template <std::uint32_t Min, std::uint32_t Max>
    static std::int32_t within(const C& /*c*/, const SetCall& call) {
        const auto value = static_cast<std::uint32_t>(call.value.int32);
        return valueCheckCode(value >= Min && value <= Max);
    }
    template <auto Entries, auto... Path>
    static std::int32_t holds(const C& c, const SetCall& call) {
        return valueCheckCode(holdsValue(follow<Path...>(c).*Entries, call.value.int32));
    }

    template <class T>
    static void answer(void* value, T result) {
        std::memcpy(value, &result, sizeof result);
    }
    template <class T>
    static T valueAs(const ParameterValue& value) {
        if constexpr (std::is_pointer_v<T>) {
            return static_cast<T>(value.pointer);
        } else if constexpr (std::is_floating_point_v<T>) {
            return value.real;
        } else {
            return static_cast<T>(value.int32);
        }
    }

    ParameterCache& cache_;

  private:
    static constexpr std::uint8_t kNoRow = 0xFF;
    static_assert(kOperationCount < kNoRow, "row positions are bytes");

    struct Index {
        std::array<std::uint8_t, kOperationCount> position;
        std::array<Operation, kOperationCount> operations;
        std::size_t count;
        Table<Row> rows;
    };

    // Built once per component type; std::logic_error for an operation outside the enumeration or
    // bound twice. Each component keeps a reference to it (index_), so that a call does not pass the
    // guard of the function's static.
    static const Index& index() {
        static const Index built = [] {
            const Table<Row> rows = C::operationRows();
            Index index{};
            index.rows = rows;
            index.position.fill(kNoRow);
            for (const Row& row : rows) {
                const auto position = static_cast<std::size_t>(row.operation);
                if (position >= kOperationCount || index.position[position] != kNoRow) {
                    throw std::logic_error("bound component: operation out of range or bound twice");
                }
                index.position[position] = static_cast<std::uint8_t>(index.count);
                index.operations[index.count++] = row.operation;
            }
            return index;
        }();
        return built;
    }

    // set and get of a row (null: the operation has no row here).
    std::int32_t setRow(const Row* row, const SetCall& call) {
        if (row == nullptr || row->set == nullptr) return SetFrame(call.throwOnError).refuse(unserved_);
        if (!callAccepted(row, call.port, call.instance)) throwCode(FG_ERR_INVALID_PARAMETER);
        return row->set(static_cast<C&>(*this), call);
    }
    void getRow(const Row* row, const GetCall& call) {
        if (row == nullptr || row->get == nullptr) throwCode(unserved_);
        if (call.value == nullptr || !callAccepted(row, call.port, call.instance)) {
            throwCode(FG_ERR_INVALID_PARAMETER);
        }
        row->get(static_cast<C&>(*this), call);
    }
    static std::int32_t setBound(ParameterComponent& component, const void* row, const SetCall& call) {
        return static_cast<C&>(component).setRow(static_cast<const Row*>(row), call);
    }
    static void getBound(ParameterComponent& component, const void* row, const GetCall& call) {
        static_cast<C&>(component).getRow(static_cast<const Row*>(row), call);
    }

    const Row* rowOf(Operation operation) const {
        const auto position = static_cast<std::size_t>(operation);
        if (position >= kOperationCount || index_.position[position] == kNoRow || withheld_[position])
            return nullptr;
        return &index_.rows[index_.position[position]];
    }

    // The port among the component's ports, the instance within the row's family.
    bool callAccepted(const Row* row, int port, int instance) const {
        const int instances =
            row != nullptr && row->instances != nullptr ? row->instances(static_cast<const C&>(*this)) : 1;
        return port >= 0 && port < portCount_ && instance >= 0 && instance < instances;
    }

    // The object a path of data members leads to from the component (the component itself for none).
    template <auto... Path, class T>
    static auto& follow(T& c) {
        return (c.*....*Path);
    }

    template <class K, class T>
    static std::int32_t invokeSet(K& k, std::int32_t (K::*f)(int, T, bool), const SetCall& call) {
        return (k.*f)(call.port, valueAs<T>(call.value), call.throwOnError);
    }
    template <class K, class T>
    static std::int32_t invokeSet(K& k, std::int32_t (K::*f)(int, int, T, bool), const SetCall& call) {
        return (k.*f)(call.port, call.instance, valueAs<T>(call.value), call.throwOnError);
    }
    template <class K, class F>
    static void invokeGet(K& k, F f, const GetCall& call) {
        if constexpr (std::is_invocable_v<F, K&, int, void*>) {
            (k.*f)(call.port, call.value);
        } else if constexpr (std::is_invocable_v<F, K&, int, int>) {
            answer(call.value, (k.*f)(call.port, call.instance));
        } else {
            answer(call.value, (k.*f)(call.port));
        }
    }
    template <class T>
    static bool acceptsValue(bool (*predicate)(T), const ParameterValue& value) {
        return predicate(valueAs<T>(value));
    }

    const Index& index_;
    int portCount_;
    std::int32_t unserved_;
    std::array<Operation, kOperationCount> served_{};
    std::size_t servedCount_ = 0;
    std::bitset<kOperationCount> withheld_;
};

}  // namespace tarv::kit
