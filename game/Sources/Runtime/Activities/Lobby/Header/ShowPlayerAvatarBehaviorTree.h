#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerAvatarView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One node running the view's avatar command: Success, or Failure (logged) when the command
// throws.
class ShowPlayerAvatarBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<PlayerAvatarView> m_playerAvatarView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerAvatarBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_playerAvatarView); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
