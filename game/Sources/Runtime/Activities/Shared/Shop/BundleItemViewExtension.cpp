/*
 * Builds read-only properties whose value is worked out by a stored function at each read. The
 * chain runs from the outer property to the view it holds and then to one member of that view. A
 * missing link at either of the first two steps ends it with null.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemViewExtension.h"

#include <utility>

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::BundleItemViewExtension {

namespace {

using DotProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<BundleItemDotView>>>;
using ObjectProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<Engine::GameObject>>>;

// Shared by Active and Passive, which differ only in the `part` they pass. The lambda owns the dot
// property, so the result stays readable after the caller drops its own pointer.
template <typename Part>
ObjectProperty DotPart(DotProperty dot, Part part) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<Engine::GameObject>>>(
        [dot = std::move(dot), part]() -> Engine::Ref<Engine::GameObject> {
            if (!dot) return nullptr;
            // Value() is read once, so the null test and the use see the same dot.
            const Engine::Ref<BundleItemDotView> held = dot->Value();
            return held ? part(*held) : nullptr;
        });
}

} // namespace

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<InitBundleItemCommand>>> InitBundleItem(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<BundleItemView>>> view) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<InitBundleItemCommand>>>(
        [view = std::move(view)]() -> Engine::Ref<InitBundleItemCommand> {
            // Two separate nulls are covered: no property was passed in, or the property holds no
            // card at this read.
            if (!view) return nullptr;
            const Engine::Ref<BundleItemView> held = view->Value();
            return held ? held->InitBundleItemCommand() : nullptr;
        });
}

ObjectProperty Active(DotProperty dot) {
    return DotPart(std::move(dot), [](const BundleItemDotView& view) { return view.Active(); });
}

ObjectProperty Passive(DotProperty dot) {
    return DotPart(std::move(dot), [](const BundleItemDotView& view) { return view.Passive(); });
}

} // namespace Client::Runtime::BundleItemViewExtension
