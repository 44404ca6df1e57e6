/*
 * Builds the single step that deletes the level file.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DeleteLevelSaveBehaviorTree.h"

#include <stdexcept>

#include "game/Sources/Runtime/System/Trees/LoggedStep.h"

namespace Client::Runtime {

BehaviorTree::NodePtr DeleteLevelSaveBehaviorTree::Build() {
    return std::make_shared<LoggedStep>("Level save delete", [command = m_deleteLevelSaveCommand] {
        // Throwing sends an unset command down the same logged failure path as a failing delete.
        if (!command) throw std::runtime_error("no level file command");
        command->DeleteLevel();
    });
}

} // namespace Client::Runtime
