/*
 * Turns camera projections, gradient lookups and single colour channels into properties for a
 * behaviour tree. The builders only move their arguments into lambdas, so a missing camera,
 * gradient or colour is reported when the property is used, not while the tree is put together.
 * The reads that take two inputs fetch both before they insist on the target, which fixes the
 * error that shows when both are absent. The channel views share one helper and differ only in the
 * pointer to member they pass.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/CameraExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::CameraExtensions {

using ::Engine::Camera;
using ::Engine::Ray;
using ::Engine::Ref;
using ::Engine::Vector2;
using ::Engine::Vector3;

namespace {

// P is deduced from the property pointer, so the Vector2 and Vector3 overloads share this body.
// The camera comes as a plain Ref and is dereferenced last, after the position has been read.
template <typename P> ReadOnlyPropertyPtr<Ray> RayThrough(Ref<Camera> camera, std::shared_ptr<P> screenPosition) {
    return std::make_shared<FuncStateProperty<Ray>>(
        [camera = std::move(camera), screenPosition = std::move(screenPosition)] {
            const auto position = Detail::ReadBound(Arg<typename P::ValueType>(screenPosition), "screen position");
            const Vector3 screen = [&] {
                // The branch is chosen at compile time, which leaves the inner lambda a single
                // return type, Vector3, in each instantiation; an ordinary if would make the
                // Vector2 case return two different types. A 2D position (3, 4) becomes (3, 4, 0).
                if constexpr (std::is_same_v<typename P::ValueType, Vector2>)
                    return Vector3(position.x, position.y, 0.0f);
                else
                    return position;
            }();
            return camera->ScreenPointToRay(screen);
        });
}

} // namespace

ReadOnlyPropertyPtr<Ray> ScreenPointToRayAsProperty(Ref<Camera> camera, ReadOnlyPropertyPtr<Vector3> screenPosition) {
    return RayThrough(std::move(camera), std::move(screenPosition));
}

ReadOnlyPropertyPtr<Ray> ScreenPointToRayAsProperty(Ref<Camera> camera, ReadOnlyPropertyPtr<Vector2> screenPosition) {
    return RayThrough(std::move(camera), std::move(screenPosition));
}

ReadOnlyPropertyPtr<Vector3> ScreenToWorldPointAsProperty(Arg<Ref<Camera>> camera, Arg<Vector3> screenPosition) {
    return std::make_shared<FuncStateProperty<Vector3>>(
        [camera = std::move(camera), screenPosition = std::move(screenPosition)] {
            // Holds the target in a local without insisting on it yet; Use does that below, once
            // the position is read. The local also pins one camera for the whole read, even if
            // reading the position changes the camera property.
            const Ref<Camera> target = Detail::Pending(camera);
            const Vector3 position = Detail::ReadBound(screenPosition, "screen position");
            return Detail::Use(target, "camera").ScreenToWorldPoint(position);
        });
}

} // namespace BehaviorTree::Engine::CameraExtensions

namespace BehaviorTree::Engine::GradientExtensions {

ReadOnlyPropertyPtr<::Engine::Color> EvaluateAsProperty(Arg<std::shared_ptr<::Engine::Gradient>> gradient,
                                                        Arg<float> time) {
    return std::make_shared<FuncStateProperty<::Engine::Color>>(
        [gradient = std::move(gradient), time = std::move(time)] {
            // The local shared_ptr keeps this gradient alive until Evaluate returns, even if
            // reading the time puts another gradient in the property.
            const std::shared_ptr<::Engine::Gradient> target = Detail::Pending(gradient);
            const float at = Detail::ReadBound(time, "time");
            return Detail::Use(target, "gradient").Evaluate(at);
        });
}

} // namespace BehaviorTree::Engine::GradientExtensions

namespace BehaviorTree::Engine::ColorExtensions {

using ::Engine::Color;

namespace {

// The pointer to member selects the channel for both directions, and both lambdas share ownership
// of the source property. Writing 0.9 through &Color::g to (0.2, 0.4, 0.6, 1) stores (0.2, 0.9,
// 0.6, 1).
StatePropertyPtr<float> Channel(StatePropertyPtr<Color> state, float Color::*channel) {
    return std::make_shared<AnonymousStateProperty<float>>(
        [state, channel] { return Detail::Use(state, "colour property").Value().*channel; },
        [state, channel](float value) {
            IStateProperty<Color>& colour = Detail::Use(state, "colour property");
            Color written = colour.Value();
            written.*channel = value;
            // The change so far is in a local copy; handing back the whole colour is what makes
            // the source property see a write.
            colour.SetValue(written);
        });
}

} // namespace

StatePropertyPtr<float> RedAsProperty(StatePropertyPtr<Color> state) { return Channel(std::move(state), &Color::r); }
StatePropertyPtr<float> GreenAsProperty(StatePropertyPtr<Color> state) { return Channel(std::move(state), &Color::g); }
StatePropertyPtr<float> BlueAsProperty(StatePropertyPtr<Color> state) { return Channel(std::move(state), &Color::b); }
StatePropertyPtr<float> AlphaAsProperty(StatePropertyPtr<Color> state) { return Channel(std::move(state), &Color::a); }

} // namespace BehaviorTree::Engine::ColorExtensions
