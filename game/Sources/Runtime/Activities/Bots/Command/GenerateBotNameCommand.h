#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

// A bot's display name from its name entry, by a template drawn over the templates' weights
// (RandomUtils::GetRandomIndexByWeights, map order): "full_name", "name" (first part),
// "surname" (second part), "name_year" (first part and birth year), "techname"
// ("Player " and the id), "nickname". An unknown template, no templates or no configuration
// give none (logged); "surname" of a name without a blank gives the whole name (logged).
class GenerateBotNameCommand {
public:
    static constexpr char BotFullNameSeparator = ' ';
    static constexpr const char* TechName = "Player ";

    explicit GenerateBotNameCommand(std::shared_ptr<IConfigurationProvider<BotNamesGenerationConfiguration>> generation)
        : m_generation(std::move(generation)) {}

    std::optional<std::string> Execute(const std::string& id, const BotEntityConfiguration& entry) const;
    // The name the template gives; none for an unknown template (logged).
    static std::optional<std::string> FromTemplate(const std::string& nameTemplate, const std::string& id, const BotEntityConfiguration& entry);

private:
    std::shared_ptr<IConfigurationProvider<BotNamesGenerationConfiguration>> m_generation;
};

} // namespace Client::Runtime
