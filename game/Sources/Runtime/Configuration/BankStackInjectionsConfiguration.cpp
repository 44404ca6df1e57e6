/*
 * Reads the gem-injection rules and the two number-keyed tables they share from JSON. The record's
 * from_json walks the rules and calls the single-rule from_json for each, then reads the tables. A
 * rule or number of the wrong type is warned about, not thrown. Validate is a separate step that
 * looks at presence alone, not at ranges or weights.
 */
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"

#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

namespace Client::Runtime {

namespace {

using HandConfigurationJson::Json;
constexpr std::string_view Record = "BankStackInjectionsConfiguration";

// Reads through a plain int that starts at the current value, and leaves the enum as it was when
// ReadInt reports failure. The number is not range-checked: 7 for StopItemsGeneration is stored as
// 7, which is well defined because the enums have int as their fixed underlying type.
template <typename E>
void ReadEnum(const Json& json, std::string_view key, E& value) {
    int number = static_cast<int>(value);
    if (ConfigurationJson::ReadInt(json, key, number, Record)) value = static_cast<E>(number);
}

} // namespace

void from_json(const Json& json, BankStackInjectionConfiguration& c) {
    // Starts from the defaults, so a missing InjectBRCMax is 0 and not the -1 that means no last.
    c = BankStackInjectionConfiguration{};
    ConfigurationJson::ReadFloat(json, "InjectChancePower", c.InjectChancePower, Record);
    ConfigurationJson::ReadFloat(json, "InjectChanceMin", c.InjectChanceMin, Record);
    ConfigurationJson::ReadFloat(json, "InjectChanceMax", c.InjectChanceMax, Record);
    ConfigurationJson::ReadInt(json, "InjectBRCMin", c.InjectBRCMin, Record);
    ConfigurationJson::ReadInt(json, "InjectBRCMax", c.InjectBRCMax, Record);
    ReadEnum(json, "StopItemsGeneration", c.StopItemsGeneration);
    ReadEnum(json, "MixedObjectsSelection", c.MixedObjectsSelection);
    ReadEnum(json, "MixedObjectsBank", c.MixedObjectsBank);
    ConfigurationJson::ReadFloat(json, "MixedObjectsBankRandom", c.MixedObjectsBankRandom, Record);
}

void from_json(const Json& json, BankStackInjectionsConfiguration& c) {
    c = BankStackInjectionsConfiguration{};
    HandConfigurationJson::ForEachMember(json, "BankStackInjections", Record, [&](const std::string& k, const Json& v) {
        // One bad rule is skipped and the rest still load.
        if (!v.is_object()) {
            ConfigurationJson::WarnType(Record, k, v, "an object");
            return;
        }
        BankStackInjectionConfiguration rule;
        from_json(v, rule);
        c.BankStackInjections.Set(k, rule);
    });
    // An explicit null counts as absent: the table stays empty without a warning here, and
    // Validate then reports the missing key 0. The same holds for "Number" below, reported as
    // having no entry.
    if (const Json* p = ConfigurationJson::Find(json, "Positions"); p && !p->is_null())
        c.Positions = HandConfigurationJson::NumberKeyed<std::vector<int>>(
            *p, Record, "Positions", [](const Json& v) { return HandConfigurationJson::IntList(v, Record, "Positions"); });
    if (const Json* n = ConfigurationJson::Find(json, "Number"); n && !n->is_null())
        c.Number = HandConfigurationJson::NumberKeyed<int>(*n, Record, "Number", [](const Json& v) {
            auto i = ConfigurationJson::AsInt(v);
            if (!i) ConfigurationJson::WarnType(Record, "Number", v, "a whole number");
            return i;
        });
}

// Gathers the problems instead of stopping at the first, so an empty record gives three lines.
std::vector<std::string> BankStackInjectionsConfiguration::Validate() const {
    std::vector<std::string> problems;
    if (BankStackInjections.empty()) problems.emplace_back("BankStackInjections has no rule");
    if (Number.empty()) problems.emplace_back("Number has no entry");
    if (!Positions.Contains(0)) problems.emplace_back("Positions has no key 0");
    return problems;
}

std::optional<BankStackInjectionsConfiguration> BankStackInjectionsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<BankStackInjectionsConfiguration>(text, Record);
}

} // namespace Client::Runtime
