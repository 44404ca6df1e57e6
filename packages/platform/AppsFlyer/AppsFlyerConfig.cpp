/*
 * Reads the app's built-in settings text and turns it into an AppsFlyerConfig, or into none when
 * the text is missing or is not a JSON object.
 */
#include "packages/platform/AppsFlyer/AppsFlyerConfig.h"

#include "engine/Storage/Resources.h"
#include "packages/platform/Json/JSON.h"

namespace SolVendar {

std::optional<AppsFlyerConfig> AppsFlyerConfig::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    const Engine::Json parsed = Engine::Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Engine::Log::Error("[SVDSDK][AppsFlyer] The resource AppsFlyerConfig is no JSON object");
        return std::nullopt;
    }
    return parsed.get<AppsFlyerConfig>();
}

} // namespace SolVendar
