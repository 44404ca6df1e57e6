#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class ILeaderboardGlobalItemFactory;
class MovePlayerToGlobalLeaderboardPositionCommand;
class ScrollLeaderboardToUserPositionBehaviorTree;
class UpdateGlobalLeaderboardCommand;

// The global ranking's list, from one update (run when the tree is built; the scene rebuilds
// it at every run): a row per row by rank, the first three under the top-three container, the
// others under the list; a frame; when the move state is set, the jump to the old row started
// beside the move (both stopped by the scene's unload), else (or when the move fails, logged)
// the jump to the player's row. Without the update command nothing is listed (logged).
class CreateGlobalLeaderboardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int DetachedInterval = 1000;

    std::shared_ptr<UpdateGlobalLeaderboardCommand> m_updateGlobalLeaderboardCommand;
    Engine::Ref<Engine::Transform> m_contentTransform;
    Engine::Ref<Engine::Transform> m_contentTop3Transform;
    Engine::Ref<ScrollLeaderboardToUserPositionBehaviorTree> m_scrollLeaderboardToUserPositionBehaviorTree;
    std::shared_ptr<MovePlayerToGlobalLeaderboardPositionState> m_movePlayerToGlobalLeaderboardPositionState;
    Engine::Ref<MovePlayerToGlobalLeaderboardPositionCommand> m_movePlayerToGlobalLeaderboardPositionCommand;
    std::shared_ptr<ILeaderboardGlobalItemFactory> m_leaderboardGlobalItemFactory;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<CreateGlobalLeaderboardBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
