#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerNameView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One node: the name label := the profile's player name as typed (markup escaped on a
// rich-text label), read as it runs. The profile is resolved from the scene unless set.
class ShowPlayerNameBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<PlayerNameView> m_playerNameView;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerNameBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_playerNameView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
