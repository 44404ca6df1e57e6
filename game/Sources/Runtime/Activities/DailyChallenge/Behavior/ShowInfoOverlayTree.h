#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeWindowView;

// Shows the window's InfoOverlay (a close control of the scene hides it); Success.
class ShowInfoOverlayTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;

    ShowInfoOverlayTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowInfoOverlayTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
