// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/numberformat.h"

#include <cmath>
#include <concepts>
#include <ranges>
#include <tuple>
#include <type_traits>

// A numeric result names the numbers it holds once, in a member `numbers()` that returns a
// std::tie of them; nested results, arrays, lists and rounded texts are walked. Every number that
// its texts show must be among them, so that one check tells whether the texts can be written.

template <class T>
concept NamesNumbers = requires(const T &result)
{
    result.numbers();
};

template <class T>
concept TupleLike = requires
{
    std::tuple_size<T>::value;
};

// True when every number the value holds is finite.
template <class T> bool AllFinite(const T &value)
{
    if constexpr (std::floating_point<T>) {
        return std::isfinite(value);
    } else if constexpr (std::same_as<T, RoundedText>) {
        return std::isfinite(value.value);
    } else if constexpr (NamesNumbers<T>) {
        return AllFinite(value.numbers());
    } else if constexpr (std::ranges::input_range<T>) {
        for (const auto &element : value) {
            if (!AllFinite(element))
                return false;
        }
        return true;
    } else {
        static_assert(TupleLike<T>, "AllFinite walks numbers, results, ranges and tuples");
        return std::apply([](const auto &...element) { return (AllFinite(element) && ...); },
                          value);
    }
}
