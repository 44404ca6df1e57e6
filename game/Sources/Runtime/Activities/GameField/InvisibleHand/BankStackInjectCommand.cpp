/*
 * Adds gems to a new hand slot by slot when the level has gem goals and the rule's range admits
 * the current BRC. For a slot, Execute picks a gem kind, checks whether the goal is already
 * covered, draws against a chance built from the share still missing, and then draws how many gems
 * go in and where. ChangeBankStack turns a drawn position number into an index in the stack. Slots
 * are handled in hand order, because gems in finished stacks count when later ones are judged.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/BankStackInjectCommand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {

constexpr Chip Star = ChipConstants::StarGemChipId;
constexpr Chip Heart = ChipConstants::HeartGemChipId;
constexpr Chip Gem = ChipConstants::GemChipId;

int CountOf(const ChipArray& chips, Chip kind) { return static_cast<int>(std::count(chips.begin(), chips.end(), kind)); }

// The real part of base^power as a complex power, as a float.
float ComplexPowerReal(double base, double power) {
    if (base > 0.0) return static_cast<float>(std::pow(base, power));
    if (base == 0.0) return power == 0.0 ? 1.0f : 0.0f;
    // std::pow returns NaN for a negative base with a fractional power, so the size and the sign
    // are worked out apart: -0.5 to the power 2 gives 0.25 * cos(2 pi) = 0.25.
    return static_cast<float>(std::pow(-base, power) * std::cos(std::numbers::pi * power));
}

} // namespace

BankStackInjectCommand::BankStackInjectCommand(std::shared_ptr<InvisibleHandContext> context,
                                               std::shared_ptr<CurrentFieldModeState> currentFieldMode)
    : m_context(std::move(context)), m_currentFieldMode(std::move(currentFieldMode)) {
    if (!m_context || !m_context->Level) throw Engine::ArgumentNullError("BankStackInjectCommand needs a context with the level.");
}

int BankStackInjectCommand::Target(Chip gem) const {
    const LevelConfiguration& level = *m_context->Level;
    if (gem == Heart) return level.TargetHeartGems();
    if (gem == Star) return level.TargetStarGems();
    return level.TargetGems();
}

int BankStackInjectCommand::Collected(Chip gem) const {
    if (gem == Heart) return InvisibleHandContext::Read(m_context->CollectHeartGems);
    if (gem == Star) return InvisibleHandContext::Read(m_context->CollectStarGems);
    return InvisibleHandContext::Read(m_context->CollectGems);
}

// Candidates stand in the fixed order star, heart, gem, and kinds without a positive goal are left
// out; the rotation and the ties below depend on that order. With no candidate the rotation memory
// is left alone.
Chip BankStackInjectCommand::ChooseGem(MixedObjectsSelectionType selection) {
    std::vector<Chip> candidates;
    for (Chip g : {Star, Heart, Gem})
        if (Target(g) > 0) candidates.push_back(g);
    if (candidates.empty()) return Gem;
    switch (selection) {
    case MixedObjectsSelectionType::Random: {
        const RandomUtils::DrawPurpose purpose("gem kind");
        RandomUtils::ShuffleList(candidates);
        return candidates.front();
    }
    case MixedObjectsSelectionType::Rotation: {
        // A remembered kind that is no longer a candidate, or is the last one, leads back to the
        // first. With star and gem as candidates the choices run star, gem, star.
        const auto at = m_lastGemInBank ? std::find(candidates.begin(), candidates.end(), *m_lastGemInBank)
                                        : candidates.end();
        const Chip chosen = at == candidates.end() || at + 1 == candidates.end() ? candidates.front() : *(at + 1);
        m_lastGemInBank = chosen;
        return chosen;
    }
    case MixedObjectsSelectionType::NearFirst:
    case MixedObjectsSelectionType::FarFirst: {
        const bool near = selection == MixedObjectsSelectionType::NearFirst;
        Chip chosen = candidates.front();
        long long best = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const long long missing = static_cast<long long>(Target(candidates[i])) - Collected(candidates[i]);
            // NearFirst gives a tie to the earlier candidate and FarFirst to the later one: with 5
            // star and 5 heart gems missing, they pick star and heart.
            if (i == 0 || (near ? missing < best : missing >= best)) {
                best = missing;
                chosen = candidates[i];
            }
        }
        return chosen;
    }
    case MixedObjectsSelectionType::Weighted: {
        std::vector<float> ratios;
        for (Chip g : candidates)
            ratios.push_back(static_cast<float>(Target(g) - Collected(g)) / static_cast<float>(Target(g)));
        const RandomUtils::DrawPurpose purpose("gem kind");
        const int at = RandomUtils::GetRandomIndexByWeights(std::span<const float>(ratios));
        return candidates[static_cast<std::size_t>(std::max(at, 0))];
    }
    }
    return candidates.front();
}

// Chips that are not gems count as colours. A position outside 0 to 5, or a stack without colours,
// ends at index 0. In the examples below, letters are colours, G is a gem, the bottom is on the
// left and the stack has room.
ChipArray BankStackInjectCommand::ChangeBankStack(const ChipArray& stack, Chip gem, int position) {
    const int n = static_cast<int>(stack.size());
    const bool full = n >= MaxBankStackSize;
    const auto isColour = [&](int i) { return !ChipConstants::IsGem(stack[static_cast<std::size_t>(i)]); };
    // With room, the gem goes after chip i and so needs index i + 1; in a full stack chip i itself
    // is replaced.
    const auto above = [&](int i) { return full ? i : i + 1; };
    std::vector<Chip> colours; // distinct colour symbols by first appearance from the bottom
    int topmostColour = -1;
    for (int i = 0; i < n; ++i)
        if (isColour(i)) {
            const Chip c = stack[static_cast<std::size_t>(i)];
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
            topmostColour = i;
        }
    const bool hasColour = topmostColour >= 0;
    // Colour of the highest chip that is not a gem, which need not be the last entry of colours: A
    // B A lists A, B, yet the top colour is A.
    const Chip topColourChip = hasColour ? stack[static_cast<std::size_t>(topmostColour)] : Chip{0};
    const auto topmostOtherColour = [&]() {
        for (int i = n - 1; i >= 0; --i)
            if (isColour(i) && stack[static_cast<std::size_t>(i)] != topColourChip) return i;
        return -1;
    };
    const auto topmostNotTopColour = [&]() {
        for (int i = n - 1; i >= 0; --i)
            if (stack[static_cast<std::size_t>(i)] != topColourChip) return i;
        return -1;
    };
    int k = 0;
    switch (position) {
    case 0:
        k = topmostColour >= 0 ? above(topmostColour) : 0;
        break;
    case 1:
    case 2:
        if (!hasColour) break;
        // Goes just above the highest chip of another colour: A A B B becomes A A G B B. With a
        // single colour, position 1 ends at the bottom, while position 2 looks for the topmost
        // gem, so A G A becomes A G G A.
        if (position == 1 || colours.size() >= 2) {
            const int i = topmostOtherColour();
            k = i >= 0 ? above(i) : 0;
        } else {
            const int i = topmostNotTopColour();
            k = i >= 0 ? i + 1 : 0;
        }
        break;
    case 3:
        if (!hasColour) break;
        if (colours.size() >= 2) {
            // Takes the colour that appeared second to last and goes above the nearest colour chip
            // under its first one: in A B C that is B, giving A G B C. With two colours none lies
            // below, so k is 0.
            const Chip c2 = colours[colours.size() - 2];
            int lowest = 0;
            while (stack[static_cast<std::size_t>(lowest)] != c2) ++lowest;
            int j = -1;
            for (int i = lowest - 1; i >= 0 && j < 0; --i)
                if (isColour(i)) j = i;
            k = j >= 0 ? above(j) : 0;
        } else {
            const int i = topmostNotTopColour();
            // In G A A the new gem takes index 1, above the old one; in A G A the old gem sits at
            // n - 2, so the new one takes its index and lands below it.
            k = i < 0 ? 0 : (i < n - 2 ? i + 1 : i);
        }
        break;
    case 4: {
        if (colours.empty()) break;
        const Chip bottomColour = colours.front();
        const bool allBottom =
            std::all_of(stack.begin(), stack.end(), [&](Chip c) { return c == bottomColour; });
        // Stops short of the top chip. A A B C becomes A A G B C; in A B the other colour is on
        // top, so k stays 0.
        for (int i = 0; i <= n - 2; ++i)
            if (isColour(i) && (allBottom || stack[static_cast<std::size_t>(i)] != bottomColour)) {
                k = i;
                break;
            }
        break;
    }
    case 5:
        for (int i = 0; i < n; ++i)
            if (isColour(i)) {
                k = i;
                break;
            }
        break;
    default:
        break;
    }
    ChipArray result = stack;
    if (!full) {
        result.insert(result.begin() + std::clamp(k, 0, n), gem);
    } else {
        // One past the top (position 2 on a full one-colour stack with a gem on top) writes the top chip.
        result[static_cast<std::size_t>(std::clamp(k, 0, n - 1))] = gem;
    }
    return result;
}

Hand BankStackInjectCommand::Execute(const Hand& hand) {
    if (!m_currentFieldMode) throw Engine::InvalidOperationError("BankStackInjectCommand was made without the board state.");
    const auto board = m_currentFieldMode->Value();
    static const ReadonlyFieldModel emptyBoard;
    return Execute(hand, board ? *board : emptyBoard);
}

Hand BankStackInjectCommand::Execute(const Hand& hand, const ReadonlyFieldModel& board) {
    const LevelConfiguration& level = *m_context->Level;
    if (level.TargetStarGems() == 0 && level.TargetHeartGems() == 0 && level.TargetGems() == 0) return hand;
    const auto configuration = m_context->BankStackInjections ? m_context->BankStackInjections->Get() : nullptr;
    if (!configuration || configuration->BankStackInjections.empty() || configuration->Number.empty() ||
        configuration->Positions.empty()) {
        m_context->WarnOnce("no injection", "No usable gem-injection configuration; the hand gets no gems");
        return hand;
    }
    const BankStackInjectionConfiguration* rule = nullptr;
    if (const auto& name = level.BankStackInjection()) {
        rule = configuration->BankStackInjections.Find(*name);
        if (!rule)
            m_context->WarnOnce("injection rule", "The injection rule \"{}\" does not exist; the first rule is used", *name);
    }
    if (!rule) rule = &configuration->BankStackInjections.front().second;

    const int brc = m_context->Brc();
    // Both ends are inclusive, and a maximum of -1 removes the upper limit.
    if (brc < rule->InjectBRCMin || (rule->InjectBRCMax != -1 && brc > rule->InjectBRCMax)) return hand;

    int freeCells = 0;
    for (const auto& [c, cell] : board.FieldCells()) freeCells += cell.IsFree();
    // Finds the largest key not above the free cell count without needing sorted keys: keys 0, 5
    // and 10 with 7 free cells select 5. If all are larger, the first entry is used.
    const std::vector<int>* positionWeights = nullptr;
    int bestKey = 0;
    for (const auto& [key, weights] : configuration->Positions)
        if (key <= freeCells && (!positionWeights || key > bestKey)) {
            positionWeights = &weights;
            bestKey = key;
        }
    if (!positionWeights) positionWeights = &configuration->Positions.front().second;
    std::vector<int> numberWeights;
    for (const auto& e : configuration->Number) numberWeights.push_back(e.second);

    const auto pendingOf = [&](Chip kind) {
        const auto result = m_context->FieldChangesResult ? m_context->FieldChangesResult->Value() : nullptr;
        if (!result) return 0;
        std::size_t pending = 0;
        for (const FieldChanges& step : result->Changes)
            pending += kind == Heart ? step.CollectHeartGems.size()
                                     : kind == Star ? step.CollectStarGems.size() : step.CollectGems.size();
        return static_cast<int>(pending);
    };

    Hand injected;
    MixedObjectsBankType mix = rule->MixedObjectsBank;
    std::optional<Chip> kind;
    for (const auto& [slot, stack] : hand) {
        // Drawn at most once per hand, since mix is overwritten with the outcome. Under Denied the
        // kind of the first slot is kept for the rest; under Allow a new one is picked per slot,
        // so a rotation moves on even when the slot gets no gem.
        if (mix == MixedObjectsBankType::Random) {
            const RandomUtils::DrawPurpose purpose("mix kinds");
            mix = Engine::Random::Range(0.0f, 1.0f) <= rule->MixedObjectsBankRandom ? MixedObjectsBankType::Allow
                                                                                     : MixedObjectsBankType::Denied;
        }
        if (!(mix == MixedObjectsBankType::Denied && kind)) kind = ChooseGem(rule->MixedObjectsSelection);
        const int target = Target(*kind);
        const long long got = Collected(*kind);
        const long long pending = pendingOf(*kind);
        long long onBoard = 0;
        for (const auto& [c, cell] : board.FieldCells()) onBoard += CountOf(cell.Chips, *kind);
        // Counts the slots already done, including gems their stacks came with; the current stack
        // is not yet among them.
        long long inHand = 0;
        for (const auto& [s, chips] : injected) inHand += CountOf(chips, *kind);

        // A goal of 10 with 4 collected and 1 pending needs 5. Board stops when the board alone
        // holds 5, BoardBank also when 3 on the board and 2 in finished stacks reach it.
        const long long need = target - got - pending;
        std::optional<long long> cap;
        if (rule->StopItemsGeneration == StopItemsGenerationType::Board) {
            if (onBoard >= need) {
                injected.Append(slot, stack);
                continue;
            }
        } else if (rule->StopItemsGeneration == StopItemsGenerationType::BoardBank) {
            if (onBoard + inHand >= need) {
                injected.Append(slot, stack);
                continue;
            }
            cap = need;
        }
        // A goal of 10 with 4 collected, 1 on the board and 1 in finished stacks gives 0.4, which
        // a power of 2 turns into 0.16. Past the goal the base is negative.
        const double base = target > 0 ? static_cast<double>(static_cast<float>(target - got - onBoard - inHand) /
                                                              static_cast<float>(target))
                                       : 0.0;
        const float p = ComplexPowerReal(base, rule->InjectChancePower);
        // With limits of 0.1 and 0.8, 0.16 stays, -0.25 rises to 0.1 and 0.9 falls to 0.8.
        const float chance = p < rule->InjectChanceMin ? rule->InjectChanceMin : std::min(p, rule->InjectChanceMax);
        float r;
        {
            const RandomUtils::DrawPurpose purpose("inject chance");
            r = Engine::Random::Range(0.0f, 1.0f);
        }
        if (r > chance) {
            injected.Append(slot, stack);
            continue;
        }
        int count;
        std::vector<int> positions;
        {
            const RandomUtils::DrawPurpose purpose("gem count");
            const int at = RandomUtils::GetRandomIndexByWeights(std::span<const int>(numberWeights));
            count = configuration->Number[static_cast<std::size_t>(std::max(at, 0))].first;
        }
        if (cap) count = static_cast<int>(std::min<long long>(count, *cap));
        {
            const RandomUtils::DrawPurpose purpose("gem position");
            for (int i = 0; i < count; ++i)
                positions.push_back(RandomUtils::GetRandomIndexByWeights(std::span<const int>(*positionWeights)));
        }
        ChipArray changed = stack;
        // Gems go in one after another, so a later position is read against the stack already
        // changed: with 5 chips the first gem fills it to 6 and a second one replaces a chip.
        for (int position : positions) changed = ChangeBankStack(changed, *kind, position);
        injected.Append(slot, std::move(changed));
    }
    return injected;
}

} // namespace Client::Runtime
