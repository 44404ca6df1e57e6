/*
 * Each call is forwarded to a command held since construction, and Engine::Deref turns a missing
 * one into an error at the call, so these objects can be built before everything is bound.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

LevelFileCommands::LevelFileCommands(Engine::DiContainer& container)
    : m_save(container.TryResolve<SaveGameStateCommand>()), m_delete(container.TryResolve<DeleteLevelSaveCommand>()) {}

void LevelFileCommands::SaveLevel() { Engine::Deref(m_save, "SaveGameStateCommand").Execute(); }

void LevelFileCommands::DeleteLevel() { Engine::Deref(m_delete, "DeleteLevelSaveCommand").Execute(); }

ProfileSaveCommand::ProfileSaveCommand(Engine::DiContainer& container)
    : m_save(container.TryResolve<SavePlayerProfileCommand>()) {}

void ProfileSaveCommand::SaveProfile() { Engine::Deref(m_save, "SavePlayerProfileCommand").Execute(); }

bool ProfileSaveCommand::SaveProfileAndWait() {
    SavePlayerProfileCommand& save = Engine::Deref(m_save, "SavePlayerProfileCommand");
    // The failure count is taken before the write is queued and compared only after the wait, so a
    // count of 2 that becomes 3 meanwhile answers false.
    const std::size_t failed = save.FailedWrites();
    if (!save.Execute()) return false;
    return save.WaitUntilWritten(WriteWait) && save.FailedWrites() == failed;
}

} // namespace Client::Runtime
