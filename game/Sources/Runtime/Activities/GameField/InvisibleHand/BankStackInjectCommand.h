#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandContext.h"
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"

namespace Client::Runtime {

// A hand: slot index to the slot's chips, bottom first, in insertion order.
using Hand = OrderedMap<int, ChipArray>;

// Puts gem chips into the stacks of a new hand in levels with gem goals, under the
// level's injection rule (the first rule when the level names none or an unknown one,
// logged once). The hand comes back with its slots in order; a stack that gets no gem
// is unchanged. Only the rotation memory changes; no state is written.
class BankStackInjectCommand final {
public:
    static constexpr int MaxBankStackSize = 6;

    explicit BankStackInjectCommand(std::shared_ptr<InvisibleHandContext> context,
                                    std::shared_ptr<CurrentFieldModeState> currentFieldMode = nullptr);

    // Reads the board from CurrentFieldModeState.
    Hand Execute(const Hand& hand);
    // Uses the given board (the one the hand was made for).
    Hand Execute(const Hand& hand, const ReadonlyFieldModel& board);

    Chip ChooseGem(MixedObjectsSelectionType selection);
    // The stack with the gem placed at the position's index: inserted below a full
    // stack's size, written over the chip there when the stack is full.
    static ChipArray ChangeBankStack(const ChipArray& stack, Chip gem, int position);

    std::optional<Chip> LastGemInBank() const noexcept { return m_lastGemInBank; }

private:
    int Target(Chip gem) const;
    int Collected(Chip gem) const;

    std::shared_ptr<InvisibleHandContext> m_context;
    std::shared_ptr<CurrentFieldModeState> m_currentFieldMode;
    std::optional<Chip> m_lastGemInBank;
};

} // namespace Client::Runtime
