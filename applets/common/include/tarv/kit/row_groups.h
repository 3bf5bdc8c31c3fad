// Rows that several applets share, kept once: a row group is a constant array of rows in the kit, and an
// applet's table is the concatenation of kit row groups and rows of its own, built at compile time:
//
//     constexpr auto treeRows = kit::join(ownRows, rows::miscellaneousTree);
//     d.tree = treeRows;  // a Table views the std::array
//
// The result is a constant std::array, so the table stays constant-initialised like a plain array.
#pragma once

#include <array>
#include <cstddef>

namespace tarv::kit {

namespace detail {
template <class Row, std::size_t Total, std::size_t N>
constexpr void append(std::array<Row, Total>& out, std::size_t& at, const Row (&part)[N]) {
    for (std::size_t i = 0; i < N; ++i) out[at++] = part[i];
}
}  // namespace detail

// The rows of every part, in argument order.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> join(const Row (&... parts)[N]) {
    std::array<Row, (N + ...)> out{};
    std::size_t at = 0;
    (detail::append(out, at, parts), ...);
    return out;
}

}  // namespace tarv::kit
