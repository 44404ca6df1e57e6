/*
 * Regenerates lives in an endless loop: a pass updates the profile, waits, then fails on purpose
 * so that the loop starts again. Inject supplies the services that Build's nodes capture, so it
 * has to run first. The pass chooses between ending infinite lives and restoring by timer, and the
 * timer branch leaves its arithmetic to the static RestorableLives. The profile is the state
 * shared by both branches.
 */
#include "game/Sources/Runtime/Activities/LivesCounter/UpdatePlayerLivesBehaviorTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

int UpdatePlayerLivesBehaviorTree::RestorableLives(double elapsedSeconds, int intervalSeconds, int missing) noexcept {
    if (intervalSeconds <= 0 || missing <= 0) return 0;
    // With 3700 s elapsed and an interval of 1800 s the quotient is about 2.06, so two lives come
    // back, or one if only one is missing.
    const double quotient = elapsedSeconds / intervalSeconds;
    if (!std::isfinite(quotient)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamping comes before the narrowing to float, and the float may round up: 0.99999999 becomes
    // 1 and already gives a life.
    const double floored = std::floor(static_cast<double>(static_cast<float>(std::clamp(quotient, lowest, highest))));
    if (floored <= 0) return 0;
    // The int maximum rounds to 2147483648 as a float, one more than an int can hold, so the top
    // is matched here instead of being cast.
    const int whole = floored >= highest ? std::numeric_limits<int>::max() : static_cast<int>(floored);
    return std::min(whole, missing);
}

void UpdatePlayerLivesBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    ::Engine::ResolveIfUnset(m_sendLivesUpdateAnalyticsEventCommand, container);
}

namespace {

constexpr const char* Who = "UpdatePlayerLivesBehaviorTree";

void RestoreLivesByTimer(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<GameConfigurationProvider>& provider,
                         const std::shared_ptr<Analytics::SendLivesUpdateAnalyticsEventCommand>& send) {
    const std::optional<PlayerConfiguration> player = PlayerConfigurationOf(provider, Who);
    if (!player || !profile) return;
    const ::Engine::DateTime now = ::Engine::DateTime::UtcNow();
    const double elapsed = (now - profile->PlayerLivesLastUpdateTime()).TotalSeconds();
    // Subtracted in 64 bits and clamped at 0, so a player holding more lives than the cap gets
    // nothing and loses nothing.
    const long long missing = static_cast<long long>(player->MaxLivesAmount()) - profile->PlayerLives();
    const int restored = UpdatePlayerLivesBehaviorTree::RestorableLives(elapsed, player->LivesUpdateInterval(),
                                         static_cast<int>(std::clamp<long long>(missing, 0, std::numeric_limits<int>::max())));
    // Returning before the time is stamped lets the elapsed time add up over the passes; stamping
    // at each pass would keep it near 100 ms for ever.
    if (restored <= 0) return;
    profile->SetPlayerLivesLastUpdateTime(now);
    profile->SetPlayerLives(profile->PlayerLives() + restored);
    if (send) send->Execute({restored, "Restore_Lives", -1, "in_game"});
}

} // namespace

BehaviorTree::NodePtr UpdatePlayerLivesBehaviorTree::Build() {
    using namespace BehaviorTree;
    const int maxLives = MaxLivesOf(m_gameConfigurationProvider, Who);
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const auto infinite = std::make_shared<ConditionNode>([profile] { return profile && profile->HasInfiniteLives(); });
    const auto belowMaximum = std::make_shared<ConditionNode>([profile, maxLives] { return profile && profile->PlayerLives() < maxLives; });
    const auto endInfiniteLives = std::make_shared<ActionNode>([profile, maxLives] {
        // One reading of the clock serves both the comparison and the new stamp. The leading :: is
        // needed because the using directive above also brings BehaviorTree::Engine into view.
        const ::Engine::DateTime now = ::Engine::DateTime::UtcNow();
        if (!(profile->InfiniteLivesDueTime() < now)) return;
        profile->SetHasInfiniteLives(false);
        profile->SetPlayerLivesLastUpdateTime(now);
        profile->SetPlayerLives(maxLives);
    });
    const auto restore = std::make_shared<ActionNode>(
        [profile, provider = m_gameConfigurationProvider, send = m_sendLivesUpdateAnalyticsEventCommand] { RestoreLivesByTimer(profile, provider, send); });
    // The infinite condition is false without a profile, so endInfiniteLives can use the pointer
    // unchecked. At the maximum or above neither action runs and the last update time stays as it
    // was.
    const NodePtr update = BehaviorTreeIf::Create(infinite)->Then(endInfiniteLives)->Else(BehaviorTreeIf::Create(belowMaximum)->Then(restore));
    // The update stands before the wait, so the first pass acts at once. The closing failure keeps
    // UntilSuccess from ever seeing a success.
    return std::make_shared<UntilSuccess>(
        std::make_shared<Sequence>(NodeList{update, std::make_shared<Wait>(LivesRefreshTime), ReturnFailure::Default()}));
}

} // namespace Client::Runtime
