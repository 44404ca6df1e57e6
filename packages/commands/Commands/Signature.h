#pragma once

#include <tuple>

namespace Commands::Detail {

// Turns the type list <Inputs..., Output> into Target<Output, Inputs...>, so that a
// command interface can list its inputs first and its output last.
template <template <typename, typename...> class Target, typename Inputs, typename... Rest>
struct OutputLast;

template <template <typename, typename...> class Target, typename... Inputs, typename Output>
struct OutputLast<Target, std::tuple<Inputs...>, Output> {
    using type = Target<Output, Inputs...>;
};

template <template <typename, typename...> class Target, typename... Inputs, typename Next, typename Second, typename... Rest>
struct OutputLast<Target, std::tuple<Inputs...>, Next, Second, Rest...>
    : OutputLast<Target, std::tuple<Inputs..., Next>, Second, Rest...> {};

template <template <typename, typename...> class Target, typename... Ts>
using OutputLastT = typename OutputLast<Target, std::tuple<>, Ts...>::type;

} // namespace Commands::Detail
