/*
 * Shows the lock of a game field cell and, in a second command, removes it. Execute finds the
 * lock's scene objects on first use, creates deferred children when that kind of lock is first
 * needed, then writes the target value and places the lock above the cell's chip stack. Planks,
 * nests and pepper bombs go through their own views instead. References set beforehand win over
 * the lookup by name, and a missing object skips its part. Both commands need a set cell view,
 * because they dereference it without a check.
 */
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/System/UI/AttachToTarget.h"
#include "game/Sources/Runtime/System/UI/DeferredChildren.h"
#include "game/Sources/Runtime/System/UI/FindExtensions.h"

namespace Client::Runtime {
namespace {

// The first direct child of `parent` with each of `names`, all found in one walk; null where
// there is none (grandchildren are not searched).
template <std::size_t N>
std::array<Engine::GameObject*, N> DirectChildren(const Engine::Ref<Engine::GameObject>& parent,
                                                  const std::array<std::string_view, N>& names) {
    std::array<Engine::GameObject*, N> found{};
    const Engine::GameObject* object = parent.Get();
    // An unset parent gives an array of nulls, which the SetUnset helpers accept and ignore.
    if (!object) return found;
    for (int i = 0, n = object->ChildCount(); i < n; ++i) {
        Engine::GameObject& child = object->GetChild(i);
        const std::string& name = child.Name();
        // The check for an empty slot makes the first of several equally named children win, in
        // child order.
        for (std::size_t k = 0; k < N; ++k)
            if (!found[k] && name == names[k]) found[k] = &child;
    }
    return found;
}

// Fills a field only when it is empty and something was found, so neither a preset reference nor
// an earlier result is overwritten.
void SetUnset(Engine::Ref<Engine::GameObject>& field, Engine::GameObject* found) {
    if (!field && found) field = *found;
}

// Serves component fields such as labels and effects: the child is found by name, then asked for
// its T. GameObject fields take the plain overload above, which stores the child itself.
template <typename T>
void SetUnset(Engine::Ref<T>& field, Engine::GameObject* found) {
    if (!field && found) field = found->GetComponent<T>();
}

// The unset model, transparent model and third child (a label or the shake) of one lock
// object, in one walk; none when all three are set.
template <typename T>
void LookUpLockChildren(const Engine::Ref<Engine::GameObject>& lock, const std::array<std::string_view, 3>& names,
                        Engine::Ref<Engine::GameObject>& model, Engine::Ref<Engine::GameObject>& transparent,
                        Engine::Ref<T>& third) {
    if (model && transparent && third) return;
    const auto found = DirectChildren(lock, names);
    SetUnset(model, found[0]);
    SetUnset(transparent, found[1]);
    SetUnset(third, found[2]);
}

} // namespace

void LockCellCommand::LookUpChildren() {
    // The general lookup runs once per command, even if it finds nothing. Children that are
    // created later are picked up by MakeLock, which calls LookUpLock directly and so bypasses
    // this flag.
    if (m_lookedUp) return;
    m_lookedUp = true;
    // The lock objects must be found before their children, because the LookUpLock calls below
    // search inside them.
    if (!m_cellModel || !m_scoreLock || !m_movesLock || !m_adLock) {
        const auto found = DirectChildren<4>(m_cellView->CellContent(), {"CellModel", "ScoreLocked", "MovesLocked", "RVLocked"});
        SetUnset(m_cellModel, found[0]);
        SetUnset(m_scoreLock, found[1]);
        SetUnset(m_movesLock, found[2]);
        SetUnset(m_adLock, found[3]);
    }
    LookUpLock(CellLockType::Score);
    LookUpLock(CellLockType::Moves);
    LookUpLock(CellLockType::RV);
}

void LockCellCommand::LookUpLock(CellLockType lock) {
    switch (lock) {
    case CellLockType::Moves:
        LookUpLockChildren(m_movesLock, {"MovesLockedCellModel", "MovesLockedCellModelTransparent", "MovesTarget"},
                           m_movesLockModel, m_movesLockModelTransparency, m_targetMovesText);
        break;
    case CellLockType::RV:
        LookUpLockChildren(m_adLock, {"RVLockedCellModel", "RVLockedCellModelTransparent", "RVLoopEffect"}, m_adLockModel,
                           m_adLockModelTransparency, m_adLockShakeEffect);
        break;
    // The score lock is the fallback, so a kind without its own case here would search the score
    // lock's children.
    default:
        LookUpLockChildren(m_scoreLock, {"ScoreLockedCellModel", "ScoreLockedCellModelTransparent", "ScoreTarget"},
                           m_scoreLockModel, m_scoreLockModelTransparency, m_targetScoreText);
        break;
    }
}

// Creates the deferred children of one lock object, at most once, and then fills the references
// that the first lookup could not find. A lock without DeferredChildren, or one already made, is
// left as it is.
void LockCellCommand::MakeLock(const Engine::Ref<Engine::GameObject>& object, CellLockType lock) {
    if (!object) return;
    const Engine::Ref<DeferredChildren> deferred = object->GetComponent<DeferredChildren>();
    if (!deferred || deferred->IsMade()) return;
    deferred->Make();
    LookUpLock(lock);
}

// Moves the lock to the height of the chip stack, picks the model to show and switches the lock
// on. With attach set, the lock also follows the top chip.
void LockCellCommand::Place(Engine::GameObject& lock, const Engine::Ref<Engine::GameObject>& model,
                            const Engine::Ref<Engine::GameObject>& transparent, bool attach) {
    const auto& stack = m_cellView->ChipsStackView();
    const int chips = stack ? stack->ChipsCount() : 0;
    const float spacing = stack ? stack->ChipsOffset() : 0.0f;
    Engine::Transform& transform = lock.GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    // With 4 chips and a spacing of 0.2 the lock moves by -0.8 and then back by 0.1, so by -0.7 in
    // total: half a spacing short of the full stack height. An empty cell leaves the position
    // unchanged.
    position.z -= static_cast<float>(chips) * spacing; // stacks grow along -z
    if (chips >= 1) position.z += spacing / 2;
    transform.SetLocalPosition(position);
    if (chips >= 1 && attach) {
        Engine::Ref<ChipView> top;
        // Only the first element is wanted, so the loop ends at once. If the sequence is empty,
        // top stays unset and no follower is added.
        for (const Engine::Ref<ChipView>& chip : stack->Chips()) { // top first
            top = chip;
            break;
        }
        if (top) {
            auto& follow = lock.AddComponent<AttachToTarget>();
            follow.Target = top->GetTransform();
            // The offset is measured in world space, so it must be taken after the new local
            // position is set. A lock at z -0.7 over a chip at -0.6 gets -0.1; x and y are zero,
            // which centres the lock on the chip.
            follow.Offset = {0, 0, transform.Position().z - top->GetTransform().Position().z};
        }
    }
    // Exactly one of the two models is on: the solid one on an empty cell, the transparent one as
    // soon as there is a chip.
    if (model) model->SetActive(chips == 0);
    if (transparent) transparent->SetActive(chips > 0);
    lock.SetActive(true);
}

void LockCellCommand::Execute(CellLockType lockType, int value) {
    LookUpChildren();
    const int kind = static_cast<int>(lockType);
    // Values outside 1 to 9 return before the shown lock and value are recorded, so the previous
    // record stays.
    if (kind < 1 || kind > 9) return;
    m_shownLock = lockType;
    m_shownValue = value;
    CellView& cell = *m_cellView;
    switch (lockType) {
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable:
        // The children have to exist before the text is written, since the label is one of them.
        // The three score kinds share this one lock object and differ only in the value passed in.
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
        // This lock is raised to the stack height like the others but does not follow the top
        // chip.
        if (m_adLock) Place(*m_adLock, m_adLockModel, m_adLockModelTransparency, false);
        if (m_adLockShakeEffect) m_adLockShakeEffect->Play();
        break;
    case CellLockType::WoodPlanks: {
        if (m_woodViews.empty()) cell.WoodenPlanks(); // made on first use, with the views
        const int initial = cell.InitWoodPlanks();
        // The initial plank count is one-based and selects the view: 3 planks use index 2. A count
        // of 0, or one beyond the number of views, shows nothing.
        if (initial >= 1 && initial <= static_cast<int>(m_woodViews.size())) {
            if (WoodPlanksView* view = m_woodViews[static_cast<std::size_t>(initial - 1)].Get()) {
                view->GetGameObject().SetActive(true);
                // The view depends on the initial count, but the animator state depends on the
                // planks still left: if the maximum were 3 and 2 remained, the state would be 1.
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
        // This must follow the two creation calls above, because it reads the fields, not the
        // values those calls return.
        const auto& nest = brown ? m_chickenNestBrownView : m_chickenNestView;
        if (nest && nest->Show()) nest->Show()->Execute();
        // The nest takes the place of the cell model. UnlockCellCommand switches the object named
        // "CellModel" on again.
        if (m_cellModel) m_cellModel->SetActive(false);
        break;
    }
    case CellLockType::PepperBombs:
        // Unlike planks and nests, this view is not created on demand, so an unset one shows
        // nothing.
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
    // The plank views sit in a container, so each element is remapped on its own.
    for (auto& view : m_woodViews) map.Remap(view);
    map.Remap(m_chickenNestView);
    map.Remap(m_chickenNestBrownView);
    map.Remap(m_pepperBombsView);
}

// Clears the lock type first, then plays the unlock effect and switches the cell model on. The
// model is looked up on the first call, and again on later calls for as long as none has been
// found.
void UnlockCellCommand::Execute() {
    CellView& cell = *m_cellView;
    if (!m_unlockCell && cell.CellContent())
        m_unlockCell = FindExtensions::FindSceneObjectInTransformByName(cell.CellContent()->GetTransform(), "CellModel");
    cell.SetLockType(CellLockType::None);
    if (auto effect = cell.UnlockEffect()) effect->Play();
    if (m_unlockCell) m_unlockCell->SetActive(true);
}

// After cloning, both references must point into the cloned cell, or unlocking the copy would
// change the original.
void UnlockCellCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
    map.Remap(m_unlockCell);
}

} // namespace Client::Runtime
