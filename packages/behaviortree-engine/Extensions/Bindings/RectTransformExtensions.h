#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Views over the settings of a rectangle transform, fixed or held (read first at every
// access); a missing target raises MissingObjectError and a destroyed one DestroyedObjectError.
namespace BehaviorTree::Engine::RectTransformExtensions {

StatePropertyPtr<::Engine::Vector2> PivotAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> AnchoredPositionAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector3> AnchoredPosition3DAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> AnchorMinAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> AnchorMaxAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> SizeDeltaAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> OffsetMinAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
StatePropertyPtr<::Engine::Vector2> OffsetMaxAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);

// The local rotation as Euler angles in degrees, each read in [0, 360); a write sets the
// rotation of the given angles.
StatePropertyPtr<::Engine::Vector3> LocalEulerAnglesAsProperty(Arg<::Engine::Ref<::Engine::RectTransform>> transform);
// Success while the fixed screen point lies in the rectangle, tested without a camera.
std::shared_ptr<ConditionNode> ContainsScreenPointAsNode(Arg<::Engine::Ref<::Engine::RectTransform>> rect,
                                                         ::Engine::Vector2 point);

} // namespace BehaviorTree::Engine::RectTransformExtensions
