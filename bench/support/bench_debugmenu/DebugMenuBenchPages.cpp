/*
 * Builds the descriptors of two synthetic debug pages out of pointers to member template
 * instances. Describe() of a page runs its builder on the first call and returns the same stored
 * descriptor afterwards, so registering more instances does not repeat the building. The
 * descriptor is made without an instance: it holds names, captions, groups and member pointers,
 * and FramePage's values come from the `tick` of the page they are read on.
 */
#include "bench/support/bench_debugmenu/DebugMenuBenchPages.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace DebugMenuBench {
namespace {

using namespace Velostra::DebugMenu;

// Ten group names by remainder: value 23 and action 43 both land in "Group 3". WidePage's groups
// thus hold 15 values and 5 actions each.
std::string Group(std::size_t i) { return "Group " + std::to_string(i % 10); }

// The pages' members are the instances of one member template each: their pointers are
// gathered once, and the builder's calls run in plain loops, so the builder is instantiated
// once per kind of member rather than once per member (a fold over hundreds of calls kept the
// optimiser busy for minutes).
template <std::size_t... V>
constexpr std::array<int (WidePage::*)() const, sizeof...(V)> WideGetters(std::index_sequence<V...>) {
    // Taking the address instantiates Get<V>, and the expansion keeps index order, so slot v holds
    // the getter that returns v * 3.
    return {&WidePage::Get<static_cast<int>(V)>...};
}
template <std::size_t... A>
constexpr std::array<void (WidePage::*)(), sizeof...(A)> WideActions(std::index_sequence<A...>) {
    return {&WidePage::Run<static_cast<int>(A)>...};
}
template <std::size_t... V>
constexpr std::array<int (FramePage::*)() const, sizeof...(V)> FrameGetters(std::index_sequence<V...>) {
    return {&FramePage::Get<static_cast<int>(V)>...};
}

PageDescriptor BuildWide() {
    static constexpr auto getters = WideGetters(std::make_index_sequence<WidePage::ValueCount>{});
    static constexpr auto actions = WideActions(std::make_index_sequence<WidePage::ActionCount>{});
    PageBuilder<WidePage> builder;
    for (std::size_t v = 0; v < getters.size(); ++v)
        builder.Property("Value" + std::to_string(v), getters[v],
                         DebugValue("Value " + std::to_string(v), "", "Wide", Group(v)));
    for (std::size_t a = 0; a < actions.size(); ++a)
        builder.Method("Action" + std::to_string(a), actions[a],
                       DebugMethod("Action " + std::to_string(a), "", "Wide", Group(a)), PinnedDebugItem(0.5f, 0.5f));
    return builder.Build();
}

PageDescriptor BuildFrame() {
    static constexpr auto getters = FrameGetters(std::make_index_sequence<FramePage::ValueCount>{});
    PageBuilder<FramePage> builder;
    // Order matters: the index decides both the tab and the pinning.
    for (std::size_t i = 0; i < getters.size(); ++i) {
        const std::string name = "Value" + std::to_string(i);
        const std::string caption = "Value " + std::to_string(i);
        const int index = static_cast<int>(i);
        if (index < FramePage::ShownCount) {
            // No group is given here, which leaves these values as free items of the tab.
            builder.Property(name, getters[i], DebugValue(caption, "", "Shown"));
        } else if (index % FramePage::PinEvery == 0) {
            // Reached for 175, 210 and so on up to 490, ten values in all. Being multiples of 7
            // they share "Group 0"; 175 is pinned at (0.5, 0), since 175 % 3 is 1 and 175 % 5 is
            // 0.
            builder.Property(name, getters[i], DebugValue(caption, "", "Hidden", Group(i % 7)),
                             PinnedDebugItem(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i % 5) * 0.25f));
        } else {
            builder.Property(name, getters[i], DebugValue(caption, "", "Hidden", Group(i % 7)));
        }
    }
    return builder.Build();
}

} // namespace

const PageDescriptor& WidePage::Describe() {
    // A function-local static: initialised once, even with concurrent first calls, and the
    // returned reference stays valid until the program's statics are destroyed.
    static const PageDescriptor descriptor =
        BuildWide();
    return descriptor;
}

const PageDescriptor& FramePage::Describe() {
    static const PageDescriptor descriptor = BuildFrame();
    return descriptor;
}

} // namespace DebugMenuBench
