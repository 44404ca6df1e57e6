#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Projections through a camera, computed at every read: the camera (when held) is read
// first, then the screen position; a missing camera raises MissingObjectError after that.
namespace BehaviorTree::Engine::CameraExtensions {

// The camera's ray through the held screen position (a 2D position has z = 0).
ReadOnlyPropertyPtr<::Engine::Ray> ScreenPointToRayAsProperty(::Engine::Ref<::Engine::Camera> camera,
                                                              ReadOnlyPropertyPtr<::Engine::Vector3> screenPosition);
ReadOnlyPropertyPtr<::Engine::Ray> ScreenPointToRayAsProperty(::Engine::Ref<::Engine::Camera> camera,
                                                              ReadOnlyPropertyPtr<::Engine::Vector2> screenPosition);
// The world position at distance z in front of the camera.
ReadOnlyPropertyPtr<::Engine::Vector3> ScreenToWorldPointAsProperty(Arg<::Engine::Ref<::Engine::Camera>> camera,
                                                                    Arg<::Engine::Vector3> screenPosition);

} // namespace BehaviorTree::Engine::CameraExtensions

// The colour of a gradient at a time, at every read (the gradient read first, then the time;
// a missing gradient raises MissingObjectError after that). The gradient is shared, so a
// change of its keys shows at the next read.
namespace BehaviorTree::Engine::GradientExtensions {

ReadOnlyPropertyPtr<::Engine::Color> EvaluateAsProperty(Arg<std::shared_ptr<::Engine::Gradient>> gradient,
                                                        Arg<float> time);

} // namespace BehaviorTree::Engine::GradientExtensions

// One float view per channel of a colour property: a read reads the colour once; a write
// reads it once and writes it back once with the one channel replaced (not clamped). A
// missing colour property raises MissingObjectError at the access.
namespace BehaviorTree::Engine::ColorExtensions {

StatePropertyPtr<float> RedAsProperty(StatePropertyPtr<::Engine::Color> state);
StatePropertyPtr<float> GreenAsProperty(StatePropertyPtr<::Engine::Color> state);
StatePropertyPtr<float> BlueAsProperty(StatePropertyPtr<::Engine::Color> state);
StatePropertyPtr<float> AlphaAsProperty(StatePropertyPtr<::Engine::Color> state);

} // namespace BehaviorTree::Engine::ColorExtensions
