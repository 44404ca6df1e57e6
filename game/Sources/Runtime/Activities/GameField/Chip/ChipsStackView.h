#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackState.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class AppearChipsStackCommand;

// The stack is being dragged (hand stacks). A write enables the drag handler when true and
// disables it when false (none set: a plain holder), then stores the value.
class StackDraggedState final : public BehaviorTree::Engine::ComponentStateProperty<bool> {
public:
    Engine::Ref<Engine::Behaviour> m_dragHandler;

    bool Value() const override { return m_value; }
    void SetValue(bool value) override {
        if (m_dragHandler) m_dragHandler->SetEnabled(value);
        m_value = value;
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StackDraggedState>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_dragHandler); }

private:
    bool m_value = false;
};

// Pushes the chip on the stack, then puts the chip's transform under the chips parent
// (world pose kept).
class PushChipCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<ChipView>> {
public:
    Engine::Ref<ChipsStackState> m_chipsStack;
    Engine::Ref<Engine::Transform> m_chipsParent;

    void Execute(Engine::Ref<ChipView> chip) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PushChipCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_chipsStack);
        map.Remap(m_chipsParent);
    }
};

// Pops the top chip and puts its transform under the given parent (none: the scene root,
// world pose kept). InvalidOperationError on an empty stack.
class PopChipCommand final : public Commands::Engine::ComponentCommand<Engine::Transform*, Engine::Ref<ChipView>> {
public:
    Engine::Ref<ChipsStackState> m_chipsStack;

    Engine::Ref<ChipView> Execute(Engine::Transform* parent) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PopChipCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipsStack); }
};

// The top chip, left on the stack; InvalidOperationError on an empty stack.
class PeekChipCommand final : public Commands::Engine::ComponentCommand<Engine::Ref<ChipView>> {
public:
    Engine::Ref<ChipsStackState> m_chipsStack;

    Engine::Ref<ChipView> Execute() override { return m_chipsStack->Peek(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PeekChipCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipsStack); }
};

// The size of the top run: chips from the top that carry the top chip's symbol; 0 when empty.
class GetTopBlockSizeCommand final : public Commands::Engine::ComponentCommand<int> {
public:
    Engine::Ref<ChipsStackState> m_chipsStack;

    int Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GetTopBlockSizeCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipsStack); }
};

// The stack of chips of one cell or hand slot. Stacks grow along the negative world z axis:
// the first chip m_chipsToCellOffset from the stack state's object, each next one
// m_chipsOffset beyond the top chip.
class ChipsStackView final : public Engine::Behaviour {
public:
    float m_chipsOffset = 0.2f;
    float m_chipsToCellOffset = 0.135f;
    Engine::Ref<ChipsStackState> m_chipsStack;
    Engine::Ref<Client::Runtime::PushChipCommand> m_pushChipCommand;
    Engine::Ref<Client::Runtime::PopChipCommand> m_popChipCommand;
    Engine::Ref<Client::Runtime::PeekChipCommand> m_peekChipCommand;
    Engine::Ref<Client::Runtime::GetTopBlockSizeCommand> m_getTopBlockSizeCommand;
    Engine::Ref<Client::Runtime::StackDraggedState> m_stackDraggedState;
    Engine::Ref<Effects::Effect<>> m_removeChipsEffect;
    Engine::Ref<Effects::Effect<>> m_appearEffect;
    Engine::Ref<Effects::Effect<>> m_swapAppearEffect;
    Engine::Ref<Effects::Effect<>> m_startSwapEffect;
    Engine::Ref<Effects::Effect<>> m_endSwapEffect;
    std::vector<Engine::Ref<Engine::GameObject>> m_swapedEffects;
    Engine::Ref<Client::Runtime::AppearChipsStackCommand> m_appearChipsStackCommand; // may be unset

    // Top chip first.
    BehaviorTree::Seq<Engine::Ref<ChipView>> Chips() const { return m_chipsStack->Value(); }
    int ChipsCount() const { return m_chipsStack->CountNow(); }
    Engine::Vector3 NextChipPosition() const;
    float ChipsOffset() const noexcept { return m_chipsOffset; }
    bool IsDragged() const { return m_stackDraggedState && m_stackDraggedState->Value(); }

    const Engine::Ref<ChipsStackState>& ChipsStack() const noexcept { return m_chipsStack; }
    const Engine::Ref<Client::Runtime::PushChipCommand>& PushChipCommand() const noexcept { return m_pushChipCommand; }
    const Engine::Ref<Client::Runtime::PopChipCommand>& PopChipCommand() const noexcept { return m_popChipCommand; }
    const Engine::Ref<Client::Runtime::PeekChipCommand>& PeekChipCommand() const noexcept { return m_peekChipCommand; }
    const Engine::Ref<Client::Runtime::GetTopBlockSizeCommand>& GetTopBlockSizeCommand() const noexcept {
        return m_getTopBlockSizeCommand;
    }
    const Engine::Ref<Client::Runtime::StackDraggedState>& StackDraggedState() const noexcept { return m_stackDraggedState; }
    const Engine::Ref<Effects::Effect<>>& RemoveChipsEffect() const noexcept { return m_removeChipsEffect; }
    const Engine::Ref<Effects::Effect<>>& AppearEffect() const noexcept { return m_appearEffect; }
    const Engine::Ref<Effects::Effect<>>& SwapAppearEffect() const noexcept { return m_swapAppearEffect; }
    const Engine::Ref<Effects::Effect<>>& StartSwapEffect() const noexcept { return m_startSwapEffect; }
    const Engine::Ref<Effects::Effect<>>& EndSwapEffect() const noexcept { return m_endSwapEffect; }
    const std::vector<Engine::Ref<Engine::GameObject>>& SwapedEffects() const noexcept { return m_swapedEffects; }
    const Engine::Ref<Client::Runtime::AppearChipsStackCommand>& AppearChipsStackCommand() const noexcept {
        return m_appearChipsStackCommand;
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipsStackView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // Adds a stack state, the four commands and a dragged state to the object and wires
    // them, chips parented under the object itself (templates built by code).
    static ChipsStackView& AddTo(Engine::GameObject& object);
};

} // namespace Client::Runtime
