/*
 * Keeps the next-life countdown current by repeating one sequence: show or hide the timer, wait,
 * then fail on purpose so that the loop goes round again. The maximum number of lives is captured
 * once at build, while the lives and the last update time are read from the profile on each pass,
 * so a change to them appears at the next refresh.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerLivesTimerBehaviorTree.h"


#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

namespace {

constexpr const char* Who = "ShowPlayerLivesTimerBehaviorTree";

} // namespace

std::string ShowPlayerLivesTimerBehaviorTree::TimeLeftText(::Engine::TimeSpan remaining) {
    return TimeSpanExtensions::ToTwoUnitsFormat(remaining);
}

void ShowPlayerLivesTimerBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr ShowPlayerLivesTimerBehaviorTree::Build() {
    using namespace BehaviorTree;
    const int maxLives = MaxLivesOf(m_gameConfigurationProvider, Who);
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    // A missing profile makes this false and sends the pass to hide, which is why show can use the
    // profile unchecked. With a maximum of 5, 4 lives show the timer and 5 hide it.
    const auto belowMaximum = std::make_shared<ConditionNode>([profile, maxLives] { return profile && profile->PlayerLives() < maxLives; });
    const auto show = std::make_shared<ActionNode>(
        [profile, timer = m_timer, text = m_timerText, provider = m_gameConfigurationProvider] {
            if (timer) timer->SetActive(true);
            const std::optional<PlayerConfiguration> player = PlayerConfigurationOf(provider, Who);
            const int interval = player ? player->LivesUpdateInterval() : 0;
            // A last update at 12:00:00 with an interval of 1800 s gives 12:30:00, so at 12:10:00
            // UTC the text is made from 20 minutes. Without a player configuration the interval is
            // 0 and the next life falls due at the last update itself.
            const ::Engine::DateTime next = profile->PlayerLivesLastUpdateTime().AddSeconds(interval);
            if (text) text->SetText(TimeLeftText(next - ::Engine::DateTime::UtcNow()));
        });
    const auto hide = std::make_shared<ActionNode>([timer = m_timer] {
        if (timer) timer->SetActive(false);
    });
    // ReturnFailure comes last so that no pass can succeed; without it UntilSuccess would end
    // after the first refresh.
    return std::make_shared<UntilSuccess>(std::make_shared<Sequence>(
        NodeList{BehaviorTreeIf::Create(belowMaximum)->Then(show)->Else(hide), std::make_shared<Wait>(TimerRefreshTime), ReturnFailure::Default()}));
}

} // namespace Client::Runtime
