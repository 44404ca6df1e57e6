/*
 * Builds an endless polling loop that hands over to the check-up command when a bots' period falls
 * due. Each round passes a row of conditions, cheapest first, and a failed one just ends the
 * round. The tree only reads the profile and the configuration; what changes them is the command.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueLeaderboardBotsPromotionBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

void LeagueLeaderboardBotsPromotionBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leagueLeaderboardBotsCheckupCommand, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr LeagueLeaderboardBotsPromotionBehaviorTree::Build() {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const std::shared_ptr<LeaguesConfigurationProvider> leagues = m_leaguesConfigurationProvider;
    // Looks the league up on each call, so a league or configuration that changes while the loop
    // runs is picked up in the next round.
    const auto league = [profile, leagues] {
        return leagues->ActiveLeagueLeaderboardConfiguration(profile->LeagueId().value_or(""));
    };
    const auto periodDue = [profile, league] {
        const auto configuration = league();
        if (!configuration || configuration->BotsCheckPeriod <= 0) return false;
        try {
            // Example: a period of 3600 seconds with 2 updates applied is due 3600 x 3 = 10800
            // seconds after the start. Adding 1.0 keeps the product in double, clear of integer
            // overflow.
            const double due = static_cast<double>(configuration->BotsCheckPeriod) * (profile->LeagueBotsUpdateCount + 1.0);
            return Engine::DateTime::UtcNow() >= profile->LeagueStartDate().AddSeconds(due);
        } catch (const Engine::ArgumentOutOfRangeError&) {
            // A due time beyond the date range can never be reached, so it counts as not due
            // instead of breaking the loop.
            return false;
        }
    };
    // AlwaysFailure turns every result of the sequence into a failure, so UntilSuccess repeats for
    // good. The wait stands first so that rounds ending at a failed condition are paced too.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            BehaviorTree::BT::Wait(static_cast<double>(TickInterval)),
            TreeNodes::Condition([profile] { return Engine::Deref(profile, "m_playerProfile").LeagueId().has_value(); }),
            TreeNodes::Condition([profile, league] {
                const auto configuration = league();
                return configuration && LeagueRun::Running(*profile, *configuration);
            }),
            TreeNodes::Condition(periodDue),
            std::make_shared<LoggedStep>("League bots' check-up", [command = m_leagueLeaderboardBotsCheckupCommand] {
                Engine::Deref(command, "m_leagueLeaderboardBotsCheckupCommand").Execute();
            }),
        })));
}

} // namespace Client::Runtime
