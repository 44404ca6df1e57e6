/*
 * Stands in for a weekly quests observer and keeps each quest id with its value, repeats included,
 * so a test can compare the whole sequence of notifications.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"

namespace Client::Runtime {

// Records every notification in order.
class RecordingWeeklyQuestsObserver final : public IWeeklyQuestsObserver {
public:
    void Notify(const std::string& questId, int value) override { m_notifications.emplace_back(questId, value); }
    const std::vector<std::pair<std::string, int>>& Notifications() const noexcept { return m_notifications; }

private:
    std::vector<std::pair<std::string, int>> m_notifications;
};

} // namespace Client::Runtime
