/*
 * Assembles and runs the unlocking of one cell against a level counter. The base class owns the
 * fixed chain of steps, while each subclass supplies only Opens, the test of lock type and
 * counter. A run asks Opens first, then works through the side effects in order. Inject of a
 * subclass runs the base Inject before resolving its own counter state.
 */
#include "game/Sources/Runtime/Activities/GameField/TryToUnlockCellBehaviorTree.h"

#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;

} // namespace

void TryToUnlockCellBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_mergeCheckRequestedState, container);
    Engine::ResolveIfUnset(m_stacksDropCoordinates, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    // TryResolve leaves the reference unset when the container has no player, which the sound step
    // tolerates.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
}

NodePtr TryToUnlockCellBehaviorTree::Build() {
    Engine::Ref<TryToUnlockCellBehaviorTree> self(*this);
    const Engine::Ref<CellView> cell = m_cellView;
    // The condition must stay first: it alone tests cell, and the later steps dereference it
    // untested.
    BehaviorTree::NodeList steps{
        std::make_shared<BehaviorTree::ConditionNode>([self, cell] { return self && cell && self->Opens(*cell); }),
        Action([cell] { Engine::Deref(cell->UnlockCellCommand(), "UnlockCellCommand").Execute(); }),
        Action([sound = m_playOneShotEffect] {
            if (sound) sound->Play(PlayOneShotEffectIds::SoundEffect::LockedTilesActivation);
        }),
        Action([cell, drops = m_stacksDropCoordinates] {
            // The coordinates go in before the merge check is requested, so whoever reacts to the
            // request already finds the cell listed.
            Engine::Deref(drops, "m_stacksDropCoordinates").Add(cell->FieldCoordinates());
        }),
        Action([merge = m_mergeCheckRequestedState] { Engine::Deref(merge, "m_mergeCheckRequestedState").SetValue(true); }),
        Action([quests = m_weeklyQuestsObserver] {
            if (quests) quests->Notify("unlock_tiles", 1);
        }),
    };
    // A refused condition fails the Sequence, and AlwaysSuccess turns that into success, so a cell
    // that stays locked is no error to the caller.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)));
}

void TryToUnlockScoreCellBehaviorTree::Inject(Engine::DiContainer& container) {
    TryToUnlockCellBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_levelScoreState, container);
}

// An unset score state keeps the cell shut. The bound is inclusive: with 100 required, a score of
// 99 returns false and 100 returns true.
bool TryToUnlockScoreCellBehaviorTree::Opens(const CellView& cell) const {
    const CellLockType lock = cell.LockType();
    if (lock != CellLockType::Score && lock != CellLockType::ScorePercent && lock != CellLockType::ScoreTable) return false;
    return m_levelScoreState && m_levelScoreState->Value() >= cell.ScoreToUnlockCell();
}

void TryToUnlockMovesCellBehaviorTree::Inject(Engine::DiContainer& container) {
    TryToUnlockCellBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
}

// The lock type is tested first, so the required moves are read only for a Moves lock.
bool TryToUnlockMovesCellBehaviorTree::Opens(const CellView& cell) const {
    return cell.LockType() == CellLockType::Moves && m_levelMovesState && m_levelMovesState->Value() >= cell.MovesToUnlockCell();
}

} // namespace Client::Runtime
