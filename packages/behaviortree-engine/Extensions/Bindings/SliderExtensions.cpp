#include "packages/behaviortree-engine/Extensions/Bindings/SliderExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::SliderExtensions {

using ::Engine::Ref;
using ::Engine::Slider;

namespace {
constexpr const char* kWhat = "slider";
}

StatePropertyPtr<float> ValueAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<float>(
        std::move(slider), kWhat, [](Slider& o) { return o.Value(); },
        [](Slider& o, float value) { o.SetValue(value); });
}

StatePropertyPtr<float> MinValueAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<float>(
        std::move(slider), kWhat, [](Slider& o) { return o.MinValue(); },
        [](Slider& o, float value) { o.SetMinValue(value); });
}

StatePropertyPtr<float> MaxValueAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<float>(
        std::move(slider), kWhat, [](Slider& o) { return o.MaxValue(); },
        [](Slider& o, float value) { o.SetMaxValue(value); });
}

StatePropertyPtr<bool> WholeNumbersAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<bool>(
        std::move(slider), kWhat, [](Slider& o) { return o.WholeNumbers(); },
        [](Slider& o, bool value) { o.SetWholeNumbers(value); });
}

StatePropertyPtr<float> NormalizedValueAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<float>(
        std::move(slider), kWhat, [](Slider& o) { return o.NormalizedValue(); },
        [](Slider& o, float value) { o.SetNormalizedValue(value); });
}

StatePropertyPtr<::Engine::Slider::Direction> DirectionAsProperty(Arg<Ref<Slider>> slider) {
    return Detail::View<::Engine::Slider::Direction>(
        std::move(slider), kWhat, [](Slider& o) { return o.GetDirection(); },
        [](Slider& o, ::Engine::Slider::Direction value) { o.SetDirection(value); });
}

} // namespace BehaviorTree::Engine::SliderExtensions
