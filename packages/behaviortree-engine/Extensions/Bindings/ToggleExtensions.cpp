#include "packages/behaviortree-engine/Extensions/Bindings/ToggleExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::ToggleExtensions {

using ::Engine::Ref;
using ::Engine::Toggle;

namespace {
constexpr const char* kWhat = "toggle";
}

StatePropertyPtr<bool> IsOnAsProperty(Arg<Ref<Toggle>> toggle) {
    return Detail::View<bool>(
        std::move(toggle), kWhat, [](Toggle& o) { return o.IsOn(); }, [](Toggle& o, bool value) { o.SetIsOn(value); });
}

} // namespace BehaviorTree::Engine::ToggleExtensions
