#pragma once

#include <memory>

namespace Client::Runtime {

class GameConfigurationProvider;
class IProfileAnalytics;
class LeaguesConfigurationProvider;
class PlayerProfile;

// Seeds a new player from the configurations (the start-up runs it while SessionsCount is 0).
// In order, each through the profile's setter so that its event fires once: the avatar (the
// first key of AvatarsUnlock), lives and coins (PlayerConfiguration), the Hammer, Shuffle
// and Hand counts (their BoostersConfiguration InitNumber), the league id (the first league
// of the first set; LeagueSetId stays null), the level-0 avatars marked unlocked; then the
// "seed" analytics: three booster updates, the lives update, the currency transaction.
// A missing element of the configurations (no AvatarsUnlock entry, no PlayerConfiguration, a
// booster without its entry, no league set or league, no configuration at all) is logged,
// leaves its values at their new-profile values and sends no event for them; the other steps
// still run.
class InitNewPlayerProfileCommand final {
public:
    InitNewPlayerProfileCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<GameConfigurationProvider> gameConfiguration,
                                std::shared_ptr<LeaguesConfigurationProvider> leaguesConfiguration,
                                std::shared_ptr<IProfileAnalytics> analytics);

    void Execute();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfiguration;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfiguration;
    std::shared_ptr<IProfileAnalytics> m_analytics;
};

} // namespace Client::Runtime
