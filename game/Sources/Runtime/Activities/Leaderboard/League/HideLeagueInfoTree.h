#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardLeaguePopupView;

// Leaves the info for the league's contents: when built, "Activity_Main" becomes the active
// scene if it is loaded, else "Lobby" if that is; the tree hides the view's LeagueInfo and
// shows its PopupContents.
class HideLeagueInfoTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LeaderboardLeaguePopupView> m_view;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLeagueInfoTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
