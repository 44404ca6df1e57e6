/*
 * Serves the generic level settings from one lazily filled slot, m_value, which Get() fills from
 * the resource and Set() overwrites.
 */
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Storage/Resources.h"

namespace Client::Runtime {

const GenericLevelConfiguration& GenericLevelConfigurationProvider::Get() {
    if (m_value) return *m_value;
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    const Engine::JsonParseResult parsed = text ? Engine::TryParseJson(*text) : Engine::JsonParseResult{};
    // A missing resource, broken JSON and a non-object root all end here; m_value stays null, so
    // HasValue() remains false although defaults are served.
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("Failed to load JSON file: {}", ResourceName);
        return m_default;
    }
    m_value = std::make_unique<GenericLevelConfiguration>(parsed.Value->get<GenericLevelConfiguration>());
    return *m_value;
}

void GenericLevelConfigurationProvider::Set(GenericLevelConfiguration configuration) {
    // The previous object is destroyed here, so a reference obtained earlier from Get() must not
    // be used after this call.
    m_value = std::make_unique<GenericLevelConfiguration>(configuration);
}

} // namespace Client::Runtime
