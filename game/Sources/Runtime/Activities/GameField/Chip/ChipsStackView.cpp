/*
 * Carries out the stack's push, pop and top-run count, finds where the next chip goes and wires
 * the components together. The commands and the view share one ChipsStackState, which holds the
 * order of the chips, while the transforms hold their places. Push and pop change the order and
 * the parent but leave the chip where it is in the world, so moving it to NextChipPosition is up
 * to the caller.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipStackLook.h"

#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsStackAppearanceBehaviorTree.h"

namespace Client::Runtime {

void PushChipCommand::Execute(Engine::Ref<ChipView> chip) {
    m_chipsStack->Push(chip);
    chip->GetTransform().SetParent(m_chipsParent.Get(), true);
}

Engine::Ref<ChipView> PopChipCommand::Execute(Engine::Transform* parent) {
    Engine::Ref<ChipView> chip = m_chipsStack->Pop();
    chip->GetTransform().SetParent(parent, true);
    return chip;
}

int GetTopBlockSizeCommand::Execute() {
    int size = 0;
    Chip top = u'\0';
    for (const Engine::Ref<ChipView>& chip : m_chipsStack->Value()) {
        const Chip symbol = chip->ChipColor();
        // Size 0 marks the first chip, so the initial symbol is never compared. From the top, A A
        // B A gives 2: the loop stops at B and the last A does not count.
        if (size == 0) top = symbol;
        else if (symbol != top) break;
        ++size;
    }
    return size;
}

Engine::Vector3 ChipsStackView::NextChipPosition() const {
    const auto chips = m_chipsStack->Value();
    // The body returns in its first pass, so the loop only means "the top chip, if there is one".
    // The chip's present position is read: while it is still moving, the result is off its resting
    // place. With the top at z -0.335 and an offset of 0.2 the next chip goes to -0.535.
    for (const Engine::Ref<ChipView>& top : chips) {
        Engine::Vector3 position = top->GetTransform().Position();
        position.z -= m_chipsOffset;
        return position;
    }
    Engine::Vector3 position = m_chipsStack->GetTransform().Position();
    position.z -= m_chipsToCellOffset;
    return position;
}

void ChipsStackView::RemapReferences(const Engine::CloneMap& map) {
    // Clone copies the references as they are, so a Ref member added to the view needs a line here
    // too, or a copied stack would go on using the original's component.
    map.Remap(m_chipsStack);
    map.Remap(m_pushChipCommand);
    map.Remap(m_popChipCommand);
    map.Remap(m_peekChipCommand);
    map.Remap(m_getTopBlockSizeCommand);
    map.Remap(m_stackDraggedState);
    map.Remap(m_removeChipsEffect);
    map.Remap(m_appearEffect);
    map.Remap(m_swapAppearEffect);
    map.Remap(m_startSwapEffect);
    map.Remap(m_endSwapEffect);
    for (auto& effect : m_swapedEffects) map.Remap(effect);
    map.Remap(m_appearChipsStackCommand);
}

ChipsStackView& ChipsStackView::AddTo(Engine::GameObject& object) {
    auto& state = object.AddComponent<ChipsStackState>();
    auto& push = object.AddComponent<Client::Runtime::PushChipCommand>();
    push.m_chipsStack = state;
    push.m_chipsParent = object.GetTransform();
    auto& pop = object.AddComponent<Client::Runtime::PopChipCommand>();
    pop.m_chipsStack = state;
    auto& peek = object.AddComponent<Client::Runtime::PeekChipCommand>();
    peek.m_chipsStack = state;
    auto& top = object.AddComponent<Client::Runtime::GetTopBlockSizeCommand>();
    top.m_chipsStack = state;
    auto& dragged = object.AddComponent<Client::Runtime::StackDraggedState>();
    auto& view = object.AddComponent<ChipsStackView>();
    view.m_chipsStack = state;
    view.m_pushChipCommand = push;
    view.m_popChipCommand = pop;
    view.m_peekChipCommand = peek;
    view.m_getTopBlockSizeCommand = top;
    view.m_stackDraggedState = dragged;
    StackCountLook::AddTo(object, view);
    return view;
}

} // namespace Client::Runtime
