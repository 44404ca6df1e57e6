/*
 * Plays the entrance of the board's stacks, and hides the parent object of removed chips. The
 * board tree gives each cell a Selector: play the stack's command, or else put the stack at rest.
 * That command hands its work to a coroutine, Appear, which staggers the stack's effect and the
 * chips' effects.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsStackAppearanceBehaviorTree.h"

#include <chrono>
#include <vector>

#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Async/EngineAsync.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;
using namespace std::chrono_literals;

void SetDelay(const Engine::Ref<Effects::Effect<>>& effect, float delay) {
    // An unset effect or one that is not a tween yields null from the cast and is left alone.
    if (auto* tween = dynamic_cast<Effects::Tween::BaseTweenEffect*>(effect.Get())) tween->SetDelay(delay);
}

void Play(const Engine::Ref<Effects::Effect<>>& effect) {
    if (effect) effect->Play();
}

// The arguments are taken by value because the coroutine outlives the call. The stack is tested
// again after each wait, as it may be gone by then.
Engine::Task<> Appear(Engine::Ref<ChipsStackView> stack, float delay, Engine::CancellationToken token) {
    co_await Engine::Delay(50ms, token);
    if (!stack) co_return;
    Play(stack->AppearEffect());
    co_await Engine::Delay(250ms, token);
    if (!stack) co_return;
    // Works on a copy, so effects that change the stack's chips cannot upset the loop.
    std::vector<Engine::Ref<ChipView>> chips;
    for (const auto& chip : stack->Chips()) chips.push_back(chip);
    for (const Engine::Ref<ChipView>& chip : chips) {
        if (!chip) continue;
        // The delay must be set before Play. It is the same for all chips and counts from here,
        // 300 ms of waits after the start.
        SetDelay(chip->m_appearScaleEffect, delay);
        SetDelay(chip->m_appearMoveEffect, delay);
        Play(chip->AppearEffect());
    }
}

} // namespace

Engine::Task<> AppearChipsStackCommand::Execute(Engine::CancellationToken cancellationToken) {
    return Appear(m_chipsStackView, m_delay, std::move(cancellationToken));
}

NodePtr ChipsStackAppearanceBehaviorTree::Build() {
    BehaviorTree::NodeList cells;
    for (const auto& [coordinates, cell] : Engine::Deref(m_gameFieldView, "m_gameFieldView").FieldCells()) {
        const Engine::Ref<ChipsStackView> stack = cell->ChipsStackView();
        NodePtr appear = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::ConditionNode>([cell = cell, stack] {
                return cell && stack && stack->ChipsCount() > 0 && cell->LockType() == CellLockType::None &&
                       stack->AppearChipsStackCommand();
            }),
            std::make_shared<LoggedTaskNode>([stack] {
                return stack->AppearChipsStackCommand()->Execute(
                    EngineAsync::ApplicationCancellationTokenSource()->Token());
            }),
        });
        // Reached only when the sequence above fails, since the Selector stops at its first
        // success.
        NodePtr rest = std::make_shared<BehaviorTree::ActionNode>([stack] {
            if (stack) stack->GetTransform().SetLocalPosition({0, 0, 0});
        });
        cells.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{std::move(appear), std::move(rest)}));
    }
    return std::make_shared<BehaviorTree::Parallel>(std::move(cells));
}

NodePtr HideDespawningChipsBehaviorTree::Build() {
    // The parent is captured at build, so a built node keeps that object even if m_parent changes.
    return std::make_shared<BehaviorTree::ActionNode>([parent = m_parent] {
        if (parent) parent->SetActive(false);
    });
}

} // namespace Client::Runtime
