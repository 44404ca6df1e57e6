#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/IPlayableEffect.h"

namespace Client::Runtime {

// The new-levels-coming-soon popup's close: the reset effect started (not awaited), then the
// popup's object deactivated.
class CloseNewLevelsPopup final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;
    Engine::Ref<Effects::IPlayableEffect<>> m_resetEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseNewLevelsPopup>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
