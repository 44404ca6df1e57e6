#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/LevelSave/ILoadGameSaveCommand.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/commands/Commands/ICommand.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// Replaces the mode's level file with the record (atomically: a write cut short keeps the
// previous file).
class IWriteGameSaveCommand : public Commands::ICommand<const SavedLevelConfiguration&, void> {};

// "saved_level.json".
class WriteJourneyLevelSaveCommand final : public IWriteGameSaveCommand {
public:
    void Execute(const SavedLevelConfiguration& saved) override;
};

// The day's file of the date held by the state when the command runs.
class WriteDailyChallengeSaveCommand final : public IWriteGameSaveCommand {
public:
    explicit WriteDailyChallengeSaveCommand(std::shared_ptr<DailyChallengeDateState> date) : m_date(std::move(date)) {}
    void Execute(const SavedLevelConfiguration& saved) override;

private:
    std::shared_ptr<DailyChallengeDateState> m_date;
};

// The loaders read the mode's level file back for the level about to be played: the record
// when it belongs to that level (IsEqual), else none. A record of another level, or of the
// same level with other settings or board shape, logs the warning "Saved level
// configuration <saved id> doesn't match current level configuration <level id>.Loading
// default level configuration" and the file is deleted.
class LoadJourneyGameSaveCommand final : public ILoadGameSaveCommand {
public:
    std::shared_ptr<const SavedLevelConfiguration> Execute(LevelConfiguration level) override;
};

class LoadDailyChallengeSaveCommand final : public ILoadGameSaveCommand {
public:
    explicit LoadDailyChallengeSaveCommand(std::shared_ptr<DailyChallengeDateState> date) : m_date(std::move(date)) {}
    std::shared_ptr<const SavedLevelConfiguration> Execute(LevelConfiguration level) override;

private:
    std::shared_ptr<DailyChallengeDateState> m_date;
};

// Deletes the level file of the current game mode (the day's file in the daily challenge)
// when it exists; the other mode's files stay.
class DeleteLevelSaveCommand final : public Commands::ICommand<> {
public:
    DeleteLevelSaveCommand() = default;
    DeleteLevelSaveCommand(std::shared_ptr<GameModeState> mode, std::shared_ptr<DailyChallengeDateState> date)
        : m_mode(std::move(mode)), m_date(std::move(date)) {}
    void Inject(Engine::DiContainer& container);
    void Execute() override;

private:
    std::shared_ptr<GameModeState> m_mode;
    std::shared_ptr<DailyChallengeDateState> m_date;
};

} // namespace Client::Runtime
