/*
 * Turns the text of the general daily-challenge configuration into a typed record, with two levels
 * of tolerance. Text that is no JSON object, or tutorial levels that fail to convert, give no
 * record at all. A milestone list of the wrong shape comes out empty, and the rest of the record
 * is still read.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"

namespace Client::Runtime {

namespace {

// An entry that ReadRecord rejects is left out and the later ones move up: of three entries with
// an unreadable second, two remain, the third now at index 1. An index here is therefore not
// always the index in the JSON.
std::vector<DailyChallengeMilestone> ReadMilestones(const Engine::Json& object, std::string_view key) {
    std::vector<DailyChallengeMilestone> milestones;
    const Engine::Json* found = ConfigurationJson::Find(object, key);
    if (!found || found->is_null()) return milestones;
    if (!found->is_array()) {
        ConfigurationJson::WarnType(DailyChallengeGeneralConfiguration::TypeName, key, *found, "a list of milestones");
        return milestones;
    }
    for (const Engine::Json& item : *found) {
        DailyChallengeMilestone milestone;
        if (RecordJson::ReadRecord(item, milestone, DailyChallengeMilestone::JsonName)) milestones.push_back(std::move(milestone));
    }
    return milestones;
}

} // namespace

std::optional<DailyChallengeGeneralConfiguration> DailyChallengeGeneralConfiguration::Parse(std::string_view text) {
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object {}", TypeName, parsed.Error);
        return std::nullopt;
    }
    const Engine::Json& json = *parsed.Value;
    DailyChallengeGeneralConfiguration c;
    ConfigurationJson::ReadString(json, "RetryInterstitialPlacement", c.RetryInterstitialPlacement, TypeName);
    c.RegularMilestones = ReadMilestones(json, "RegularMilestones");
    c.RegularFTUEMilestones = ReadMilestones(json, "RegularFTUEMilestones");
    // An absent or null key keeps the default LevelsConfiguration and still succeeds; just a
    // present value that throws while converting discards the whole record.
    if (const Engine::Json* levels = ConfigurationJson::Find(json, "TutorialLevelsConfiguration"); levels && !levels->is_null()) {
        try {
            c.TutorialLevelsConfiguration = levels->get<LevelsConfiguration>();
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: the tutorial levels cannot be read: {}", TypeName, e.what());
            return std::nullopt;
        }
    }
    return c;
}

} // namespace Client::Runtime
