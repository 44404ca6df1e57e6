#include "bench/support/bench_debugmenu/DebugMenuBenchPages.h"

#include <string>
#include <utility>

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace DebugMenuBench {
namespace {

using namespace Velostra::DebugMenu;

std::string Group(int i) { return "Group " + std::to_string(i % 10); }

template <std::size_t... V, std::size_t... A>
PageDescriptor BuildWide(std::index_sequence<V...>, std::index_sequence<A...>) {
    PageBuilder<WidePage> builder;
    (builder.Property("Value" + std::to_string(V), &WidePage::Get<static_cast<int>(V)>,
                      DebugValue("Value " + std::to_string(V), "", "Wide", Group(V))),
     ...);
    (builder.Method("Action" + std::to_string(A), &WidePage::Run<static_cast<int>(A)>,
                    DebugMethod("Action " + std::to_string(A), "", "Wide", Group(A)), PinnedDebugItem(0.5f, 0.5f)),
     ...);
    return builder.Build();
}

template <std::size_t I>
void AddFrameValue(PageBuilder<FramePage>& builder) {
    const std::string name = "Value" + std::to_string(I);
    const std::string caption = "Value " + std::to_string(I);
    if constexpr (static_cast<int>(I) < FramePage::ShownCount) {
        builder.Property(name, &FramePage::Get<static_cast<int>(I)>, DebugValue(caption, "", "Shown"));
    } else if constexpr (static_cast<int>(I) % FramePage::PinEvery == 0) {
        builder.Property(name, &FramePage::Get<static_cast<int>(I)>, DebugValue(caption, "", "Hidden", Group(I % 7)),
                         PinnedDebugItem(static_cast<float>(I % 3) * 0.5f, static_cast<float>(I % 5) * 0.25f));
    } else {
        builder.Property(name, &FramePage::Get<static_cast<int>(I)>, DebugValue(caption, "", "Hidden", Group(I % 7)));
    }
}

template <std::size_t... V>
PageDescriptor BuildFrame(std::index_sequence<V...>) {
    PageBuilder<FramePage> builder;
    (AddFrameValue<V>(builder), ...);
    return builder.Build();
}

} // namespace

const PageDescriptor& WidePage::Describe() {
    static const PageDescriptor descriptor =
        BuildWide(std::make_index_sequence<ValueCount>{}, std::make_index_sequence<ActionCount>{});
    return descriptor;
}

const PageDescriptor& FramePage::Describe() {
    static const PageDescriptor descriptor = BuildFrame(std::make_index_sequence<ValueCount>{});
    return descriptor;
}

} // namespace DebugMenuBench
