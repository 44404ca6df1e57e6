/*
 * Declares builders that turn single canvas settings into read-write properties whose value type
 * is that of the setting. A node can thus bind to a bool, number, string, enum or camera reference
 * without handling the canvas itself. The canvas is the sole argument throughout, so the function
 * name alone decides which setting is reached.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over the settings of a canvas, fixed or held (a canvas added while the tree runs is
// reached through a property); missing and destroyed targets as in RectTransformExtensions.
namespace BehaviorTree::Engine::CanvasExtensions {

StatePropertyPtr<bool> PixelPerfectAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<::Engine::RenderMode> RenderModeAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<float> PlaneDistanceAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<float> ScaleFactorAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<int> TargetDisplayAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
// Reading gives a reference to the camera and writing replaces that reference; the camera's own
// settings are not touched.
StatePropertyPtr<::Engine::Ref<::Engine::Camera>> WorldCameraAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<bool> OverridePixelPerfectAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
// Addresses the sorting layer by name, where SortingLayerIDAsProperty uses its integer id.
StatePropertyPtr<std::string> SortingLayerNameAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<int> SortingLayerIDAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<bool> OverrideSortingAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
StatePropertyPtr<int> SortingOrderAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);
// Reads and writes the channels as one whole value, not one channel at a time.
StatePropertyPtr<::Engine::AdditionalCanvasShaderChannels>
AdditionalCanvasShaderChannelsAsProperty(Arg<::Engine::Ref<::Engine::Canvas>> canvas);

} // namespace BehaviorTree::Engine::CanvasExtensions
