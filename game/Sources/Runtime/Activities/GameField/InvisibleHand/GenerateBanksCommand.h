#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/BankStackInjectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/HandAlgorithms.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"

namespace Client::Runtime {

// The invisible hand: makes the three stacks of a new hand. It reads the board once
// (CurrentFieldModeState.Value) and gives that board to the fitness, the algorithm and
// the injection. The algorithm is the first that applies of:
// 1. the shuffle is running: "random" (debug info, then last hand); a pending override
//    waits for the next hand;
// 2. the level has a predefined hand for exactly this BRC: "predefined" (debug info,
//    then last hand); the override is not consumed;
// 3. no override: "random" when no cell is free (debug info, then last hand), else the
//    weighted draw below;
// 4. the override's name (debug info, then last hand); a one-shot override is then reset.
//    A name that is not one of the ten is logged and treated as no override (a one-shot
//    one is still reset);
// 5. a draw by HandsWeightsByBRC at the closest key (last hand, then debug info); all
//    zero weights pick the last name.
// A stack without a non-gem chip (empty included) reruns the algorithm on the same
// input; after 16 reruns, or for a predefined entry of fewer than three stacks,
// "random" makes the hand. Gems on top of a stack then move to its bottom one at a
// time, and every hand not predefined goes through the gem injection. The BRC is
// never written.
class GenerateBanksCommand final {
public:
    static constexpr int MaxReruns = 16;

    struct States {
        std::shared_ptr<CurrentFieldModeState> CurrentFieldMode;
        std::shared_ptr<UseShuffleState> UseShuffle;
        std::shared_ptr<LastHandState> LastHand;
        std::shared_ptr<NextHandDebugInfoState> NextHandDebugInfo;
        std::shared_ptr<OverrideNextHandState> OverrideNextHand;
    };

    // What the last Execute did (tools, benchmarks).
    struct Report {
        std::string Algorithm;     // the name that made the hand
        int Reruns = 0;            // reruns of step 7
        bool MadeByRandom = false; // the hand fell back to "random"
    };

    // The ten algorithms in the order of InvisibleHandConstants::AllHands.
    using Algorithms = std::array<std::shared_ptr<IHandAlgorithm>, 10>;

    GenerateBanksCommand(std::shared_ptr<InvisibleHandContext> context, States states, Algorithms algorithms,
                         std::shared_ptr<CalculateFieldFitnessCommand> fitness,
                         std::shared_ptr<BankStackInjectCommand> inject);

    // The ten algorithms over one set of services.
    static Algorithms MakeAlgorithms(const HandAlgorithmServices& services);

    Hand Execute();

    // The closest-key rule: the last listed key not above the count; none when no key is.
    static std::optional<int> GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues,
                                                          int currentRefreshValue);

    const Report& LastReport() const noexcept { return m_report; }

private:
    IHandAlgorithm& AlgorithmNamed(std::string_view name);

    std::shared_ptr<InvisibleHandContext> m_context;
    States m_states;
    Algorithms m_algorithms;
    std::shared_ptr<CalculateFieldFitnessCommand> m_fitness;
    std::shared_ptr<BankStackInjectCommand> m_inject;
    std::vector<float> m_weights;
    Report m_report;
};

} // namespace Client::Runtime
