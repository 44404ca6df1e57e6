/*
 * Reads the pepper-bomb target lists from JSON and checks their filter strings in a separate step.
 * Reading judges only the structure, so a record can parse well and still hold filters that
 * Validate reports.
 */
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"

#include <exception>

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/PepperTargetFilterSyntax.h"

namespace Client::Runtime {

void from_json(const nlohmann::ordered_json& json, GameplayMechanicsConfiguration& c) {
    using namespace FeatureConfigurationJson;
    constexpr std::string_view record = GameplayMechanicsConfiguration::TypeName;
    // Resetting first means that each early return below leaves an empty table, never entries from
    // a previous read.
    c = GameplayMechanicsConfiguration{};
    if (!IsRecord(json, record)) return;
    const Json* targets = ConfigurationJson::Find(json, "PepperTargets");
    // No targets is a valid state: nothing is logged, and Validate finds no problems in the empty
    // table.
    if (!targets || targets->is_null()) return;
    c.PepperTargets = HandConfigurationJson::NumberKeyed<std::vector<PepperTargetsConfiguration>>(
        *targets, record, "PepperTargets", [&](const Json& value) -> std::optional<std::vector<PepperTargetsConfiguration>> {
            if (!value.is_array()) {
                ConfigurationJson::WarnType(record, "PepperTargets", value, "a list of objects");
                return std::nullopt;
            }
            std::vector<PepperTargetsConfiguration> list;
            for (const Json& item : value) {
                // One wrong item drops the whole list of its key, including the objects already
                // collected: a list of one object followed by the number 5 yields nothing for that
                // key. Other keys are unaffected.
                if (!item.is_object()) {
                    ConfigurationJson::WarnType(record, "PepperTargets", value, "a list of objects");
                    return std::nullopt;
                }
                PepperTargetsConfiguration entry;
                ReadStringList(item, "Targets", entry.Targets, record);
                list.push_back(std::move(entry));
            }
            return list;
        });
}

std::optional<GameplayMechanicsConfiguration> GameplayMechanicsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<GameplayMechanicsConfiguration>(text, TypeName);
}

std::vector<std::string> GameplayMechanicsConfiguration::Validate() const {
    std::vector<std::string> problems;
    for (const auto& [priority, lists] : PepperTargets) {
        for (const PepperTargetsConfiguration& list : lists) {
            for (const std::string& filter : list.Targets) {
                // The try block encloses a single filter, so one failure does not hide the later
                // ones.
                try {
                    PepperTargetFilterSyntax::Check(filter);
                } catch (const std::exception& e) {
                    std::string line = "PepperTargets ";
                    // For key 10 and filter "abc" the line starts with PepperTargets 10 "abc": and
                    // ends with the exception's message, which is enough to find the entry in the
                    // text.
                    line.append(std::to_string(priority)).append(" \"").append(filter).append("\": ").append(e.what());
                    problems.push_back(std::move(line));
                }
            }
        }
    }
    return problems;
}

} // namespace Client::Runtime
