#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Engine {
class TextLabel;
}

namespace Client::Runtime {

class DailyRewardsConfigurationProvider;
class DailyRewardsData;
class PlayerProfile;
struct DailyRewardsConfiguration;

namespace DailyRewardsLobbyRules {
// The next moment something may become claimable: FreeRewardResetAt when AllRewardsResetAt is
// unset, AllRewardsResetAt when FreeRewardResetAt is unset, else the earlier (free on a tie).
Engine::DateTime EarlierResetTime(const DailyRewardsData& data);
// The items still open: the free one while its cooldown is over (FreeRewardResetAt earlier
// than now), and every item whose id is above CompletedRvRewardId.
int OpenItems(const DailyRewardsConfiguration& configuration, const DailyRewardsData& data, Engine::DateTime now);
} // namespace DailyRewardsLobbyRules

// The lobby button's looks, a Sequence:
// 1. the badge: with an active configuration, hidden below one open item, else on with the
//    count; without one left as it is;
// 2. with the earlier reset time later than now: the countdown (friendly format) in the timer
//    label, the timer icon and label on, the claim object off; rewritten at every tick until
//    the time has passed; then the claim look and the badge again;
// 3. otherwise the claim look (timer off, claim object on) and the badge.
// The record is read at every step. Built afresh at every run; the profile and the provider are
// resolved from the scene unless set.
class DailyRewardsLobbyButtonTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_badgeObject;
    Engine::Ref<Engine::TextLabel> m_badgeText;
    Engine::Ref<Engine::GameObject> m_timerIcon;
    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_claimObject;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<DailyRewardsConfigurationProvider> m_dailyRewardsConfigurationProvider;

    DailyRewardsLobbyButtonTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardsLobbyButtonTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
