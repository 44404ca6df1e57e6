#pragma once

#include <chrono>
#include <memory>

#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// The level file as the level-end trees use it: SaveLevel runs the scene's
// SaveGameStateCommand, DeleteLevel its DeleteLevelSaveCommand. A command that is not bound
// throws NullReferenceError when it is asked for.
class LevelFileCommands final : public ILevelFileCommands {
public:
    LevelFileCommands(std::shared_ptr<SaveGameStateCommand> save, std::shared_ptr<DeleteLevelSaveCommand> remove)
        : m_save(std::move(save)), m_delete(std::move(remove)) {}
    // Both commands from the container (TryResolve).
    explicit LevelFileCommands(Engine::DiContainer& container);

    void SaveLevel() override;
    void DeleteLevel() override;

private:
    std::shared_ptr<SaveGameStateCommand> m_save;
    std::shared_ptr<DeleteLevelSaveCommand> m_delete;
};

// The profile save as the level-end trees use it: queues a write of the whole profile.
// SaveProfileAndWait blocks the caller until the queue is written (at most WriteWait) and
// answers true only when no write failed meanwhile.
class ProfileSaveCommand final : public IProfileSaveCommand {
public:
    static constexpr std::chrono::milliseconds WriteWait{2000};

    explicit ProfileSaveCommand(std::shared_ptr<SavePlayerProfileCommand> save) : m_save(std::move(save)) {}
    explicit ProfileSaveCommand(Engine::DiContainer& container);

    void SaveProfile() override;
    bool SaveProfileAndWait() override;

private:
    std::shared_ptr<SavePlayerProfileCommand> m_save;
};

} // namespace Client::Runtime
