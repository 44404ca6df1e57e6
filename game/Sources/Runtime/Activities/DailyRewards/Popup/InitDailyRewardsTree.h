#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyRewardsConfigurationProvider;
class FreeDailyRewardTimeoutSecondsState;
class PlayerProfile;
class RvDailyRewardsResetTimeoutSecondsState;

// The popup's opening, a Sequence:
// 1. the lives view's tree (when set);
// 2. the active configuration null: "Downloaded daily rewards configuration is null" logged,
//    Failure; the shared empty one: "Downloaded daily rewards configuration is empty" logged,
//    Failure;
// 3. the list, from the configuration active when the step starts: the two timeout states
//    := FreeTimeoutSeconds, RvTimeoutSeconds; the item trees below the list's parent
//    (inactive ones included, in hierarchy order) run one after another with the items
//    sorted by RewardId, IsLast when the item count equals one plus the number of video items
//    up to this one; items beyond the views are not shown, views beyond the items are left
//    as they are. An item tree that fails (a picture the popup has none for) leaves its view
//    hidden and the list goes on;
// 4. the reminder checkbox: push permission NotDetermined or Denied: IsNotificationsEnabled
//    := false and the checkmark off; otherwise the checkmark on exactly while the flag is set.
// Built afresh at every run. The services are resolved from the scene unless set.
class InitDailyRewardsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* NullConfigurationText = "Downloaded daily rewards configuration is null";
    static constexpr const char* EmptyConfigurationText = "Downloaded daily rewards configuration is empty";

    Engine::Ref<ShowPlayerLivesBehaviorTree> m_showPlayerLivesBehaviorTree;
    Engine::Ref<Engine::Transform> m_listParent;
    Engine::Ref<Engine::GameObject> m_checkmarkObject;
    std::shared_ptr<DailyRewardsConfigurationProvider> m_configurationProvider;
    std::shared_ptr<FreeDailyRewardTimeoutSecondsState> m_freeTimeoutState;
    std::shared_ptr<RvDailyRewardsResetTimeoutSecondsState> m_rvTimeoutState;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    InitDailyRewardsTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitDailyRewardsTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showPlayerLivesBehaviorTree);
        map.Remap(m_listParent);
        map.Remap(m_checkmarkObject);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
