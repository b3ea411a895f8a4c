#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace verdane {

// N elements each made from the same argument, for element types that have no default
// constructor (the value holders made with their owner as parent).
template <class T, std::size_t N, class Arg>
std::array<T, N> FilledArray(const Arg& arg) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<T, N>{{((void)I, T(arg))...}};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace verdane
