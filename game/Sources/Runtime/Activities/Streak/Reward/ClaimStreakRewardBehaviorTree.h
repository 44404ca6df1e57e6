#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The milestone overlay's claim button: "ClaimReward" on "Streak_Popup" reported (the game
// mode left to the current one), then the overlay switched off, which ends the overlay's tree.
// The rewards were paid when the overlay opened.
class ClaimStreakRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_rewardOverlay;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ClaimStreakRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_rewardOverlay);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
