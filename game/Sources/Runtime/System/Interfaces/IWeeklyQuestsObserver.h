#pragma once

#include <string>

namespace Client::Runtime {

// The one entry through which the game reports weekly-quest progress: `value` more of the
// quest type `questId` ("complete_levels", "use_hammer", ...). A type the week does not hold
// is ignored.
class IWeeklyQuestsObserver {
public:
    virtual ~IWeeklyQuestsObserver() = default;
    virtual void Notify(const std::string& questId, int value) = 0;
};

} // namespace Client::Runtime
