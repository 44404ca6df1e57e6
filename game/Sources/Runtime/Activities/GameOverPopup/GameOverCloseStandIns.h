#pragma once

#include "game/Sources/Runtime/System/Interfaces/GameOverCloseServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"

namespace Client::Runtime {

// Where the close of the game-over popup leads until the win streak exists: records its call
// ("StreakBrokenWarningPopup") and logs it at Info ("Streak broken warning popup").
class StreakBrokenWarningPopupStandIn final : public IStreakBrokenWarningPopup, public LevelEndCallLog {
public:
    void ShowStreakBrokenWarningPopup() override;
};

} // namespace Client::Runtime
