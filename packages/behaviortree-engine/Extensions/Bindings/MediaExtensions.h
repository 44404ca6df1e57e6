#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Media/Animator.h"
#include "engine/Media/PositionConstraint.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over the animator, the position constraint and the video player. The target is
// read first at every run or access (one form of SetSourceAsNode excepted); a missing one
// raises MissingObjectError and a destroyed one DestroyedObjectError there. Values reach the
// engine unchanged.

namespace BehaviorTree::Engine::AnimatorExtensions {

using AnimatorArg = Arg<::Engine::Ref<::Engine::Animator>>;

// Set the named parameter (name and value fixed when built); Success.
NodePtr SetTriggerAsNode(AnimatorArg animator, std::string name);
NodePtr SetBoolAsNode(AnimatorArg animator, std::string name, bool value);
NodePtr SetFloatAsNode(AnimatorArg animator, std::string name, float value);
NodePtr SetIntegerAsNode(AnimatorArg animator, std::string name, int value);

} // namespace BehaviorTree::Engine::AnimatorExtensions

namespace BehaviorTree::Engine::PositionConstraintExtensions {

using ConstraintRef = ::Engine::Ref<::Engine::PositionConstraint>;
using ConstraintProperty = ReadOnlyPropertyPtr<ConstraintRef>;
using SourceProperty = ReadOnlyPropertyPtr<::Engine::ConstraintSource>;
using TransformProperty = ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Transform>>;

// Replace the source at `index` (ArgumentOutOfRangeError from the engine outside the list);
// Success. A source given as a transform gets the fixed weight. A missing source or
// transform property raises NullReferenceError.
NodePtr SetSourceAsNode(ConstraintRef constraint, int index, SourceProperty source);
NodePtr SetSourceAsNode(ConstraintRef constraint, int index, TransformProperty transform, float weight = 1.0f);
NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, SourceProperty source);
// Reads the transform before the constraint, so the transform is read even when the
// constraint turns out missing.
NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, TransformProperty transform, float weight = 1.0f);
NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, ::Engine::Ref<::Engine::Transform> transform, float weight);

} // namespace BehaviorTree::Engine::PositionConstraintExtensions

namespace BehaviorTree::Engine::VideoPlayerExtensions {

using PlayerArg = Arg<::Engine::Ref<::Engine::VideoPlayer>>;

// Success.
NodePtr PlayAsNode(PlayerArg player);
NodePtr PauseAsNode(PlayerArg player);
NodePtr StopAsNode(PlayerArg player);

// Views of the player's settings (the URL is only kept: nothing is opened).
StatePropertyPtr<::Engine::VideoSource> SourceAsProperty(PlayerArg player);
StatePropertyPtr<std::string> UrlAsProperty(PlayerArg player);
StatePropertyPtr<std::shared_ptr<::Engine::VideoClip>> ClipAsProperty(PlayerArg player);
StatePropertyPtr<::Engine::VideoRenderMode> RenderModeAsProperty(PlayerArg player);
StatePropertyPtr<::Engine::Ref<::Engine::Camera>> TargetCameraAsProperty(PlayerArg player);
StatePropertyPtr<std::shared_ptr<::Engine::RenderTexture>> TargetTextureAsProperty(PlayerArg player);
StatePropertyPtr<::Engine::Ref<::Engine::Renderer>> TargetMaterialRendererAsProperty(PlayerArg player);
StatePropertyPtr<std::string> TargetMaterialPropertyAsProperty(PlayerArg player);
StatePropertyPtr<::Engine::VideoAspectRatio> AspectRatioAsProperty(PlayerArg player);
StatePropertyPtr<float> TargetCameraAlphaAsProperty(PlayerArg player);
StatePropertyPtr<::Engine::Video3DLayout> TargetCamera3DLayoutAsProperty(PlayerArg player);
// The texture the player renders into now, as the engine reports it.
ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Texture>> TextureAsProperty(PlayerArg player);

} // namespace BehaviorTree::Engine::VideoPlayerExtensions
