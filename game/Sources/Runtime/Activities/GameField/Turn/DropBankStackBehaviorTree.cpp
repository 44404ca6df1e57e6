/*
 * Turns the release of a bank slot into a placement on a cell or a slide back to the bank.
 * DropChipsStackRunner receives the slot from the input handler, has a tree built for it and runs
 * that tree. The tree's steps share one cell holder: the find command fills it, the conditions
 * test it, and the place command and the drop list read it. A placement ends by starting the
 * move-chips runner, which finds the cell among the waiting drops.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/DropBankStackBehaviorTree.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Activities/GameField/UpdateCollectibleIndicatorCommand.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

} // namespace

Engine::Ref<CellView> FindCellCommand::Execute(Engine::Ref<ChipsBankView> slot) {
    // Degrees become radians, and the minus sign tips the ray downwards for a positive tilt: at 30
    // degrees the direction is (0, -0.5, 0.87). Without a camera the angle is 0 and the ray runs
    // straight along z.
    const float a = m_camera ? m_camera->GetTransform().LocalEulerAngles().x * std::numbers::pi_v<float> / 180.0f : 0.0f;
    return GameFieldHelpers::RaycastCell(Engine::Ray(slot->GetTransform().Position(), {0.0f, std::sin(-a), std::cos(-a)}));
}

// Both stacks are dereferenced without a test, so the caller must have checked the cell first;
// Build does this with the conditions ahead of this step.
void PlaceChipsStackOnCellCommand::Execute(Engine::Ref<ChipsBankView> slot, Engine::Ref<CellView> cell) {
    if (slot->Collider()) slot->Collider()->SetEnabled(false);
    m_feedback.Play(PlayOneShotEffectIds::SoundEffect::PlaceChips, Haptic::HapticConfig::EntryType::PlaceStack);
    ChipsStackView& from = *slot->ChipsStackView();
    ChipsStackView& to = *cell->ChipsStackView();
    // Each popped chip goes in at the front, which reverses the popping order: chips popped as C,
    // B, A are stored as A, B, C and pushed in that order.
    std::vector<Engine::Ref<ChipView>> chips;
    while (from.ChipsCount() > 0) chips.insert(chips.begin(), from.PopChipCommand()->Execute(nullptr));
    for (const Engine::Ref<ChipView>& chip : chips) {
        // The position is asked for before the push, while the stack does not yet count this chip.
        chip->GetTransform().SetPosition(to.NextChipPosition());
        to.PushChipCommand()->Execute(chip);
    }
    const OverrideLevelConfiguration* l = m_levelConfiguration.get();
    if (l && (l->TargetCoins() > 0 || l->TargetSleepingTile() > 0 || l->TargetGems() > 0 || l->TargetHeartGems() > 0 ||
              l->TargetStarGems() > 0)) {
        if (auto indicator = cell->UpdateCollectibleIndicatorCommand()) indicator->Execute();
    }
    // Zero is the resting place because the offset between slots sits on the parent holder, not on
    // this object.
    slot->GetTransform().SetLocalPosition({0, 0, 0});
    slot->GetGameObject().SetActive(false);
}

void PlaceChipsStackOnCellCommand::Inject(Engine::DiContainer& container) {
    NoResponseComponentCommand::Inject(container);
    // A configuration assigned beforehand is kept; the container is asked only when there is none,
    // and finding nothing there leaves the indicator step out.
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    m_feedback.Inject(container);
}

void ReturnChipsStackToBankCommand::Execute(Engine::Ref<ChipsBankView> slot) {
    if (!slot->MoveEffect()) {
        slot->GetTransform().SetLocalPosition({0, 0, 0});
        return;
    }
    // The slide starts from wherever the drag left the slot. Play is called without waiting for
    // the slide's end.
    slot->MoveEffect()->SetFrom(slot->GetTransform().LocalPosition()).SetTo({0, 0, 0});
    slot->MoveEffect()->Play();
}

NodePtr DropBankStackBehaviorTree::Build(Engine::Ref<ChipsBankView> slot) {
    // The lambdas are created before the search has run, so they share this holder instead of a
    // cell. A new one per Build keeps one drop's cell out of the next.
    auto cell = std::make_shared<Engine::Ref<CellView>>();
    // The order matters: the cell is tested for existence before its lock and stack are read, and
    // the move is counted after the chips are placed.
    BehaviorTree::NodeList placement{
        Condition([solving = m_fieldSolveInProgressState] { return !solving || !solving->Value(); }),
        Action([cell, slot, find = m_findCellCommand] { *cell = find->Execute(slot); }),
        Condition([cell] { return static_cast<bool>(*cell); }),
        Condition([cell] { return (*cell)->LockType() == CellLockType::None; }),
        Condition([cell] { return (*cell)->ChipsStackView()->ChipsCount() == 0; }),
        Action([cell, slot, place = m_placeChipsStackOnCellCommand] { place->Execute(slot, *cell); }),
        Action([moves = m_levelMovesState] { moves->SetValue(moves->Value() + 1); }),
        Action([drops = m_stacksDropCoordinates, combo = m_placedComboStacksState] {
            // This runs before the cell is added, so a drop does not count itself: with no drops
            // waiting the combo stays as it is, with one waiting it rises by 1.
            if (drops->Value().Count() > 0) combo->SetValue(combo->Value() + 1);
        }),
        Action([cell, drops = m_stacksDropCoordinates] { drops->Add((*cell)->FieldCoordinates()); }),
        Action([runner = m_moveChipsRunner] { runner->Execute(); }),
    };
    BehaviorTree::NodeList back{Action([slot, back = m_returnChipsStackToBankCommand] { back->Execute(slot); })};
    // The selector tries the return branch when the placement sequence fails, so a failed
    // condition there leads to the slide back.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{std::make_shared<BehaviorTree::Selector>(
        BehaviorTree::NodeList{std::make_shared<BehaviorTree::Sequence>(std::move(placement)),
                               std::make_shared<BehaviorTree::Sequence>(std::move(back))})});
}

void DropChipsStackRunner::Drop(Engine::Ref<ChipsBankView> slot) {
    // Tree() hands out m_tree, so the new tree has to be stored before Execute is called.
    m_tree = m_dropBankStackBehaviorTree->Execute(std::move(slot));
    Execute();
}

void DropChipsStackRunner::OnEnable() {
    if (m_bankStackInputHandler)
        m_subscription.Subscribe(m_bankStackInputHandler->Drop,
            [self = Engine::Ref<DropChipsStackRunner>(this)](Engine::Ref<ChipsBankView> slot) { self->Drop(std::move(slot)); });
}

void DropChipsStackRunner::OnDisable() { m_subscription.Unsubscribe(); }

} // namespace Client::Runtime
