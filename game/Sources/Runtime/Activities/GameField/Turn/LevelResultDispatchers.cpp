#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"

#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr LevelWinDispatcherBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([checks = m_checks, playback = m_showFieldChangesCommand, won = m_levelWonState] {
        ++*checks;
        if (playback && playback->LevelTargetAchived() && won && !won->Value()) won->SetValue(true);
    });
}

bool GameOverDispatcherBehaviorTree::BoardIsFull(const GameFieldView& field) {
    for (const auto& [coordinates, cell] : field.FieldCells())
        if (cell->LockType() == CellLockType::None && cell->ChipsStackView()->ChipsCount() == 0) return false;
    return true;
}

BehaviorTree::NodePtr GameOverDispatcherBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([checks = m_checks, field = m_gameFieldView, lose = m_loseLevelState,
                                                       won = m_levelWonState] {
        ++*checks;
        if (won && won->Value()) return;
        if (field && lose && !lose->Value() && BoardIsFull(*field)) lose->SetValue(true);
    });
}

} // namespace Client::Runtime
