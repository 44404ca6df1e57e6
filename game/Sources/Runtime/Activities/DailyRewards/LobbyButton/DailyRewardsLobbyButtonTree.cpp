/*
 * Keeps the lobby button's badge, countdown and claim strip in step with the player's ladder
 * record. Two small rules work out the next reset time and the number of open items; the tree's
 * two steps turn these into looks. The second step stays Running while a countdown lasts and ends
 * by counting the badge again. The record is shared with the profile and compared with the UTC
 * clock, so changes made during a run show at the next tick.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButtonTree.h"

#include <exception>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

namespace DailyRewardsLobbyRules {

// MinValue marks an unset date and must be tested first, as it would otherwise win each comparison
// as the earliest. With both dates unset the result is MinValue, which lies in the past and so
// leads to the claim look.
Engine::DateTime EarlierResetTime(const DailyRewardsData& data) {
    const Engine::DateTime all = data.AllRewardsResetAt;
    const Engine::DateTime free = data.FreeRewardResetAt();
    if (all == Engine::DateTime::MinValue()) return free;
    if (free == Engine::DateTime::MinValue()) return all;
    return all < free ? all : free;
}

// An item that meets both conditions counts once. With ids 1 to 5, CompletedRvRewardId 2 and item
// 1 free with its cooldown over, items 1, 3, 4 and 5 are open and the result is 4.
int OpenItems(const DailyRewardsConfiguration& configuration, const DailyRewardsData& data, Engine::DateTime now) {
    int open = 0;
    for (const DailyRewardItemConfiguration& item : configuration.Items)
        if ((item.IsFree && data.FreeRewardResetAt() < now) || item.RewardId > data.CompletedRvRewardId()) ++open;
    return open;
}

} // namespace DailyRewardsLobbyRules

namespace {

// The references are copied into the node functions by value, so the nodes don't reach back into
// the component.
struct Looks {
    Engine::Ref<Engine::GameObject> badge;
    Engine::Ref<Engine::TextLabel> badgeText;
    Engine::Ref<Engine::GameObject> timerIcon;
    Engine::Ref<Engine::TextLabel> timerText;
    Engine::Ref<Engine::GameObject> claim;

    // The timer and the claim strip share the lower half of the button, so one call always
    // switches them in opposite directions.
    void ShowTimer(bool shown) const {
        TreeNodes::SetActive(timerIcon, shown);
        if (timerText) timerText->GetGameObject().SetActive(shown);
        TreeNodes::SetActive(claim, !shown);
    }
    void WriteTimer(Engine::DateTime until) const {
        if (timerText) timerText->SetText(TimeSpanExtensions::ToFriendlyFormat(until.Subtract(Engine::DateTime::UtcNow())));
    }
};

} // namespace

// A cloned button must drive its own parts, so each object reference is mapped to its copy.
void DailyRewardsLobbyButtonTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_badgeObject);
    map.Remap(m_badgeText);
    map.Remap(m_timerIcon);
    map.Remap(m_timerText);
    map.Remap(m_claimObject);
}

void DailyRewardsLobbyButtonTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_dailyRewardsConfigurationProvider, container);
}

BehaviorTree::NodePtr DailyRewardsLobbyButtonTree::Build() {
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    Engine::Deref(data, "DailyRewards");
    const Looks looks{m_badgeObject, m_badgeText, m_timerIcon, m_timerText, m_claimObject};

    const auto badge = [data, looks, provider = m_dailyRewardsConfigurationProvider] {
        std::shared_ptr<const DailyRewardsConfiguration> configuration;
        if (provider) {
            try {
                // A failure to get the configuration is logged and caught here, so it can't stop
                // the countdown step that follows.
                configuration = provider->GetConfiguration();
            } catch (const std::exception& error) {
                Engine::Log::Warning("The daily-rewards button counts nothing: {}", error.what());
            }
        }
        if (!configuration) return;
        const int open = DailyRewardsLobbyRules::OpenItems(*configuration, *data, Engine::DateTime::UtcNow());
        // The text is written only for a badge about to be shown; a hidden one keeps its old
        // count.
        if (open >= 1 && looks.badgeText) looks.badgeText->SetText(std::to_string(open));
        TreeNodes::SetActive(looks.badge, open >= 1);
    };

    // Counting down while the time read at the first tick lay ahead; the claim look once it has passed.
    const auto counting = std::make_shared<std::optional<bool>>();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action(badge),
        std::make_shared<BehaviorTree::FuncNode>([data, looks, badge, counting] {
            const Engine::DateTime until = DailyRewardsLobbyRules::EarlierResetTime(*data);
            const Engine::DateTime now = Engine::DateTime::UtcNow();
            if (!counting->has_value()) *counting = until > now;
            // With a reset at 12:00:00, a first tick at 11:59:58 starts the countdown, which still
            // runs at exactly 12:00:00 and ends on the first tick after it. A first tick at
            // exactly 12:00:00 goes straight to the claim look.
            if (**counting && !(until < now)) {
                looks.WriteTimer(until);
                looks.ShowTimer(true);
                return BehaviorTree::NodeStatus::Running;
            }
            looks.ShowTimer(false);
            // The first step's count may be out of date after the wait. The countdown ends on the
            // same strict comparison OpenItems uses, so a free reward whose reset time has just
            // passed is now counted.
            badge();
            return BehaviorTree::NodeStatus::Success;
        }),
    });
}

} // namespace Client::Runtime
