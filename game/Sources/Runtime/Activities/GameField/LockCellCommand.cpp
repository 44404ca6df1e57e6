#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"

#include <fmt/format.h>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/System/UI/AttachToTarget.h"
#include "game/Sources/Runtime/System/UI/DeferredChildren.h"
#include "game/Sources/Runtime/System/UI/FindExtensions.h"

namespace Client::Runtime {
namespace {

using FindExtensions::FindSceneObjectInTransformByName;

void FindUnder(Engine::Ref<Engine::GameObject>& field, const Engine::Ref<Engine::GameObject>& parent, std::string_view name) {
    if (!field && parent) field = FindSceneObjectInTransformByName(parent->GetTransform(), name);
}

template <typename T>
void FindComponentUnder(Engine::Ref<T>& field, const Engine::Ref<Engine::GameObject>& parent, std::string_view name) {
    if (field || !parent) return;
    if (Engine::Ref<Engine::GameObject> child = FindSceneObjectInTransformByName(parent->GetTransform(), name))
        field = child->GetComponent<T>();
}

} // namespace

void LockCellCommand::LookUpChildren() {
    if (m_lookedUp) return;
    m_lookedUp = true;
    const Engine::Ref<Engine::GameObject> content = m_cellView->CellContent();
    FindUnder(m_cellModel, content, "CellModel");
    FindUnder(m_scoreLock, content, "ScoreLocked");
    FindUnder(m_movesLock, content, "MovesLocked");
    FindUnder(m_adLock, content, "RVLocked");
    LookUpLock(CellLockType::Score);
    LookUpLock(CellLockType::Moves);
    LookUpLock(CellLockType::RV);
}

void LockCellCommand::LookUpLock(CellLockType lock) {
    switch (lock) {
    case CellLockType::Moves:
        FindUnder(m_movesLockModel, m_movesLock, "MovesLockedCellModel");
        FindUnder(m_movesLockModelTransparency, m_movesLock, "MovesLockedCellModelTransparent");
        FindComponentUnder(m_targetMovesText, m_movesLock, "MovesTarget");
        break;
    case CellLockType::RV:
        FindUnder(m_adLockModel, m_adLock, "RVLockedCellModel");
        FindUnder(m_adLockModelTransparency, m_adLock, "RVLockedCellModelTransparent");
        FindComponentUnder(m_adLockShakeEffect, m_adLock, "RVLoopEffect");
        break;
    default:
        FindUnder(m_scoreLockModel, m_scoreLock, "ScoreLockedCellModel");
        FindUnder(m_scoreLockModelTransparency, m_scoreLock, "ScoreLockedCellModelTransparent");
        FindComponentUnder(m_targetScoreText, m_scoreLock, "ScoreTarget");
        break;
    }
}

void LockCellCommand::MakeLock(const Engine::Ref<Engine::GameObject>& object, CellLockType lock) {
    if (!object) return;
    const Engine::Ref<DeferredChildren> deferred = object->GetComponent<DeferredChildren>();
    if (!deferred || deferred->IsMade()) return;
    deferred->Make();
    LookUpLock(lock);
}

void LockCellCommand::Place(Engine::GameObject& lock, const Engine::Ref<Engine::GameObject>& model,
                            const Engine::Ref<Engine::GameObject>& transparent, bool attach) {
    const auto& stack = m_cellView->ChipsStackView();
    const int chips = stack ? stack->ChipsCount() : 0;
    const float spacing = stack ? stack->ChipsOffset() : 0.0f;
    Engine::Transform& transform = lock.GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    position.z -= static_cast<float>(chips) * spacing; // stacks grow along -z
    if (chips >= 1) position.z += spacing / 2;
    transform.SetLocalPosition(position);
    if (chips >= 1 && attach) {
        Engine::Ref<ChipView> top;
        for (const Engine::Ref<ChipView>& chip : stack->Chips()) { // top first
            top = chip;
            break;
        }
        if (top) {
            auto& follow = lock.AddComponent<AttachToTarget>();
            follow.Target = top->GetTransform();
            follow.Offset = {0, 0, transform.Position().z - top->GetTransform().Position().z};
        }
    }
    if (model) model->SetActive(chips == 0);
    if (transparent) transparent->SetActive(chips > 0);
    lock.SetActive(true);
}

void LockCellCommand::Execute(CellLockType lockType, int value) {
    LookUpChildren();
    const int kind = static_cast<int>(lockType);
    if (kind < 1 || kind > 9) return;
    m_shownLock = lockType;
    m_shownValue = value;
    CellView& cell = *m_cellView;
    switch (lockType) {
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable:
        MakeLock(m_scoreLock, CellLockType::Score);
        if (m_targetScoreText) m_targetScoreText->SetText(fmt::format("{}", value));
        if (m_scoreLock) Place(*m_scoreLock, m_scoreLockModel, m_scoreLockModelTransparency, true);
        break;
    case CellLockType::Moves:
        MakeLock(m_movesLock, CellLockType::Moves);
        if (m_targetMovesText) m_targetMovesText->SetText(fmt::format("{}", value));
        if (m_movesLock) Place(*m_movesLock, m_movesLockModel, m_movesLockModelTransparency, true);
        break;
    case CellLockType::RV:
        MakeLock(m_adLock, CellLockType::RV);
        if (m_adLock) Place(*m_adLock, m_adLockModel, m_adLockModelTransparency, false);
        if (m_adLockShakeEffect) m_adLockShakeEffect->Play();
        break;
    case CellLockType::WoodPlanks: {
        if (m_woodViews.empty()) cell.WoodenPlanks(); // made on first use, with the views
        const int initial = cell.InitWoodPlanks();
        if (initial >= 1 && initial <= static_cast<int>(m_woodViews.size())) {
            if (WoodPlanksView* view = m_woodViews[static_cast<std::size_t>(initial - 1)].Get()) {
                view->GetGameObject().SetActive(true);
                if (view->m_animator)
                    view->m_animator->SetInteger(WoodPlanksView::InitialStateAnimatorParameter,
                                                 RemoveCellWoodPlanksCommand::MaxWoodNum - cell.WoodPlanks());
            }
        }
        break;
    }
    case CellLockType::ChickenNest:
    case CellLockType::ChickenNestBrown: {
        const bool brown = lockType == CellLockType::ChickenNestBrown;
        if (brown && !m_chickenNestBrownView) cell.ChickenNestBrownView(); // made on first use
        if (!brown && !m_chickenNestView) cell.ChickenNestView();
        const auto& nest = brown ? m_chickenNestBrownView : m_chickenNestView;
        if (nest && nest->Show()) nest->Show()->Execute();
        if (m_cellModel) m_cellModel->SetActive(false);
        break;
    }
    case CellLockType::PepperBombs:
        if (!m_pepperBombsView) break;
        if (m_pepperBombsView->ShowEffect()) m_pepperBombsView->ShowEffect()->Play();
        if (const auto& display = m_pepperBombsView->DisplayPepperBombsCommand())
            display->Execute(m_pepperBombsView->Current()->Value());
        break;
    default: break;
    }
}

void LockCellCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellModel);
    map.Remap(m_scoreLock);
    map.Remap(m_scoreLockModel);
    map.Remap(m_scoreLockModelTransparency);
    map.Remap(m_movesLock);
    map.Remap(m_movesLockModel);
    map.Remap(m_movesLockModelTransparency);
    map.Remap(m_adLock);
    map.Remap(m_adLockModel);
    map.Remap(m_adLockModelTransparency);
    map.Remap(m_adLockShakeEffect);
    map.Remap(m_targetScoreText);
    map.Remap(m_targetMovesText);
    map.Remap(m_cellView);
    for (auto& view : m_woodViews) map.Remap(view);
    map.Remap(m_chickenNestView);
    map.Remap(m_chickenNestBrownView);
    map.Remap(m_pepperBombsView);
}

void UnlockCellCommand::Execute() {
    CellView& cell = *m_cellView;
    if (!m_unlockCell && cell.CellContent())
        m_unlockCell = FindExtensions::FindSceneObjectInTransformByName(cell.CellContent()->GetTransform(), "CellModel");
    cell.SetLockType(CellLockType::None);
    if (auto effect = cell.UnlockEffect()) effect->Play();
    if (m_unlockCell) m_unlockCell->SetActive(true);
}

void UnlockCellCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
    map.Remap(m_unlockCell);
}

} // namespace Client::Runtime
