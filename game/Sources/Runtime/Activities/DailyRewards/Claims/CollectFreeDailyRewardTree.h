#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/FreeRewardTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class FreeDailyRewardTimeoutSecondsState;
class PlayerProfile;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// The free item's claim, a Sequence: Screen_Interaction "Daily_Rewards" "CollectFree"; the
// grant (m_collectRewardTree, free); FreeRewardResetAt := now (UTC) + the free timeout state's
// seconds; the item's FreeRewardTree started on its own object's run instruction (it shows the
// cooldown). A failed grant ends it before the cooldown. Services left unset are resolved from
// the scene.
class CollectFreeDailyRewardTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* ScreenElement = "CollectFree";

    Engine::Ref<CollectRewardTree> m_collectRewardTree;
    Engine::Ref<FreeRewardTree> m_freeRewardTree;
    std::shared_ptr<FreeDailyRewardTimeoutSecondsState> m_freeTimeoutSeconds;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    CollectFreeDailyRewardTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectFreeDailyRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_collectRewardTree);
        map.Remap(m_freeRewardTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
