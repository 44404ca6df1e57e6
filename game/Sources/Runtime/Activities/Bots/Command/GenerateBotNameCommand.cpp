/*
 * Picks a name template by weight and renders it from a name entry. Execute only makes the choice
 * and passes the template's name on; FromTemplate does the rendering and, being static, needs
 * neither a configuration nor a draw.
 */
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"

#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {
// The part of the full name before the first separator, or after it up to the next.
std::string_view Part(std::string_view fullName, int index) {
    // Without a separator this is npos, and substr(0, npos) is the whole name, so index 0 needs no
    // check of its own.
    const std::size_t blank = fullName.find(GenerateBotNameCommand::BotFullNameSeparator);
    if (index == 0) return fullName.substr(0, blank);
    // Needs a separator: npos + 1 wraps to 0 and would give the first part again, which is why the
    // surname template tests for one before calling. For "Red Blue Green" the rest is "Blue Green"
    // and the result "Blue".
    const std::string_view rest = fullName.substr(blank + 1);
    return rest.substr(0, rest.find(GenerateBotNameCommand::BotFullNameSeparator));
}
} // namespace

std::optional<std::string> GenerateBotNameCommand::FromTemplate(const std::string& nameTemplate, const std::string& id,
                                                                const BotEntityConfiguration& entry) {
    if (nameTemplate == "full_name") return entry.full_name;
    if (nameTemplate == "name") return std::string(Part(entry.full_name, 0));
    if (nameTemplate == "surname") {
        if (entry.full_name.find(BotFullNameSeparator) == std::string::npos) {
            Engine::Log::Error("Bot {}: the full name '{}' has no surname; the whole name is used", id, entry.full_name);
            return entry.full_name;
        }
        return std::string(Part(entry.full_name, 1));
    }
    // The year follows without a blank: "Red Fox" with the birth year "1990" becomes "Red1990".
    if (nameTemplate == "name_year") return std::string(Part(entry.full_name, 0)) + entry.birthyear;
    if (nameTemplate == "techname") return TechName + id;
    if (nameTemplate == "nickname") return entry.nickname;
    Engine::Log::Error("unknown bot name template {}", nameTemplate);
    return std::nullopt;
}

std::optional<std::string> GenerateBotNameCommand::Execute(const std::string& id, const BotEntityConfiguration& entry) const {
    const auto configuration = m_generation ? m_generation->Get() : nullptr;
    // An empty table has to be turned away before the draw, since the drawn index is used on
    // Weights without a further check.
    if (!configuration || configuration->Weights.empty()) {
        Engine::Log::Error("Bot {}: no name templates; the bot has no name", id);
        return std::nullopt;
    }
    // Copied in the table's own order, so the drawn index addresses the same entry in Weights.
    std::vector<float> weights;
    weights.reserve(configuration->Weights.size());
    for (const auto& [name, weight] : configuration->Weights) weights.push_back(weight);
    const int index = RandomUtils::GetRandomIndexByWeights(std::span<const float>(weights));
    return FromTemplate(configuration->Weights[static_cast<std::size_t>(index)].first, id, entry);
}

} // namespace Client::Runtime
