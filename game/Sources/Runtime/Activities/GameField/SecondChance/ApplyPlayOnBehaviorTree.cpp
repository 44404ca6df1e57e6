/*
 * Assembles the tree that empties the picked cells and then lets play go on. Build mostly wires
 * lambdas together; the picker and the board's cells are consulted only when the steps run. Two
 * lists made in Build carry data between steps: the picker step fills one with coordinates, the
 * parallel step turns each coordinate into a RemoveCell sequence, and those sequences collect
 * their chips in the other for the despawn step. Services and states are captured as they stand
 * when Build runs, so injection has to come first.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/ApplyPlayOnBehaviorTree.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEachParallel.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using PoppedChips = BehaviorTree::StateList<Engine::Ref<ChipView>>;

using Client::Runtime::TreeNodes::Action;

// One cell's timed removal, sized by the stack as it is now.
NodePtr RemoveCell(Engine::Ref<CellView> cell, std::shared_ptr<PoppedChips> popped, float delayBetween, float maxDuration) {
    // The caller has already checked the cell and its stack. Peeking needs a chip, so an empty
    // stack takes a hide duration of 0. The factor is computed once, before the first pop, and
    // stays the same for the whole stack.
    ChipsStackView& stack = *cell->ChipsStackView();
    const int count = stack.ChipsCount();
    const float hideDuration = count > 0 ? stack.PeekChipCommand()->Execute()->HideDuration() : 0.0f;
    const float factor = SecondChanceSteps::RemoveFactor(count, hideDuration, delayBetween, maxDuration);
    BehaviorTree::NodeList steps;
    steps.push_back(Action([cell] {
        if (cell->HideCollectibleIndicatorsCommand()) cell->HideCollectibleIndicatorsCommand()->Execute();
    }));
    steps.push_back(Action([cell] {
        if (const auto& effect = cell->ChipsStackView()->RemoveChipsEffect()) effect->Play();
    }));
    // Held through a pointer so that the count of popped chips carries over from one tick to the
    // next.
    auto removed = std::make_shared<int>(0);
    steps.push_back(std::make_shared<BehaviorTree::FuncNode>([cell, popped, removed, factor, delayBetween] {
        ChipsStackView& chips = *cell->ChipsStackView();
        if (chips.ChipsCount() == 0) return NodeStatus::Success;
        // Uses the count before it is raised, so the first chip starts without delay. With factor
        // 0.5 and a gap of 0.1, the third chip gets 0.5 x 2 x 0.1 = 0.1.
        const float delay = factor * static_cast<float>(*removed) * delayBetween;
        Engine::Ref<ChipView> chip = chips.PopChipCommand()->Execute(nullptr);
        ++*removed;
        popped->Add(chip);
        if (chip->HidePlayOnCommand()) chip->HidePlayOnCommand()->Execute(factor, delay);
        // Checked again after the pop, so a stack of three chips ends on its third tick instead of
        // needing a fourth.
        return chips.ChipsCount() == 0 ? NodeStatus::Success : NodeStatus::Running;
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace

void ApplyPlayOnBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_services.Inject(container);
    Engine::ResolveIfUnset(m_playOnUsedState, container);
    Engine::ResolveIfUnset(m_usedPlayOnState, container);
    Engine::ResolveIfUnset(m_getPlayOnCellCoordinatesCommand, container);
}

NodePtr ApplyPlayOnBehaviorTree::SendAnalytics() const {
    return SecondChanceSteps::SendAnalytics(m_services, SecondChanceSteps::PlayOnAnalytics());
}

NodePtr ApplyPlayOnBehaviorTree::Build() {
    const SecondChanceSteps::Services& s = m_services;
    const auto flag = m_playOnUsedState;
    // Both lists belong to the built tree and not to one run of it, which is why the first steps
    // clear them.
    auto cells = std::make_shared<BehaviorTree::StateList<FieldCoordinates>>();
    auto popped = std::make_shared<PoppedChips>();
    const float delayBetween = m_delayBetweenChipsRemove;
    const float maxDuration = m_maxRemoveDuration;

    BehaviorTree::NodeList steps;
    steps.push_back(Action([cells, picker = m_getPlayOnCellCoordinatesCommand] {
        // Cleared before the picker is checked: without a picker the emptying step then sees no
        // cells instead of those of an earlier run.
        cells->Clear();
        if (!picker) {
            Engine::Log::Error("Play-on: no cell picker; no cell is emptied");
            return;
        }
        for (const FieldCoordinates& cell : picker->Execute({4})) cells->Add(cell);
    }));
    steps.push_back(Action([popped] { popped->Clear(); }));
    steps.push_back(std::make_shared<BehaviorTree::ForEachParallel<FieldCoordinates>>(
        cells, [field = s.m_gameFieldView, popped, delayBetween, maxDuration](FieldCoordinates coordinates) -> NodePtr {
            Engine::Ref<CellView> cell = field ? field->GetCell(coordinates) : nullptr;
            if (!cell || !cell->ChipsStackView()) {
                Engine::Log::Error("Play-on: the board has no cell {}", coordinates.ToString());
                // The loop expects a node for each coordinate, so a missing cell gets one that
                // does nothing and the other cells are still emptied.
                return Action([] {});
            }
            return RemoveCell(cell, popped, delayBetween, maxDuration);
        }));
    steps.push_back(Action([used = m_usedPlayOnState] {
        if (used) used->SetValue(used->Value() + 1);
    }));
    steps.push_back(SendAnalytics());
    steps.push_back(SecondChanceSteps::SetSaviorForOneHand(s));
    steps.push_back(SecondChanceSteps::NotifyUseRevive(s));
    // The wait takes milliseconds: a maximum of 1.0 becomes 1000. It stands between popping and
    // despawning because the hides are only started by the pops, some with a delay, and the chips
    // must stay out of the pool meanwhile.
    steps.push_back(std::make_shared<BehaviorTree::Wait>(static_cast<double>(maxDuration) * 1000.0));
    steps.push_back(std::make_shared<BehaviorTree::ForEachParallel<Engine::Ref<ChipView>>>(
        popped, [despawn = s.m_despawnChipsCommand](Engine::Ref<ChipView> chip) -> NodePtr {
            return Action([despawn, chip] {
                if (despawn) despawn->Execute(chip);
            });
        }));
    // Needs no null check: with a null flag the condition below succeeds and this sequence is not
    // reached.
    steps.push_back(Action([flag] { flag->SetValue(false); }));
    steps.push_back(SecondChanceSteps::ClearLost(s));
    steps.push_back(SecondChanceSteps::DeleteLevelFile(s));
    steps.push_back(SecondChanceSteps::RefillEmptyHand(s, std::nullopt));
    // The selector stops at the first child that succeeds, so the steps run only when the
    // condition fails, that is, when the flag is true. The flag is read at run time, which lets
    // one built tree serve both cases.
    return std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([flag] { return !flag || !flag->Value(); }),
        std::make_shared<BehaviorTree::Sequence>(std::move(steps))});
}

} // namespace Client::Runtime
