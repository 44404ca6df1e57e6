#pragma once

#include <memory>

namespace Client::Runtime {

class IProfileAnalytics;
class IRaceService;
class PlayerProfile;

// Resets the race after its configuration version changed:
// - a started stage that the player's racer (the first marked IsPlayer) won pays its win
//   reward; a started stage without the player's racer pays nothing (logged);
// - then always the reset event "Race" and RaceService::ResetEvent. An error of the payout is
//   passed on after that.
class ResetRaceProgressCommand final {
public:
    ResetRaceProgressCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IRaceService> service,
                             std::shared_ptr<IProfileAnalytics> analytics)
        : m_profile(std::move(profile)), m_service(std::move(service)), m_analytics(std::move(analytics)) {}

    void Execute();

private:
    void PayWinner();

    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<IRaceService> m_service;
    std::shared_ptr<IProfileAnalytics> m_analytics;
};

} // namespace Client::Runtime
