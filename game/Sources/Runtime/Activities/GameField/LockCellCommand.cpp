#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"

#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Client::Runtime {
namespace {

Engine::GameObject* ContentChild(const CellView& cell, std::string_view name) {
    const auto& content = cell.CellContent();
    if (!content) return nullptr;
    Engine::Transform& parent = content->GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (child.Name() == name) return &child;
    }
    return nullptr;
}

} // namespace

void LockCellCommand::Execute(CellLockType lockType, int value) {
    const int kind = static_cast<int>(lockType);
    if (kind < 1 || kind > 9) return;
    m_shownLock = lockType;
    m_shownValue = value;
    CellView& cell = *m_cellView;
    const char* lockName = nullptr;
    switch (lockType) {
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable: lockName = "ScoreLocked"; break;
    case CellLockType::Moves: lockName = "MovesLocked"; break;
    case CellLockType::RV: lockName = "RVLocked"; break;
    case CellLockType::WoodPlanks:
        if (cell.WoodenPlanks()) cell.WoodenPlanks()->SetActive(true);
        break;
    case CellLockType::ChickenNest:
    case CellLockType::ChickenNestBrown:
        if (Engine::GameObject* model = ContentChild(cell, "CellModel")) model->SetActive(false);
        break;
    case CellLockType::PepperBombs:
        if (cell.PepperBombsView() && cell.PepperBombsView()->ShowEffect()) cell.PepperBombsView()->ShowEffect()->Play();
        break;
    default: break;
    }
    if (!lockName) return;
    Engine::GameObject* lock = ContentChild(cell, lockName);
    if (!lock) return;
    const auto& stack = cell.ChipsStackView();
    const int chips = stack ? stack->ChipsCount() : 0;
    if (chips > 0) {
        const float spacing = stack->ChipsOffset();
        Engine::Vector3 position = lock->GetTransform().LocalPosition();
        position.z -= static_cast<float>(chips) * spacing - spacing / 2;
        lock->GetTransform().SetLocalPosition(position);
    }
    lock->SetActive(true);
}

void LockCellCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
}

void UnlockCellCommand::Execute() {
    CellView& cell = *m_cellView;
    cell.SetLockType(CellLockType::None);
    if (!cell.CellContent()) return;
    Engine::Transform& content = cell.CellContent()->GetTransform();
    for (int i = 0; i < content.ChildCount(); ++i) {
        Engine::GameObject& child = content.GetChild(i).GetGameObject();
        if (child.Name() == "RemoveLockedSequence") {
            if (auto effect = child.GetComponent<Effects::Effect<>>()) effect->Play();
        } else if (child.Name() == "CellModel") {
            child.SetActive(true);
        }
    }
}

void UnlockCellCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
}

} // namespace Client::Runtime
