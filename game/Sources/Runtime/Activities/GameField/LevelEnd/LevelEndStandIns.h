#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndServices.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/SavePlayerProfileCommand.h"

namespace Client::Runtime {

// The level-end services as the game field binds them until the real ones land. Each
// records what it was asked, in order ("SaveLevel", "GameEnd:Win", ...), so tools and tests
// can read it.
class LevelEndCallLog {
public:
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

protected:
    void Record(std::string call) { m_calls.push_back(std::move(call)); }

private:
    std::vector<std::string> m_calls;
};

// DeleteLevel runs the mode's delete command. The level save is not built yet: SaveLevel logs
// the warning "Level save is not available: the level in progress is not written" and returns.
class PendingLevelFileCommands final : public ILevelFileCommands, public LevelEndCallLog {
public:
    explicit PendingLevelFileCommands(std::shared_ptr<DeleteLevelSaveCommand> deleteCommand) : m_delete(std::move(deleteCommand)) {}
    void SaveLevel() override;
    void DeleteLevel() override;

private:
    std::shared_ptr<DeleteLevelSaveCommand> m_delete;
};

// SavePlayerProfileCommand::Execute; without the command it throws InvalidOperationError.
class PlayerProfileSave final : public IProfileSaveCommand {
public:
    explicit PlayerProfileSave(std::shared_ptr<SavePlayerProfileCommand> command) : m_command(std::move(command)) {}
    void SaveProfile() override;

private:
    std::shared_ptr<SavePlayerProfileCommand> m_command;
};

// Logs "Game over popup" / "Level won popup" at Info.
class LevelEndPopupsStandIn final : public ILevelEndPopups, public LevelEndCallLog {
public:
    void ShowGameOver() override;
    void ShowLevelWon() override;
};

class StreakProgressStandIn final : public IStreakProgress, public LevelEndCallLog {
public:
    void ResetStreakProgress() override { Record("ResetStreakProgress"); }
};

// Hides at once.
class JoinRaceNoticeStandIn final : public IJoinRaceNotice, public LevelEndCallLog {
public:
    Engine::Task<> HideAsync() override {
        Record("HideJoinRaceNotice");
        return Engine::Task<>::CompletedTask();
    }
};

} // namespace Client::Runtime
