// Rows that several applets share, kept once: a row group is a constant array of rows in the kit
// (kit/rows/), and an applet's table is the concatenation of kit row groups and rows of its own, built at
// compile time:
//
//     constexpr auto treeRows = kit::join(ownRows, rows::miscellaneousTree);
//     d.tree = treeRows;  // a Table views the std::array
//
// A part is a built-in array or a std::array (a group that is itself joined from smaller groups). The
// result is a constant std::array, so the table stays constant-initialised like a plain array.
//
// An applet that is another's with a few limits changed takes the other's rows with those fields changed
// (kit::withChanges) instead of a second copy of every row:
//
//     constexpr auto treeRows = kit::withChanges(sharedTree, kit::change(fg::FG_WIDTH, &TreeRow::intMin,
//     16));
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace tarv::kit {

namespace detail {

template <class Part>
struct RowPart;
template <class Row, std::size_t N>
struct RowPart<Row[N]> {
    using RowType = Row;
    static constexpr std::size_t size = N;
};
template <class Row, std::size_t N>
struct RowPart<std::array<Row, N>> {
    using RowType = Row;
    static constexpr std::size_t size = N;
};

template <class Row, std::size_t Total, class Part>
constexpr void append(std::array<Row, Total>& out, std::size_t& at, const Part& part) {
    for (std::size_t i = 0; i < RowPart<Part>::size; ++i) out[at++] = part[i];
}

}  // namespace detail

// One field of the rows holding an id, and its new value.
template <class Row, class Value>
struct RowChange {
    std::int32_t id;
    Value Row::*field;
    Value value;
};

// The change of a row's field: change(fg::FG_WIDTH, &TreeRow::intMin, 16).
template <class Row, class Value, class Given>
constexpr RowChange<Row, Value> change(std::int32_t id, Value Row::*field, Given value) {
    return {id, field, static_cast<Value>(value)};
}

namespace detail {

// Changes the field in every row holding the id (a row per port where the ports differ); an id no row
// holds is a table fault: it fails the constant evaluation, or throws std::logic_error at run time.
template <class Row, std::size_t N, class Value>
constexpr void apply(std::array<Row, N>& rows, const RowChange<Row, Value>& change) {
    bool found = false;
    for (Row& row : rows) {
        if (row.id == change.id) {
            row.*change.field = change.value;
            found = true;
        }
    }
    if (!found) throw std::logic_error("kit::withChanges: no row holds the id");
}

}  // namespace detail

// The rows of every part, in argument order; every part holds rows of the first part's type.
template <class First, class... Rest>
constexpr auto join(const First& first, const Rest&... rest) {
    using Row = typename detail::RowPart<First>::RowType;
    static_assert((std::is_same_v<Row, typename detail::RowPart<Rest>::RowType> && ...),
                  "kit::join: every part holds rows of one type");
    std::array<Row, (detail::RowPart<First>::size + ... + detail::RowPart<Rest>::size)> out{};
    std::size_t at = 0;
    detail::append(out, at, first);
    (detail::append(out, at, rest), ...);
    return out;
}

// The rows of the part, in order, with each change applied in argument order.
template <class Part, class... Changes>
constexpr auto withChanges(const Part& part, const Changes&... changes) {
    auto out = join(part);
    (detail::apply(out, changes), ...);
    return out;
}

}  // namespace tarv::kit
