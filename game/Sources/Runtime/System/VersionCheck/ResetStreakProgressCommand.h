#pragma once

#include <memory>

namespace Client::Runtime {

class IProfileAnalytics;
class IStreakService;
class PlayerProfile;
class StreaksConfigurationProvider;

// Resets the win streak after its configuration version changed:
// - pays every reached, unclaimed milestone (progress at least its wins) at its own position
//   in the rewards' map order;
// - a joined streak sends the reset event "Streak";
// - a streak whose end is ahead starts a new event; an ended one is finished, its id cleared
//   and its snapshot deleted.
class ResetStreakProgressCommand final {
public:
    ResetStreakProgressCommand(std::shared_ptr<StreaksConfigurationProvider> provider, std::shared_ptr<IStreakService> service,
                               std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileAnalytics> analytics)
        : m_provider(std::move(provider)), m_service(std::move(service)), m_profile(std::move(profile)),
          m_analytics(std::move(analytics)) {}

    void Execute();

private:
    std::shared_ptr<StreaksConfigurationProvider> m_provider;
    std::shared_ptr<IStreakService> m_service;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<IProfileAnalytics> m_analytics;
};

} // namespace Client::Runtime
