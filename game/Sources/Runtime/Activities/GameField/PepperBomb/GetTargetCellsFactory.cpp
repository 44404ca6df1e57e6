/*
 * Turns the configured filter strings into filter objects, grouped and ordered for use. Execute
 * fetches the configuration and hands it to Build, which walks the priority groups and sends each
 * string through Parse; that splits it, and GetTargetCellsCommand picks the class from the key
 * and, for some keys, from whether a value is present. Nothing is cached here, so a second call
 * makes new filters. An exception from one string leaves Build before its table is returned.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsFactory.h"

#include <algorithm>
#include <string>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsCommands.h"
#include "game/Sources/Runtime/Configuration/PepperTargetFilterSyntax.h"

namespace Client::Runtime {

namespace {

using PepperTargetFilterSyntax::Number;

// Chooses between the two meanings of one key: without a value the filter compares cells with an
// extreme of its own input, with a value it compares them with that number. "StackChipsMin" gives
// the fewest-chips filter, while "StackChipsMin:3" gives the one that keeps stacks of at least 3
// chips.
template <typename Plain, typename WithNumber>
std::shared_ptr<const IGetTargetCellsCommand> PlainOrNumber(std::string_view key, std::string_view value) {
    if (value.empty()) return std::make_shared<const Plain>();
    return std::make_shared<const WithNumber>(Number(key, value));
}

} // namespace

std::shared_ptr<const IGetTargetCellsCommand> GetTargetCellsFactory::GetTargetCellsCommand(std::string_view key,
                                                                                           std::string_view value) {
    // The value is not read for this key, so "Tile:5" gives the same filter as "Tile"; TileEmpty
    // and Stack behave alike.
    if (key == "Tile") return std::make_shared<const GetTileCellsCommand>();
    if (key == "TileEmpty") return std::make_shared<const GetTileEmptyCellsCommand>();
    if (key == "TileSystem") {
        if (value.empty()) return std::make_shared<const GetTileSystemCellsCommand>();
        // The enum parse goes first, and only a value it does not resolve reaches Number, so text
        // that is neither ends in a FormatError.
        if (std::optional<CellLockType> type = Engine::Enum::Parse<CellLockType>(value))
            return std::make_shared<const GetTileSystemCellsByTypeCommand>(*type);
        // A number of no member is kept as it is and matches no lock.
        return std::make_shared<const GetTileSystemCellsByTypeCommand>(static_cast<CellLockType>(Number(key, value)));
    }
    if (key == "Stack") return std::make_shared<const GetStackCellsCommand>();
    if (key == "StackSystem") {
        if (value.empty()) return std::make_shared<const GetStackSystemCellsCommand>();
        // The text is copied because the filter outlives the view it came from. It is not checked
        // here, so an unknown stack type raises no error.
        return std::make_shared<const GetStackSystemCellsByTypeCommand>(std::string(value));
    }
    // There is no form without a number: an empty value goes straight to Number as well. The same
    // holds for StackBlocks and Range.
    if (key == "StackChips") return std::make_shared<const GetStackChipsCellsCommand>(Number(key, value));
    if (key == "StackChipsMin")
        return PlainOrNumber<GetStackChipsMinCellsCommand, GetStackChipsMinCellsByAmountCommand>(key, value);
    if (key == "StackChipsMax")
        return PlainOrNumber<GetStackChipsMaxCellsCommand, GetStackChipsMaxCellsByAmountCommand>(key, value);
    if (key == "StackBlocks") return std::make_shared<const GetStackBlocksCellsByAmountCommand>(Number(key, value));
    if (key == "StackBlocksMin")
        return PlainOrNumber<GetStackBlocksMinCellsCommand, GetStackBlocksMinCellsByAmountCommand>(key, value);
    if (key == "StackBlocksMax")
        return PlainOrNumber<GetStackBlocksMaxCellsCommand, GetStackBlocksMaxCellsByAmountCommand>(key, value);
    if (key == "Range") return std::make_shared<const GetCellsInRangeCommand>(Number(key, value));
    if (key == "RangeMin") return PlainOrNumber<GetCellsInMinRangeCommand, GetCellsInMinRangeByNumberCommand>(key, value);
    if (key == "RangeMax") return PlainOrNumber<GetCellsInMaxRangeCommand, GetCellsInMaxRangeByNumberCommand>(key, value);
    std::string message = "Wrong target key ";
    message.append(key);
    throw Engine::ArgumentError(message);
}

std::shared_ptr<const IGetTargetCellsCommand> GetTargetCellsFactory::Parse(std::string_view filter) {
    const PepperTargetFilterSyntax::Filter parts = PepperTargetFilterSyntax::Split(filter);
    return GetTargetCellsCommand(parts.Key, parts.Value);
}

TargetCellsTable GetTargetCellsFactory::Build(const GameplayMechanicsConfiguration& configuration) {
    // Pointers to the entries are sorted, so the configuration stays unchanged and its lists are
    // not copied. They are used only within this call, while the configuration is alive.
    std::vector<const std::pair<int, std::vector<PepperTargetsConfiguration>>*> groups;
    groups.reserve(configuration.PepperTargets.size());
    for (const auto& entry : configuration.PepperTargets) groups.push_back(&entry);
    // Stable, so groups of equal priority keep their configured order: priorities 1, 3, 3 come out
    // as 3, 3, 1.
    std::stable_sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) { return a->first > b->first; });
    TargetCellsTable table;
    table.reserve(groups.size());
    for (const auto* group : groups) {
        std::vector<TargetCellsChain> chains;
        chains.reserve(group->second.size());
        for (const PepperTargetsConfiguration& list : group->second) {
            TargetCellsChain chain;
            chain.reserve(list.Targets.size());
            // A list without targets still adds an empty chain, which keeps chain positions equal
            // to list positions.
            for (const std::string& filter : list.Targets) chain.push_back(Parse(filter));
            chains.push_back(std::move(chain));
        }
        table.emplace_back(group->first, std::move(chains));
    }
    return table;
}

TargetCellsTable GetTargetCellsFactory::Execute() const {
    if (!m_gameplayMechanicsConfigurationProvider) return {};
    // This local shared pointer keeps the configuration alive while Build reads it by reference.
    std::shared_ptr<const GameplayMechanicsConfiguration> configuration = m_gameplayMechanicsConfigurationProvider->Get();
    if (!configuration) return {};
    return Build(*configuration);
}

} // namespace Client::Runtime
