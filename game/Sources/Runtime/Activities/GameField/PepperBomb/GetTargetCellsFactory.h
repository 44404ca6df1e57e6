#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/IGetTargetCellsCommand.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

// One chain of filters, applied left to right.
using TargetCellsChain = std::vector<std::shared_ptr<const IGetTargetCellsCommand>>;
// Priority groups, highest priority first; each group lists its chains in list order.
using TargetCellsTable = std::vector<std::pair<int, std::vector<TargetCellsChain>>>;

// Builds the pepper-bomb target filters of the gameplay-mechanics configuration.
// A filter string is split at ':'; the key is the first part (exact, case-sensitive), the
// value the second (later parts are ignored). A number is a decimal integer in the int
// range, optionally signed, blanks around it accepted. An unknown key raises ArgumentError
// "Wrong target key <key>"; a bad value raises FormatError; the build then returns nothing.
class GetTargetCellsFactory {
public:
    static constexpr char RangeMinSeparator = ':';

    std::shared_ptr<IConfigurationProvider<GameplayMechanicsConfiguration>> m_gameplayMechanicsConfigurationProvider;

    // The table of the provider's configuration (empty without one).
    TargetCellsTable Execute() const;

    static TargetCellsTable Build(const GameplayMechanicsConfiguration& configuration);
    // The filter of one filter string.
    static std::shared_ptr<const IGetTargetCellsCommand> Parse(std::string_view filter);
    static std::shared_ptr<const IGetTargetCellsCommand> GetTargetCellsCommand(std::string_view key,
                                                                                std::string_view value);
};

} // namespace Client::Runtime
