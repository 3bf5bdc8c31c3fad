// Rows that several applets share, kept once: a row group is a constant array of rows in the kit
// (kit/rows/), and an applet's table is the concatenation of kit row groups and rows of its own, built at
// compile time:
//
//     constexpr auto treeRows = kit::join(ownRows, rows::miscellaneousTree);
//     d.tree = treeRows;  // a Table views the std::array
//
// A part is a built-in array or a std::array (a group that is itself joined from smaller groups). The
// result is a constant std::array, so the table stays constant-initialised like a plain array.
#pragma once

#include <array>
#include <cstddef>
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

}  // namespace tarv::kit
