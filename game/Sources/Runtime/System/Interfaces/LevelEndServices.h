#pragma once

#include <string>

#include "engine/Core/Enum.h"
#include "engine/Tasks/Task.h"

namespace Client::Runtime {

// What the level-end trees ask of other parts of the game. Each is bound by the game-field
// scene; a call that cannot do its work throws, and the tree node running it logs and fails.

// Why a level ended, as Game_End reports it.
HEX_ENUM(LevelEndReason, int, (Win, 0), (Restart, 1), (Discontinue, 2), (Fail, 3));
// How a level is (re)entered, as Game_Start reports it.
HEX_ENUM(LevelPlayStatus, int, (New, 0), (Continue, 1), (Restart, 2));

// The level in progress in the mode's level file.
class ILevelFileCommands {
public:
    virtual ~ILevelFileCommands() = default;
    virtual void SaveLevel() = 0;
    virtual void DeleteLevel() = 0;
};

// The player profile on disk.
class IProfileSaveCommand {
public:
    virtual ~IProfileSaveCommand() = default;
    // Queues a write of the whole profile; returns at once.
    virtual void SaveProfile() = 0;
    // Saves and waits until the text is on disk: true only when it was written. A caller that
    // removes something the profile replaces (the won level's file) does so only on true. This
    // default cannot tell, so it saves and answers false.
    virtual bool SaveProfileAndWait() {
        SaveProfile();
        return false;
    }
};

// The typed level analytics.
class ILevelEndAnalytics {
public:
    virtual ~ILevelEndAnalytics() = default;
    virtual void SendGameEnd(LevelEndReason reason) = 0;
    virtual void SendGameStart(LevelPlayStatus status, const std::string& source) = 0;
};

// The popups that end a level: game over, and the level-won sequence's last step.
class ILevelEndPopups {
public:
    virtual ~ILevelEndPopups() = default;
    virtual void ShowGameOver() = 0;
    virtual void ShowLevelWon() = 0;
};

// The win streak's progress (a journey win adds to it, a restart in the journey breaks it).
class IStreakProgress {
public:
    virtual ~IStreakProgress() = default;
    virtual void ResetStreakProgress() = 0;
    // One more won level.
    virtual void AddStreakProgress() = 0;
};

// The in-level "join race" notice: its hide effect, played to its end when the level is left.
class IJoinRaceNotice {
public:
    virtual ~IJoinRaceNotice() = default;
    virtual Engine::Task<> HideAsync() = 0;
};

} // namespace Client::Runtime
