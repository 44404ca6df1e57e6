#pragma once

#include <memory>

namespace Client::Runtime {

class IProfileAnalytics;
class IWeeklyQuestsService;
class PlayerProfile;

// Resets the weekly quests after their configuration version changed: a week with a quest in
// progress or claimed sends the reset event "WeeklyQuests"; then the next week is generated.
class ResetWeeklyQuestsProgressCommand final {
public:
    ResetWeeklyQuestsProgressCommand(std::shared_ptr<IWeeklyQuestsService> service, std::shared_ptr<IProfileAnalytics> analytics,
                                     std::shared_ptr<PlayerProfile> profile)
        : m_service(std::move(service)), m_analytics(std::move(analytics)), m_profile(std::move(profile)) {}

    void Execute();

private:
    std::shared_ptr<IWeeklyQuestsService> m_service;
    std::shared_ptr<IProfileAnalytics> m_analytics;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
