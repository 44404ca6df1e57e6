#pragma once

#include <memory>

namespace Client::Runtime {

class GameConfigurationProvider;
class PlayerProfile;

// Converts values of earlier versions, at every start-up after the first-start step: the
// permanent ad-free flag (ad-free while the dated period has ended) becomes a dated period of
// the game configuration's NoAdsDays from today. Nothing else changes; without a game
// configuration (logged) nothing changes either.
class UpdateOldProfileValuesCommand final {
public:
    UpdateOldProfileValuesCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<GameConfigurationProvider> gameConfiguration)
        : m_profile(std::move(profile)), m_gameConfiguration(std::move(gameConfiguration)) {}

    void Execute();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfiguration;
};

} // namespace Client::Runtime
