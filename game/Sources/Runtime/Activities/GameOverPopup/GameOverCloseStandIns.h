#pragma once

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverCloseServices.h"

namespace Client::Runtime {

// Where the close of the game-over popup leads until the win streak exists: records its call
// ("StreakBrokenWarningPopup") and logs it at Info ("Streak broken warning popup").
class StreakBrokenWarningPopupStandIn final : public IStreakBrokenWarningPopup, public LevelEndCallLog {
public:
    void ShowStreakBrokenWarningPopup() override;
};

} // namespace Client::Runtime
