/*
 * Makes a new hand in one pass: it takes the current board, has it scored, settles on an algorithm
 * name, runs that algorithm until the three stacks are usable, and sends the result through the
 * injection unless the hand is predefined. The chosen name is stored in LastHand and
 * NextHandDebugInfo before the algorithm runs, and LastHand is read back at the end to decide on
 * the injection. Algorithms are found by their position in an array, so that array and the list of
 * hand names must keep the same order.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/StackGenerators.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {

// An empty stack gives false as well, because any_of over nothing is false; the checks on usable
// stacks rely on this.
bool HasColourChip(const ChipArray& stack) {
    return std::any_of(stack.begin(), stack.end(), [](Chip c) { return !ChipConstants::IsGem(c); });
}

bool AllUsable(const HandStacks& stacks) {
    return std::all_of(stacks.begin(), stacks.end(), HasColourChip);
}

// Builds a new map and leaves the source alone; the remaining colours keep their order.
ColorWeights WithoutGems(const ColorWeights& weights) {
    ColorWeights kept;
    for (const auto& [c, w] : weights)
        if (!ChipConstants::IsGem(c)) kept.Append(c, w);
    return kept;
}

} // namespace

GenerateBanksCommand::GenerateBanksCommand(std::shared_ptr<InvisibleHandContext> context, States states,
                                           Algorithms algorithms, std::shared_ptr<CalculateFieldFitnessCommand> fitness,
                                           std::shared_ptr<BankStackInjectCommand> inject)
    : m_context(std::move(context)), m_states(std::move(states)), m_algorithms(std::move(algorithms)),
      m_fitness(std::move(fitness)), m_inject(std::move(inject)) {
    // The checks read the members because the parameters have already been moved from. The context
    // is tested before its fields so that a null one throws instead of being dereferenced.
    if (!m_context || !m_context->Level || !m_context->Configuration)
        throw Engine::ArgumentNullError("GenerateBanksCommand needs a context with the level and its tuning.");
    if (!m_states.CurrentFieldMode || !m_states.UseShuffle || !m_states.LastHand || !m_states.NextHandDebugInfo ||
        !m_states.OverrideNextHand)
        throw Engine::ArgumentNullError("GenerateBanksCommand needs all of its states.");
    for (const auto& a : m_algorithms)
        if (!a) throw Engine::ArgumentNullError("GenerateBanksCommand needs all ten algorithms.");
    if (!m_fitness || !m_inject) throw Engine::ArgumentNullError("GenerateBanksCommand needs the fitness and the injection.");
}

// The position in this list is the only link between an algorithm and its name: AlgorithmNamed
// uses the index in AllHands to pick the entry. A new or moved algorithm has to change in both
// places, and "random" has to stay at index 3, the fallback there.
GenerateBanksCommand::Algorithms GenerateBanksCommand::MakeAlgorithms(const HandAlgorithmServices& s) {
    return {std::make_shared<GenerateBanksGoodCommand>(s),    std::make_shared<GenerateBanksBadCommand>(s),
            std::make_shared<GenerateBanksFairCommand>(s),    std::make_shared<GenerateBanksRandomCommand>(s),
            std::make_shared<GenerateBanksSaviorCommand>(s),  std::make_shared<GenerateBanksEvilCommand>(s),
            std::make_shared<GenerateBanksNewColorCommand>(s), std::make_shared<GenerateBanksVarietyCommand>(s),
            std::make_shared<GenerateBanksNastyCommand>(s),   std::make_shared<GenerateBanksPredefinedCommand>(s)};
}

std::optional<int> GenerateBanksCommand::GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues,
                                                                    int currentRefreshValue) {
    return CalculateFieldFitnessCommand::GetClosestBanksRefreshCount(bankRefreshValues, currentRefreshValue);
}

IHandAlgorithm& GenerateBanksCommand::AlgorithmNamed(std::string_view name) {
    for (std::size_t i = 0; i < InvisibleHandConstants::AllHands.size(); ++i)
        if (InvisibleHandConstants::AllHands[i] == name) return *m_algorithms[i];
    return *m_algorithms[3]; // "random"; callers pass known names
}

Hand GenerateBanksCommand::Execute() {
    // Execute starts from a fresh report, so reruns and the fallback flag of the previous hand
    // don't leak into this one.
    m_report = Report{};
    const std::shared_ptr<ReadonlyFieldModel> board = m_states.CurrentFieldMode->Value();
    // Without a board a default model stands in, so the code below can use the model without null
    // checks.
    const std::shared_ptr<const ReadonlyFieldModel> model =
        board ? std::shared_ptr<const ReadonlyFieldModel>(board) : std::make_shared<const ReadonlyFieldModel>();
    const FieldFitnessData fitness = m_fitness->Execute({model, false, false});

    const int brc = m_context->Brc();
    const OrderedMap<std::string, float>* weights =
        ClosestBrcValue(*m_context, m_context->Configuration->HandsWeightsByBRC, brc, "HandsWeightsByBRC");
    // m_weights mirrors the weights table entry by entry, so an index drawn from it can be used in
    // that table to find the name.
    m_weights.clear();
    if (weights)
        for (const auto& e : *weights) m_weights.push_back(e.second);

    const auto forced = [&](std::string_view name) {
        m_states.NextHandDebugInfo->SetValue(std::string(name));
        m_states.LastHand->SetValue(std::string(name));
        return std::string(name);
    };
    // A cell counts as free only if it has no chips and is not locked, so an empty but locked cell
    // doesn't help. A board without cells counts as full.
    const auto boardFull = [&] {
        for (const auto& [c, cell] : model->FieldCells())
            if (cell.Chips.empty() && !cell.CellLocked()) return false;
        return true;
    };

    std::string chosen;
    const auto* predefined = GenerateBanksPredefinedCommand::EntryFor(*m_context->Level, brc);
    if (m_states.UseShuffle->Value()) {
        chosen = forced(InvisibleHandConstants::HandRandom);
    } else if (predefined) {
        chosen = forced(InvisibleHandConstants::HandPredefined);
    } else {
        // Works on a copy of the override, so name stays valid after the state is reset below.
        OverrideNextHandOptions override = m_states.OverrideNextHand->Value();
        const std::string name = override.NextHandValue.value_or("");
        if (!name.empty() && !InvisibleHandConstants::IsHandName(name)) {
            Engine::Log::Warning("The hand override \"{}\" is no hand algorithm; it is ignored", name);
            if (!override.OverrideForAllBanks) m_states.OverrideNextHand->SetValue({});
        } else if (!name.empty()) {
            chosen = forced(name);
            if (!override.OverrideForAllBanks) m_states.OverrideNextHand->SetValue({});
        }
        // Reached with no name or an unknown one. A valid override has already set chosen, so it
        // wins over a full board.
        if (chosen.empty() && boardFull()) chosen = forced(InvisibleHandConstants::HandRandom);
    }
    if (chosen.empty()) {
        int index;
        {
            // The inner block ends the purpose label right after the draw, before anything else
            // runs.
            const RandomUtils::DrawPurpose purpose("hand algorithm");
            index = RandomUtils::GetRandomIndexByWeights(std::span<const float>(m_weights));
        }
        // The weights table may be null; it is read only when an index was drawn. A negative index
        // gives an empty name, which the next check turns into "random".
        std::string name = index >= 0 ? (*weights)[static_cast<std::size_t>(index)].first : std::string();
        if (!InvisibleHandConstants::IsHandName(name)) {
            m_context->WarnOnce("hand name " + name, "The hand weights name \"{}\", no hand algorithm; \"random\" is used",
                                name);
            name = std::string(InvisibleHandConstants::HandRandom);
        }
        m_states.LastHand->SetValue(name);
        m_states.NextHandDebugInfo->SetValue(name);
        chosen = name;
    }
    m_report.Algorithm = chosen;

    InvisibleHandInput input;
    input.FieldModel = model;
    input.FieldFitnessData.CellsFitnessByColor = fitness.CellsFitnessByColor;
    // Gems leave the totals and the draw weights, so the algorithms don't pick them as colours
    // from these maps. The fitness of the cells is passed on unfiltered.
    input.FieldFitnessData.ColorsFitness = WithoutGems(fitness.ColorsFitness);
    input.FieldFitnessData.AvailableColorsWeights = WithoutGems(fitness.AvailableColorsWeights);

    HandStacks stacks;
    bool usable = false;
    // An override can name "predefined" at a BRC that has no entry, so the entry is tested again
    // here. The algorithm looks it up itself from the same BRC.
    if (chosen != InvisibleHandConstants::HandPredefined || (predefined && predefined->size() >= 3)) {
        IHandAlgorithm& algorithm = AlgorithmNamed(chosen);
        // Run 0 is the normal one, so the algorithm executes at most 17 times and Reruns ends at
        // 16 at most.
        for (int run = 0; run <= MaxReruns; ++run) {
            if (run > 0) ++m_report.Reruns;
            stacks = algorithm.Execute(input);
            if ((usable = AllUsable(stacks))) break;
        }
    } else if (!predefined) {
        m_context->WarnOnce("predefined missing", "The predefined hand was chosen at BRC {}, which the level has none for", brc);
    } else {
        m_context->WarnOnce("predefined short", "The predefined hand at BRC {} has fewer than three stacks", brc);
    }
    if (!usable) {
        m_context->WarnOnce("random fallback " + chosen, "The \"{}\" hand can't make three usable stacks; \"random\" makes it",
                            chosen);
        // The report keeps the name that was chosen; this flag alone tells that "random" made the
        // stacks.
        m_report.MadeByRandom = true;
        stacks = AlgorithmNamed(InvisibleHandConstants::HandRandom).Execute(input);
        // The random hand isn't rerun. A stack still without a colour chip gets one on top, which
        // the gem loop below needs in order to stop.
        for (ChipArray& s : stacks)
            if (!HasColourChip(s)) s.push_back(FallbackColor(*m_context));
    }

    Hand hand;
    for (std::size_t slot = 0; slot < stacks.size(); ++slot) {
        ChipArray& s = stacks[slot];
        // Relies on a non-gem chip in the stack: without one, back() would read an empty stack or
        // the loop would never end. Gems keep their order: bottom first, A B g1 g2 becomes g2 A B
        // g1, then g1 g2 A B.
        while (ChipConstants::IsGem(s.back())) {
            const Chip gem = s.back();
            s.pop_back();
            s.insert(s.begin(), gem);
        }
        hand.Append(static_cast<int>(slot), std::move(s));
    }
    // A predefined hand is returned as laid out, without the injection.
    if (m_states.LastHand->Value() == InvisibleHandConstants::HandPredefined) return hand;
    return m_inject->Execute(hand, *model);
}

} // namespace Client::Runtime
