#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

// The one rewarded-video flow (the input changes from use to use, so the tree is rebuilt):
// 1. the connectivity check; without a connection ADCompleted is set false, ConnectionLostState
//    true, and the tree fails;
// 2. the rewarded video through AdsBT::ShowRewardedVideo at "debug" with {"type": Source}, or,
//    when the input names one, the interstitial of InterstitialPlacement;
// 3. whether the ad completed into ADCompleted; Success.
// The check and the state are injected unless set.
class ShowRewardedVideoTree final : public BehaviorTree::Engine::ComponentBehaviorTree<struct ShowRewardedVideoInput> {
public:
    static constexpr const char* RewardedPlacement = "debug";

    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnection;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;

    ShowRewardedVideoTree() { m_disableCache = true; }
    ShowRewardedVideoTree(const ShowRewardedVideoTree& other)
        : ComponentBehaviorTree(other), m_checkInternetConnection(other.m_checkInternetConnection),
          m_connectionLostState(other.m_connectionLostState) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRewardedVideoTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(ShowRewardedVideoInput input) override;
};

struct ShowRewardedVideoInput {
    BehaviorTree::StatePropertyPtr<bool> ADCompleted;
    std::string Source;
    std::optional<std::string> InterstitialPlacement;
};

} // namespace Client::Runtime
