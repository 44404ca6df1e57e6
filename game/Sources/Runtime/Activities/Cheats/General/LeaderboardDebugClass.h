#pragma once

#include <functional>
#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class CalculateBetaDistributionCommand;
class LeaderboardSave;
class LeagueLeaderboardBotsPromotionCommand;
class LeaguesConfigurationProvider;
class PlayerProfile;
} // namespace Client::Runtime

namespace Client::Cheats {

// The league page (tab LEADERBOARD, group "League"): the player's league score and actions
// that change it, end the running league now, or give the bots one check period of progress.
// - The league table is resolved anew at each action; the league is the active configuration
//   of the profile's league id.
// - After every action but the bots' one the player's position becomes 1 + the other rows
//   scoring above the player (ties do not count).
// - An action whose data does not fit (no league configuration, no other row for the top
//   position, a check period that is not positive) is logged as an error and changes nothing.
class LeaderboardDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Leaderboard";
    static constexpr const char* GroupName = "League";
    using SaveSource = std::function<std::shared_ptr<Runtime::LeaderboardSave>()>;

    explicit LeaderboardDebugClass(Engine::DiContainer& container);

    int LeagueScore() const;

    void AddLeagueScore();
    void EndLeagueWithCurrentProgress();
    void EndLeagueWithTopPosition();
    void EndLeagueWithBottomPosition();
    void PromoteBotsByTime();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    bool HasProfile() const; // logged when false
    // The running league's duration in seconds; false (logged) without a profile or a configuration.
    bool LeagueDuration(int& seconds) const;
    void EndLeagueNow(int duration);
    void UpdatePosition();

    std::shared_ptr<Runtime::PlayerProfile> m_profile;
    std::shared_ptr<Runtime::LeaguesConfigurationProvider> m_leagues;
    std::shared_ptr<Runtime::CalculateBetaDistributionCommand> m_beta;
    std::shared_ptr<Runtime::LeagueLeaderboardBotsPromotionCommand> m_promotion;
    SaveSource m_save;
};

} // namespace Client::Cheats
