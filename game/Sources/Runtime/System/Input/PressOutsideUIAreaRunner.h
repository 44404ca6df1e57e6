#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree when a touch begins outside every listed UI area.
// - Awake: with m_findCanvasInParent the canvas is the nearest one on this object or its
//   parents (inactive ones included); then the raycaster is the one on the canvas's object.
// - A frame counts when the raycaster is not disabled, a touch exists and touch 0 began,
//   and the canvas's object is active in the hierarchy.
// - A press inside an area (tested with the canvas's world camera) whose own active flag is
//   set is inside: nothing fires. Otherwise the tree runs when at least one area is active in
//   the hierarchy; with every area inactive (or none listed) nothing fires.
class PressOutsideUIAreaRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    bool m_findCanvasInParent = false;
    Engine::Ref<Engine::Canvas> m_parentCanvas;
    std::vector<Engine::Ref<Engine::RectTransform>> m_targetUIAreas;
    Engine::Ref<Engine::GraphicRaycaster> m_graphicRaycaster;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PressOutsideUIAreaRunner>(*this); }

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
