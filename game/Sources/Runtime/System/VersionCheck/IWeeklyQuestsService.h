#pragma once

namespace Client::Runtime {

// What the progress resets use of the weekly-quests service.
class IWeeklyQuestsService {
public:
    virtual ~IWeeklyQuestsService() = default;
    // Installs the next week with the current configuration's Version.
    virtual void GenerateNewWeek() = 0;
};

} // namespace Client::Runtime
