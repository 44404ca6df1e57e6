#pragma once

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverCloseServices.h"

namespace Client::Runtime {

// Where the close of the game-over popup leads until the restart-level popup and the win streak
// exist: each records its call ("RestartLevelPopup", "StreakBrokenWarningPopup") and logs it at
// Info ("Restart level popup", "Streak broken warning popup").
class RestartLevelPopupStandIn final : public IRestartLevelPopup, public LevelEndCallLog {
public:
    void ShowRestartLevelPopup() override;
};

class StreakBrokenWarningPopupStandIn final : public IStreakBrokenWarningPopup, public LevelEndCallLog {
public:
    void ShowStreakBrokenWarningPopup() override;
};

} // namespace Client::Runtime
