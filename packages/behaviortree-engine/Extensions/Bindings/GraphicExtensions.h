#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasRenderer.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Bindings over a UI graphic, fixed or held (read first at every access). A missing target
// raises MissingObjectError and a destroyed one DestroyedObjectError at the access.
namespace BehaviorTree::Engine::GraphicExtensions {

using GraphicArg = Arg<::Engine::Ref<::Engine::Graphic>>;

StatePropertyPtr<::Engine::Color> ColorAsProperty(GraphicArg graphic);
StatePropertyPtr<bool> RaycastTargetAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Texture>> MainTextureAsProperty(GraphicArg graphic);
// Declared read-only; the object is a view, so a caller that casts it to IStateProperty
// sets the graphic's material.
ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Material>> MaterialAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Material>> DefaultMaterialAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::Canvas>> CanvasAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::CanvasRenderer>> CanvasRendererAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<::Engine::Ref<::Engine::RectTransform>> RectTransformAsProperty(GraphicArg graphic);
ReadOnlyPropertyPtr<int> DepthAsProperty(GraphicArg graphic);
// Touches the graphic while built: a missing or destroyed graphic fails here. Each run sizes
// the graphic by its own kind's rule; Success.
NodePtr SetNativeSizeAsNode(::Engine::Ref<::Engine::Graphic> graphic);

} // namespace BehaviorTree::Engine::GraphicExtensions
