/*
 * Prepares a revive while the tree is being built and carries it out when the tree runs. Build
 * reads the hand, or generates one, passes its colours to the cell picker and makes one EmptyCell
 * sequence per cell found. The nodes therefore hold cells chosen from the board as it was at build
 * time, and a tree kept for a later revive would empty outdated ones. The generated hand travels
 * from the picker's input to the last step, so the cells suit the chips the player is then dealt.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/ApplyReviveBehaviorTree.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;

using Client::Runtime::TreeNodes::Action;

// The hand's chips slot by slot, each bottom first.
std::vector<ChipArray> HandChips(const std::vector<Engine::Ref<ChipsBankView>>& slots) {
    // Each slot adds one entry, an empty one if it has no stack, so an entry's index stays equal
    // to its slot's index.
    std::vector<ChipArray> colors;
    for (const auto& slot : slots) {
        ChipArray chips;
        if (slot && slot->ChipsStackView())
            for (const Engine::Ref<ChipView>& chip : slot->ChipsStackView()->Chips()) chips.push_back(chip->ChipColor());
        std::reverse(chips.begin(), chips.end());
        colors.push_back(std::move(chips));
    }
    return colors;
}

// Hides the cell's collectible indicators, then pops one chip per tick and hands it back to
// the pool at once; Success once the stack is empty.
NodePtr EmptyCell(Engine::Ref<CellView> cell, std::shared_ptr<IDespawnChipsCommand> despawn) {
    auto hide = Action([cell] {
        if (cell && cell->HideCollectibleIndicatorsCommand()) cell->HideCollectibleIndicatorsCommand()->Execute();
    });
    // Takes one chip per tick and reports success in the tick that removes the last one, so five
    // chips take five ticks. A stack that is already empty succeeds without a pop.
    auto pop = std::make_shared<BehaviorTree::FuncNode>([cell, despawn] {
        if (!cell) return NodeStatus::Success;
        ChipsStackView& stack = *cell->ChipsStackView();
        if (stack.ChipsCount() == 0) return NodeStatus::Success;
        Engine::Ref<ChipView> chip = stack.PopChipCommand()->Execute(nullptr);
        if (despawn) despawn->Execute(chip);
        return stack.ChipsCount() == 0 ? NodeStatus::Success : NodeStatus::Running;
    });
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{std::move(hide), std::move(pop)});
}

} // namespace

// The services are injected along with the tree's own fields, since Build uses both. Fields set
// beforehand keep their values.
void ApplyReviveBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_services.Inject(container);
    Engine::ResolveIfUnset(m_reviveUsedState, container);
    Engine::ResolveIfUnset(m_usedReviveState, container);
    Engine::ResolveIfUnset(m_generateBanksCommand, container);
    Engine::ResolveIfUnset(m_getReviveCellCoordinatesCommand, container);
}

NodePtr ApplyReviveBehaviorTree::SendAnalytics() const {
    return SecondChanceSteps::SendAnalytics(m_services, SecondChanceSteps::ReviveAnalytics());
}

NodePtr ApplyReviveBehaviorTree::Build() {
    const auto flag = m_reviveUsedState;
    // Serves as the whole tree when nothing is granted and as the selector's first child
    // otherwise. It reads the flag again on running, so a flag reset after the build still skips
    // the steps.
    auto notGranted = std::make_shared<BehaviorTree::ConditionNode>([flag] { return !flag || !flag->Value(); });
    // Built while the flag is false (the tree's own write, a reset): nothing to prepare.
    if (!flag || !flag->Value()) return notGranted;

    const SecondChanceSteps::Services& s = m_services;
    // Stays empty when some slot still holds chips or no generator is set; the refill step then
    // receives no prepared hand.
    std::optional<Hand> hand;
    GetReviveCellCoordinatesCommand::Input input;
    // Two cells with one random leave 2 - 1 = 1 cell to be chosen by how well it suits the hand.
    input.CellsToCleanAmount = 2;
    input.RandomCellsCount = 1;
    if (!SecondChanceSteps::AllSlotsEmpty(s.m_bankStacks)) {
        input.BankColors = HandChips(s.m_bankStacks);
    } else if (m_generateBanksCommand) {
        // Generated once and kept: a second call at refill time could deal other chips than those
        // the cells were picked for. The loop copies the chips into the input, so the hand itself
        // stays whole for the refill.
        hand = m_generateBanksCommand->Execute();
        for (const auto& [slot, chips] : *hand) input.BankColors.push_back(chips);
    } else {
        Engine::Log::Error("Revive: no hand generator; the hand is refilled without a prepared hand");
    }
    std::vector<FieldCoordinates> cells;
    if (m_getReviveCellCoordinatesCommand) cells = m_getReviveCellCoordinatesCommand->Execute(input);
    else Engine::Log::Error("Revive: no cell picker; no cell is emptied");

    BehaviorTree::NodeList empty;
    for (const FieldCoordinates& coordinates : cells) {
        Engine::Ref<CellView> cell = s.m_gameFieldView ? s.m_gameFieldView->GetCell(coordinates) : nullptr;
        if (!cell || !cell->ChipsStackView()) {
            Engine::Log::Error("Revive: the board has no cell {}", coordinates.ToString());
            // Skipped cells are not replaced, so fewer cells than requested may be emptied.
            continue;
        }
        empty.push_back(EmptyCell(cell, s.m_despawnChipsCommand));
    }

    BehaviorTree::NodeList steps;
    steps.push_back(std::make_shared<BehaviorTree::Parallel>(std::move(empty)));
    steps.push_back(Action([used = m_usedReviveState] {
        if (used) used->SetValue(used->Value() + 1);
    }));
    steps.push_back(SendAnalytics());
    steps.push_back(SecondChanceSteps::SetSaviorForOneHand(s));
    // The flag cannot be null here, because Build has returned early in that case.
    steps.push_back(Action([flag] { flag->SetValue(false); }));
    steps.push_back(SecondChanceSteps::ClearLost(s));
    steps.push_back(SecondChanceSteps::NotifyUseRevive(s));
    // By now the cells are emptied and the lost state is cleared, so the danger tree runs against
    // the board on which play goes on.
    steps.push_back(Action([danger = m_dangerEffectBehaviorTree] {
        if (!danger) return;
        // The danger tree is one synchronous node: a whole activation in one tick.
        const NodePtr node = danger->Execute();
        node->OnStart();
        node->Execute();
        node->OnEnd();
    }));
    steps.push_back(SecondChanceSteps::DeleteLevelFile(s));
    // The hand is moved into the step, so it must not be read in Build after this line.
    steps.push_back(SecondChanceSteps::RefillEmptyHand(s, std::move(hand)));
    return std::make_shared<BehaviorTree::Selector>(
        BehaviorTree::NodeList{std::move(notGranted), std::make_shared<BehaviorTree::Sequence>(std::move(steps))});
}

} // namespace Client::Runtime
