#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Client::Runtime {

// Stand-in until the weekly quests are built: records every notification in order.
class WeeklyQuestsObserver {
public:
    virtual ~WeeklyQuestsObserver() = default;
    virtual void Notify(const std::string& questType, int amount) { m_notifications.emplace_back(questType, amount); }
    const std::vector<std::pair<std::string, int>>& Notifications() const noexcept { return m_notifications; }

private:
    std::vector<std::pair<std::string, int>> m_notifications;
};

} // namespace Client::Runtime
