/*
 * Reads three switches from a JSON file in the resources folder. Load reads, parses and checks the
 * file, then from_json fills the record; a step that fails returns a default record with all three
 * switches false, so callers get a usable value and no error result.
 */
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

LevelsLoadingConfiguration LevelsLoadingConfiguration::Load(const std::filesystem::path& resourcesFolder) {
    const std::filesystem::path path = resourcesFolder / FileName;
    const Engine::FileReadResult file = Engine::AtomicFile::Read(path);
    if (file.Missing()) {
        Engine::Log::Error("Failed to load JSON file: {}", FileName);
        return {};
    }
    if (!file.Ok()) {
        Engine::Log::Error("Failed to load JSON file: {} ({}); the defaults are used", path.string(), file.error);
        return {};
    }
    const std::optional<Json> json = Engine::ParseJson(file.content, path.string());
    if (!json) return {};
    // from_json accepts a non-object too, but reports it only through WarnType under the record's
    // name; checking first gives an error with the file's path.
    if (!json->is_object()) {
        Engine::Log::Error("{} is not a JSON object; the defaults are used", path.string());
        return {};
    }
    return json->get<LevelsLoadingConfiguration>();
}

void to_json(Json& json, const LevelsLoadingConfiguration& c) {
    json = Json{{"UseLocalLevelsOnly", c.UseLocalLevelsOnly},
                {"UseLocalBundlesOnly", c.UseLocalBundlesOnly},
                {"UseLocalDailyChallengeLevelsOnly", c.UseLocalDailyChallengeLevelsOnly}};
}

void from_json(const Json& json, LevelsLoadingConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "LevelsLoadingConfiguration";
    // Reset first, so a reused record carries nothing over from an earlier read, even when json is
    // not an object.
    c = LevelsLoadingConfiguration{};
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
        return;
    }
    ReadBool(json, "UseLocalLevelsOnly", c.UseLocalLevelsOnly, record);
    ReadBool(json, "UseLocalBundlesOnly", c.UseLocalBundlesOnly, record);
    ReadBool(json, "UseLocalDailyChallengeLevelsOnly", c.UseLocalDailyChallengeLevelsOnly, record);
}

} // namespace Client::Runtime
